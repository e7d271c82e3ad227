/*
 * Implements `check`, and the check that other commands run before a write or after saving. All
 * three run CheckDataSet over the working copy with the model's limits. `check` prints the
 * findings to standard output as lines or compact JSON. CheckBeforeWrite prints them to standard
 * error and can refuse the write. PrintCheckSummary prints only the counts.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"

#include "check/DataSetCheck.h"
#include "check/FindingsOutput.h"
#include "core/AppState.h"
#include "files/DataFile.h"

#include <QJsonDocument>
#include <cstdio>

namespace zw7j::cli {

namespace {

QList<Finding> CheckWorkingCopy(const AppState& state)
{
    return CheckDataSet(state.data.working, state.identity.limits);
}

void PrintFindings(std::FILE* stream, const QList<Finding>& findings)
{
    for (const Finding& finding : findings)
        std::fprintf(stream, "%s\n", qPrintable(FindingLine(finding)));
}

} // namespace

int RunCheck(const QStringList& args)
{
    QStringList rest = args;
    // removeAll accepts "--json" anywhere in the arguments, even more than once.
    const bool json = rest.removeAll(QStringLiteral("--json")) > 0;
    if (rest.size() != 1 || rest[0].startsWith(QLatin1Char('-')))
        return UsageError(QStringLiteral("check needs one FILE.dat and at most --json"));

    AppState state;
    // Only the paths and the language texts are loaded here, with no full startup, before the file
    // is opened.
    state.paths = ProgramPaths::In(ProgramFolder());
    state.texts = LanguageTexts(state.paths.LanguageFile);
    // A file that cannot be read cannot be checked: that is not a finding.
    if (!OpenInputFile(state, rest[0]))
        return kUsage;

    const QList<Finding> findings = CheckWorkingCopy(state);
    if (json) {
        const QByteArray text = QJsonDocument(FindingsJson(findings)).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } else {
        PrintFindings(stdout, findings);
    }
    // Warnings alone still give exit status 0; only errors give 1.
    return CountFindings(findings).errors > 0 ? kFailed : kOk;
}

bool CheckBeforeWrite(const AppState& state, bool strict)
{
    const QList<Finding> findings = CheckWorkingCopy(state);
    PrintFindings(stderr, findings);
    const FindingCounts counts = CountFindings(findings);
    // Without strict, errors are still printed but the write goes ahead.
    if (strict && counts.errors > 0) {
        Failure(QStringLiteral("Nothing was written: the check found %1 (--strict).").arg(FindingsSummary(counts)));
        return false;
    }
    return true;
}

void PrintCheckSummary(const AppState& state)
{
    std::fprintf(stderr, "Check: %s\n", qPrintable(FindingsSummary(CountFindings(CheckWorkingCopy(state)))));
}

} // namespace zw7j::cli
