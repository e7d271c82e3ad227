/*
 * Turns a JSON data set into a data file. The arguments are parsed, and the input and output are
 * checked so they are never one file. The JSON is read with a size cap, and startup runs read-only
 * so the supported model is known. The JSON is then decoded into the working copy, which is saved
 * and summarised. The output's guard is taken before any reading but is asked for a refusal only
 * just before the save.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"
#include "InOutArguments.h"
#include "OutputClash.h"

#include "core/AppState.h"
#include "files/DataFileGuard.h"
#include "interchange/DataSetJsonRead.h"
#include "startup/Startup.h"
#include "storage/RegularFileRead.h"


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

    if (const auto clash = RefuseSharedFiles({{QStringLiteral("FILE.json"), parsed->input}}, {{QStringLiteral("-o"), parsed->output}}))
        return *clash;
    const DataFileGuard output(parsed->output);
    const RegularFileBytes file = ReadRegularFileOrWhy(parsed->input, kLargestJsonFile + 1);
    if (!file.bytes)
        return ReadFailed(parsed->input, file.whyNot);
    const std::optional<QByteArray>& bytes = file.bytes;
    // 16 * 1024 * 1024 bytes is 16 MB, and the message divides back to print 16.
    if (bytes->size() > kLargestJsonFile)
        return ReadFailed(parsed->input, QStringLiteral("larger than %1 MB, too large for a data set").arg(kLargestJsonFile / (1024 * 1024)));

    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    // Decoding checks against the model that startup settled in state.identity, so startup must
    // come first.
    DataSetJsonRead read = DataSetFromJson(*bytes, state.identity.SupportedModel);
    if (!read.copy)
        return Failure(read.error);
    state.data.working = std::move(*read.copy);
    // A failed decode returns before this point, so the output is never touched for a bad input.
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (!SaveOutputFile(state, parsed->output))
        return kFailed;
    PrintCheckSummary(state);
    return kOk;
}

} // namespace zw7j::cli
