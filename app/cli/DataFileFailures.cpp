#include "DataFileFailures.h"
#include "TerminalText.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace zw7j::cli {

namespace {

void PrintPathLine(const QString& path, const QString& reason)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(EscapedForTerminal(QDir::toNativeSeparators(path))),
        qPrintable(EscapedForTerminal(reason)));
}

QString WhyNotRead(const QString& path)
{
    const QFileInfo info(path);
    // A FIFO or a device is never opened: reading it could wait for ever.
    if (info.exists() && !info.isFile() && !info.isDir())
        return QStringLiteral("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (info.isDir())
        return QStringLiteral("is a folder");
    return QStringLiteral("not a data file this program can use (damaged, cut short, or of another kind)");
}

} // namespace

void PrintWhyNotRead(const QString& path)
{
    PrintPathLine(path, WhyNotRead(path));
}

bool OpenInputFile(AppState& state, Prompter& prompter, const QString& path)
{
    if (OpenDataFile(state, prompter, path, state.identity.SupportedModel))
        return true;
    // "Model type is wrong." says all there is to say.
    if (ReadDataFile(path, state.identity.SupportedModel).error != DataFileError::ModelMismatch)
        PrintWhyNotRead(path);
    return false;
}

bool SaveOutputFile(AppState& state, Prompter& prompter, const QString& path)
{
    if (SaveDataFile(state, prompter, path))
        return true;
    // The save's own reason is not kept; trying the place as a save would names it.
    const FileWriteResult writable = CheckFileWritable(path);
    PrintPathLine(path, writable ? QStringLiteral("the file could not be written") : writable.error);
    return false;
}

} // namespace zw7j::cli
