#include "CliCommands.h"
#include "CliPrompter.h"
#include "DataFileFailures.h"
#include "InOutArguments.h"

#include "core/AppState.h"
#include "files/DataFileGuard.h"
#include "interchange/DataSetJsonRead.h"
#include "startup/Startup.h"
#include "storage/RegularFileRead.h"

#include <QDir>

namespace zw7j::cli {

namespace {

// A whole data set prints as some 60 kB of JSON; a file far beyond that is no data set.
constexpr qint64 kLargestJsonFile = 16 * 1024 * 1024;

} // namespace

int RunImportJson(const QStringList& args)
{
    const auto parsed = ParseInOut(args);
    if (!parsed)
        return UsageError(QStringLiteral("import-json needs FILE.json -o OUT.dat"));

    const DataFileGuard output(parsed->output);
    const std::optional<QByteArray> bytes = ReadRegularFile(parsed->input, kLargestJsonFile + 1);
    if (!bytes)
        return Failure(QStringLiteral("%1 cannot be read: it is missing, not a regular file, or not readable.").arg(QDir::toNativeSeparators(parsed->input)));
    if (bytes->size() > kLargestJsonFile)
        return Failure(QStringLiteral("%1 is larger than %2 MB, too large for a data set.").arg(QDir::toNativeSeparators(parsed->input)).arg(kLargestJsonFile / (1024 * 1024)));

    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    DataSetJsonRead read = DataSetFromJson(*bytes, state.identity.SupportedModel);
    if (!read.copy)
        return Failure(read.error);
    state.data.working = std::move(*read.copy);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    CliPrompter prompter;
    if (!SaveOutputFile(state, prompter, parsed->output))
        return kFailed;
    PrintCheckSummary(state);
    return kOk;
}

} // namespace zw7j::cli
