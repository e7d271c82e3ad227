#include "CliCommands.h"
#include "CliPrompter.h"
#include "DataFileFailures.h"
#include "InOutArguments.h"
#include "MergeArguments.h"
#include "TerminalText.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "files/OtherDataSet.h"
#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"
#include "interchange/DataSetDiff.h"
#include "startup/Startup.h"
#include "storage/SafeFileWrite.h"

#include <QJsonDocument>
#include <cstdio>
#include <optional>

namespace zw7j::cli {

namespace {

void PrintLines(std::FILE* stream, const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stream, "%s\n", qPrintable(EscapedForTerminal(line)));
}

std::optional<DataCopy> ReadForDiff(const QString& path)
{
    const DataFileRead read = ReadDataFile(path, kSupportedModel);
    if (!read.copy) {
        const bool modelWrong = read.error == DataFileError::ModelMismatch;
        std::fprintf(stderr, "%s: %s\n", qPrintable(EscapedForTerminal(path)),
            modelWrong ? "Model type is wrong." : "file error.");
        if (!modelWrong)
            PrintWhyNotRead(path);
    }
    return read.copy;
}

} // namespace

int RunImportCsv(const QStringList& args)
{
    QStringList rest = args;
    QString optionError;
    const bool banksGiven = args.contains(QStringLiteral("--banks"));
    std::optional<MergeOptions> options = TakeMergeOptions(rest, optionError);
    if (!options)
        return UsageError(QStringLiteral("import-csv: ") + optionError);
    const auto parsed = ParseInOut(rest, QStringLiteral("--base"));
    if (!parsed)
        return UsageError(QStringLiteral("import-csv needs IN.csv -o OUT.dat and at most --base BASE.dat and the merge options"));

    const DataFileGuard output(parsed->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    CliPrompter prompter;
    if (parsed->extra && !parsed->extra->isEmpty() && !OpenInputFile(state, prompter, *parsed->extra))
        return kFailed;
    const CsvFile file = ReadCsvFile(parsed->input);
    if (file.error != CsvFileError::None)
        return Failure(CsvFileErrorText(parsed->input, file.error));
    CsvImport result = ChannelsFromCsv(file.text, state.data.working, state.identity.limits);
    if (!result.error) {
        if (!banksGiven)
            options->banks = DefaultBankChoice(result);
        MergeCsvChannels(result, state.data.working, *options);
    }
    if (result.error)
        return Failure(*result.error);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    // What was imported is told only of a file that holds it.
    if (!SaveOutputFile(state, prompter, parsed->output))
        return kFailed;
    prompter.showReport(QStringLiteral("Import CSV"), CsvImportSummary(result), result.report);
    PrintCheckSummary(state);
    return kOk;
}

int RunMerge(const QStringList& args)
{
    QStringList rest = args;
    QString optionError;
    const std::optional<MergeOptions> options = TakeMergeOptions(rest, optionError);
    if (!options)
        return UsageError(QStringLiteral("merge: ") + optionError);
    QStringList files;
    QString outputPath;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == QLatin1String("-o") && i + 1 < rest.size() && outputPath.isEmpty())
            outputPath = rest[++i];
        else if (!rest[i].startsWith(QLatin1Char('-')))
            files << rest[i];
        else
            return UsageError(QStringLiteral("merge does not know %1").arg(rest[i]));
    }
    if (files.size() != 2 || outputPath.isEmpty())
        return UsageError(QStringLiteral("merge needs FILE.dat OTHER.dat -o OUT.dat"));

    const DataFileGuard output(outputPath);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    CliPrompter prompter;
    if (!OpenInputFile(state, prompter, files[0]))
        return kFailed;
    const OtherDataSet other = ReadOtherDataSet(files[1], state);
    if (!other.copy) {
        std::fprintf(stderr, "%s\n", qPrintable(other.error));
        PrintWhyNotRead(files[1]);
        return kFailed;
    }
    const std::vector<IncomingChannel> incoming = IncomingChannelsOf(*other.copy);
    const MergePlan plan = PlanMerge(incoming, state.data.working, *options);
    if (plan.refusal)
        return Failure(*plan.refusal);
    ApplyMerge(plan, incoming, state.data.working);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (!SaveOutputFile(state, prompter, outputPath))
        return kFailed;
    prompter.showReport(QStringLiteral("Merge"), MergeSummary(plan), MergeNotes(plan, incoming));
    PrintCheckSummary(state);
    return kOk;
}

int RunExportCsv(const QStringList& args)
{
    QStringList rest = args;
    const bool withBanks = rest.removeAll(QStringLiteral("--banks")) == 1;
    const auto parsed = ParseInOut(rest);
    if (!parsed || rest.size() + 1 < args.size())
        return UsageError(QStringLiteral("export-csv needs IN.dat -o OUT.csv and at most --banks"));

    const DataFileGuard output(parsed->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    CliPrompter prompter;
    if (!OpenInputFile(state, prompter, parsed->input))
        return kFailed;
    const CsvExport exported = ExportCsv(state.data.working, state.identity.limits, withBanks);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (const FileWriteResult written = WriteFileSafely(parsed->output, exported.text.toUtf8()); !written)
        return Failure(QStringLiteral("%1 cannot be written: %2").arg(parsed->output, written.error));
    if (!exported.losses.isEmpty()) {
        prompter.showReport(QStringLiteral("Export CSV"),
            QStringLiteral("%1 channels exported. What the CSV layout cannot carry:").arg(exported.channels), exported.losses);
    }
    return kOk;
}

int RunDiff(const QStringList& args)
{
    QStringList files = args;
    const bool json = files.removeAll(QStringLiteral("--json")) > 0;
    if (files.size() != 2 || files[0].startsWith(QLatin1Char('-')) || files[1].startsWith(QLatin1Char('-')))
        return UsageError(QStringLiteral("diff needs A.dat B.dat and at most --json"));
    const std::optional<DataCopy> a = ReadForDiff(files[0]);
    const std::optional<DataCopy> b = ReadForDiff(files[1]);
    if (!a || !b)
        return kUsage;
    const QList<Difference> differences = CompareDataCopies(*a, *b);
    if (json) {
        const QByteArray text = QJsonDocument(DifferencesJson(differences)).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } else {
        PrintLines(stdout, DifferenceTexts(differences));
    }
    return differences.isEmpty() ? kOk : kFailed;
}

} // namespace zw7j::cli
