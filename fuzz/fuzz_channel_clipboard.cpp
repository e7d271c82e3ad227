// The clipboard of many channels over any bytes: the first byte picks the row a paste starts
// at, the rest is read both as the program's own clipboard form and as text another program put
// there. Neither reading ever harms the data set pasted into: a refused paste leaves it exactly
// as it was, an accepted one gives a data set that saves and opens again as itself; a copy that
// decodes encodes to a copy that decodes to the same bytes again.

#include "support/DataFileRoundTrip.h"
#include "support/FuzzInput.h"
#include "support/StartedProgram.h"

#include "interchange/ChannelClipboardForms.h"
#include "interchange/Csv.h"

#include <cstdio>
#include <cstdlib>

using namespace zw7j;

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckPaste(const CopiedRows& rows, int at)
{
    const AppState& started = StartedState();
    DataCopy copy = started.data.working;
    const ManyChannelResult result = PasteRows(copy, rows, at);
    if (result.changed) {
        CheckAcceptedFileRoundTrip(copy);
        if (copy.CountMemoryChannels() == 0)
            Fail("a paste left no memory channel");
    } else if (DataFileBytes(copy) != DataFileBytes(started.data.working)) {
        Fail("a paste that changed nothing changed the data set");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AppState& started = StartedState();
    FuzzInput input(data, size);
    const int at = input.takeByte() + 1;
    const QByteArray bytes = input.take(input.left()).toByteArray();

    if (const std::optional<CopiedRows> rows = DecodeCopiedRows(bytes)) {
        const QByteArray encoded = EncodeCopiedRows(*rows);
        const std::optional<CopiedRows> again = DecodeCopiedRows(encoded);
        if (!again || EncodeCopiedRows(*again) != encoded)
            Fail("a decoded copy does not encode to itself");
        CopiedRowsCsv(*rows, started.identity.limits);
        CopiedRowsTabText(*rows, started.identity.limits);
        CheckPaste(*rows, at);
    }

    const PastedText pasted = ChannelsFromPastedText(CsvTextFromBytes(bytes), started.data.working, started.identity.limits);
    if (pasted.error && !pasted.rows.empty())
        Fail("refused text gave rows");
    CsvImportSummary(pasted.import);
    CheckPaste(pasted.rows, at);
    return 0;
}
