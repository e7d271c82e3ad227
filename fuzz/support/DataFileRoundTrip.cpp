#include "support/DataFileRoundTrip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace zw7j;

namespace {

[[noreturn]] void Finding(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The bytes a save of `copy` writes. The writer only writes to files, so this goes through one
// in memory-backed storage where the system has it.
QByteArray SavedBytes(const DataCopy& copy)
{
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/zw7j-fuzz-XXXXXX") : QDir::tempPath() + QStringLiteral("/zw7j-fuzz-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("saved.dat"));
    if (!WriteDataFile(path, copy))
        Finding("a data file the reader accepted could not be saved");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Finding("a saved data file could not be read back");
    return file.readAll();
}

} // namespace

void CheckAcceptedFileRoundTrip(const DataCopy& accepted)
{
    const QByteArray written = SavedBytes(accepted);
    const DataFileRead reread = ReadDataFileBytes(written, QString());
    if (!reread.copy)
        Finding("a data file the reader accepted is refused once it has been saved");
    DataSet pair;
    pair.SavedCopy = accepted;
    pair.working = *reread.copy;
    if (pair.IsModified(accepted.header.BandVariant))
        Finding("a data file that was opened and saved unchanged opens as a different data set");
    if (SavedBytes(*reread.copy) != written)
        Finding("saving a data file a second time gives other bytes than the first time");
}
