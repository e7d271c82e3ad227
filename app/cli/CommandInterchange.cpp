/*
 * Implements import-csv, merge, export-csv and diff. The first three check their arguments, and
 * refuse an input path that is also -o, before startup runs. import-csv and merge then build a
 * working copy (from --base or FILE.dat), fold in the incoming channels with the merge options,
 * save OUT, and only after that print their report and the check summary. export-csv writes the
 * CSV text through WriteFileSafely and lists what the layout cannot carry. diff reads both files
 * without startup and prints their differences as text or JSON.
 */
#include "CliCommands.h"
#include "CliPrompter.h"
#include "DataFileFailures.h"
#include "InOutArguments.h"
#include "MergeArguments.h"
#include "OutputClash.h"
#include "values/EchoedText.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "files/OtherDataSet.h"
#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"
#include "interchange/DataSetDiff.h"
#include "lang/BuiltInTexts.h"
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
    // Reads with kSupportedModel and no startup. A failure is reported with the usage status, and
    // the empty copy is returned so the caller can stop.
    const DataFileRead read = ReadDataFile(path, kSupportedModel);
    if (!read.copy)
        FileFailed(ReadFailure(path, read), kUsage);
    return read.copy;
}

} // namespace

int RunImportCsv(const QStringList& args)
{
    const std::optional<MergeCommandLine> merge = ParseMergeCommandLine(QStringLiteral("import-csv"), args);
    if (!merge)
        return kUsage;
    // Looked up in the raw arguments. When --banks was given, that choice stands; otherwise a
    // default is taken from the import result.
    const bool banksGiven = args.contains(QStringLiteral("--banks"));
    const auto parsed = ParseInOut(merge->rest, QStringLiteral("--base"));
    if (!parsed)
        return UsageError(QStringLiteral("import-csv needs IN.csv -o OUT.dat and at most --base BASE.dat and the merge options"));
    // Empty without --base, and then the CSV goes over the data set that startup made.
    const QString base = parsed->extra.value_or(QString());
    if (const auto clash = RefuseSharedFiles({{QStringLiteral("IN.csv"), parsed->input}, {QStringLiteral("--base"), base, true}},
            {{QStringLiteral("-o"), parsed->output}}))
        return *clash;

    const DataFileGuard output(parsed->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    // With --base, the CSV channels are imported over that file's channels.
    if (!base.isEmpty() && !OpenInputFile(state, base))
        return kFailed;
    const CsvFile file = ReadCsvFile(parsed->input);
    if (!file.whyNot.isEmpty())
        return ReadFailed(parsed->input, file.whyNot);
    MergeOptions options = merge->options;
    CsvImport result = ChannelsFromCsv(file.text, state.data.working, state.identity.limits, {}, options.mode);
    // The default bank choice is made only after a successful import, because it is taken from the
    // import result.
    if (!result.error) {
        if (!banksGiven)
            options.banks = DefaultBankChoice(result);
        MergeCsvChannels(result, state.data.working, options);
    }
    // An error stops the command before the output guard is asked and before OUT is written.
    if (result.error)
        return Failure(*result.error);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    // What was imported is told only of a file that holds it.
    if (!SaveOutputFile(state, parsed->output))
        return kFailed;
    CliPrompter prompter;
    prompter.showReport(QStringLiteral("Import CSV"), CsvImportSummary(result), result.report);
    PrintCheckSummary(state);
    return kOk;
}

int RunMerge(const QStringList& args)
{
    const std::optional<MergeCommandLine> merge = ParseMergeCommandLine(QStringLiteral("merge"), args);
    if (!merge)
        return kUsage;
    const QStringList& rest = merge->rest;
    QStringList files;
    QString outputPath;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        // A second "-o" starts with "-", so it reaches the last branch and is reported as unknown.
        if (rest[i] == QLatin1String("-o") && i + 1 < rest.size() && outputPath.isEmpty())
            outputPath = rest[++i];
        else if (!rest[i].startsWith(QLatin1Char('-')))
            files << rest[i];
        else
            return UsageError(QStringLiteral("merge does not know %1").arg(Echoed(rest[i])));
    }
    if (files.size() != 2 || outputPath.isEmpty())
        return UsageError(QStringLiteral("merge needs FILE.dat OTHER.dat -o OUT.dat"));
    // FILE.dat and OTHER.dat are both checked against OUT, so neither input can be overwritten by
    // the merge.
    if (const auto clash = RefuseSharedFiles({{QStringLiteral("FILE.dat"), files[0], true}, {QStringLiteral("OTHER.dat"), files[1]}},
            {{QStringLiteral("-o"), outputPath}}))
        return *clash;

    const DataFileGuard output(outputPath);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    if (!OpenInputFile(state, files[0]))
        return kFailed;
    const OtherDataSet other = ReadOtherDataSet(files[1], state);
    if (!other.copy)
        return FileFailed(other.failure, kFailed);
    // The plan is made before anything changes. A refusal leaves the working copy untouched and
    // fails before any write.
    const std::vector<IncomingChannel> incoming = IncomingChannelsOf(*other.copy);
    const MergePlan plan = PlanMerge(incoming, state.data.working, merge->options);
    if (plan.refusal)
        return Failure(*plan.refusal);
    ApplyMerge(plan, incoming, state.data.working);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (!SaveOutputFile(state, outputPath))
        return kFailed;
    CliPrompter prompter;
    prompter.showReport(QStringLiteral("Merge"), MergeSummary(plan), MergeNotes(plan, incoming));
    PrintCheckSummary(state);
    return kOk;
}

