/*
 * Writes an accepted data copy, reads the bytes back, and aborts with a message on any of three
 * failures: the reread is refused, the reread is a different data set, or a second write gives
 * different bytes.
 */
#include "support/DataFileRoundTrip.h"

#include <cstdio>
#include <cstdlib>

using namespace zw7j;

namespace {

[[noreturn]] void Finding(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

void CheckAcceptedFileRoundTrip(const DataCopy& accepted)
{
    const QByteArray written = DataFileBytes(accepted);
    const DataFileRead reread = ReadDataFileBytes(written, QString());
    if (!reread.copy)
        Finding("a data file the reader accepted is refused once it has been saved");
    DataSet pair;
    pair.SavedCopy = accepted;
    // With the original as the saved copy and the reread one as the working copy, IsModified
    // compares them by the data set's own rule.
    pair.working = *reread.copy;
    if (pair.IsModified(accepted.header.BandVariant))
        Finding("a data file that was opened and saved unchanged opens as a different data set");
    if (DataFileBytes(*reread.copy) != written)
        Finding("saving a data file a second time gives other bytes than the first time");
}
