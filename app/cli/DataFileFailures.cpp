/*
 * Prints file failures on standard error, with the headline and detail escaped for the terminal.
 * It also wraps loading and storing a data file so the command line reports their failures the
 * same way. The wrappers print and return success; the others return the exit status.
 */
#include "DataFileFailures.h"
#include "CliCommands.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "lang/BuiltInTexts.h"
#include "values/EchoedText.h"

#include <cstdio>

namespace zw7j::cli {

int FileFailed(const FileFailure& failure, int exitStatus)
{
    // Both lines are escaped because the detail carries a path from the command line.
    std::fprintf(stderr, "%s\n%s\n", qPrintable(EscapedForTerminal(failure.headline)), qPrintable(EscapedForTerminal(failure.detail)));
    return exitStatus;
}

int ReadFailed(const QString& path, const QString& whyNot)
{
    return FileFailed(FileFailure::Of(BuiltInText::FileError, path, whyNot), kFailed);
}

int WriteFailed(const FileWriteResult& written)
{
    return FileFailed({BuiltInText::FileError, written.error}, kFailed);
}

bool OpenInputFile(AppState& state, const QString& path)
{
    const std::optional<FileFailure> failure = LoadDataFile(state, path, state.identity.SupportedModel);
    // The failure is printed here, so callers only return kFailed.
    if (failure)
        FileFailed(*failure, kFailed);
    return !failure;
}

bool SaveOutputFile(AppState& state, const QString& path)
{
    const std::optional<FileFailure> failure = StoreDataFile(state, path);
    if (failure)
        FileFailed(*failure, kFailed);
    return !failure;
}

} // namespace zw7j::cli