int RunExportCsv(const QStringList& args)
{
    QStringList rest = args;
    // Only exactly one "--banks" turns banks on. removeAll takes out every copy, so a repeated
    // flag shrinks `rest` by two and the size test below rejects it. For example, 5 arguments with
    // two "--banks" leave 3, and 3 + 1 < 5 gives a usage error.
    const bool withBanks = rest.removeAll(QStringLiteral("--banks")) == 1;
    const auto parsed = ParseInOut(rest);
    if (!parsed || rest.size() + 1 < args.size())
        return UsageError(QStringLiteral("export-csv needs IN.dat -o OUT.csv and at most --banks"));
    if (const auto clash = RefuseSharedFiles({{QStringLiteral("IN.dat"), parsed->input}}, {{QStringLiteral("-o"), parsed->output}}))
        return *clash;

    const DataFileGuard output(parsed->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    if (!OpenInputFile(state, parsed->input))
        return kFailed;
    const CsvExport exported = ExportCsv(state.data.working, state.identity.limits, withBanks);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (const FileWriteResult written = WriteFileSafely(parsed->output, exported.text.toUtf8()); !written)
        return WriteFailed(written);
    // The loss report appears only when something could not be carried; a complete export prints
    // nothing.
    if (!exported.losses.isEmpty()) {
        CliPrompter prompter;
        prompter.showReport(QStringLiteral("Export CSV"),
            QStringLiteral("%1 channels exported. What the CSV layout cannot carry:").arg(exported.channels), exported.losses);
    }
    return kOk;
}

int RunDiff(const QStringList& args)
{
    QStringList files = args;
    const bool json = files.removeAll(QStringLiteral("--json")) > 0;
    // Names that start with "-" are refused, so an unknown option is never read as a file.
    if (files.size() != 2 || files[0].startsWith(QLatin1Char('-')) || files[1].startsWith(QLatin1Char('-')))
        return UsageError(QStringLiteral("diff needs A.dat B.dat and at most --json"));
    // Both files are read before the test, so when both fail, both reasons are printed.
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
    // As with diff: 0 equal, 1 different.
    return differences.isEmpty() ? kOk : kFailed;
}

} // namespace zw7j::cli
