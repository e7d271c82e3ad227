/*
 * Writes a data file's channel list as a PDF. The arguments give the input, the output and an
 * optional paper name, and input and output must not be one file. The data file is opened with
 * only the paths and language texts set up. The report is built from its working copy, its
 * absolute path and the current time. The output's guard is taken before the input is opened and
 * is asked just before the PDF is written.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"
#include "InOutArguments.h"
#include "OutputClash.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "report/PdfExport.h"
#include "values/EchoedText.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace zw7j::cli {

namespace {

// "FILE.dat -o OUT.pdf [--paper a4|letter]", the options in any order.
struct PrintArguments {
    QString input;
    QString output;
    // Without --paper, the paper size comes from LocalePaper().
    QPageSize::PageSizeId paper = LocalePaper();
};

std::optional<QPageSize::PageSizeId> PaperByName(const QString& name)
{
    // Names match in any case, so "A4" and "LETTER" are accepted too.
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return QPageSize::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return QPageSize::Letter;
    return std::nullopt;
}

std::optional<PrintArguments> ParsePrintArguments(const QStringList& args)
{
    // --paper is the only extra option ParseInOut accepts here, so any other option makes the
    // whole command a usage error.
    const std::optional<InOutArguments> inOut = ParseInOut(args, QStringLiteral("--paper"));
    if (!inOut)
        return std::nullopt;
    PrintArguments parsed{inOut->input, inOut->output};
    if (inOut->extra) {
        const std::optional<QPageSize::PageSizeId> paper = PaperByName(*inOut->extra);
        // An unknown paper name, such as "a3", fails the parse, so the command gives the usage
        // line instead of falling back to the default.
        if (!paper)
            return std::nullopt;
        parsed.paper = *paper;
    }
    return parsed;
}

} // namespace

int RunPrint(const QStringList& args)
{
    const std::optional<PrintArguments> parsed = ParsePrintArguments(args);
    if (!parsed)
        return UsageError(QStringLiteral("print needs FILE.dat -o OUT.pdf and at most --paper a4|letter"));

    if (const auto clash = RefuseSharedFiles({{QStringLiteral("FILE.dat"), parsed->input}}, {{QStringLiteral("-o"), parsed->output}}))
        return *clash;
    const DataFileGuard output(parsed->output);
    AppState state;
    state.paths = ProgramPaths::In(ProgramFolder());
    state.texts = LanguageTexts(state.paths.LanguageFile);
    if (!OpenInputFile(state, parsed->input))
        return kFailed;
    // The report gets the input's absolute path, so "list.dat" given from any folder becomes a
    // full path.
    const ReportSource source{state.data.working, state.texts, QFileInfo(parsed->input).absoluteFilePath(),
        QDateTime::currentDateTime()};
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    const PdfWritten written = WriteChannelListPdf(parsed->output, source, parsed->paper);
    // A count of zero pages is taken as the failure, and the error text is printed on a line of
    // its own under the headline.
    if (written.pages == 0)
        return FileFailed({QStringLiteral("The PDF file cannot be written."), written.error}, kFailed);
    // The page count goes to standard error, so standard output stays empty.
    std::fprintf(stderr, "%d page(s) written to %s\n", written.pages, qPrintable(EscapedForTerminal(parsed->output)));
    return kOk;
}

} // namespace zw7j::cli
