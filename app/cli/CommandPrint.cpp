#include "CliCommands.h"
#include "CliPrompter.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "report/PdfExport.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace zw7j::cli {

namespace {

// "FILE.dat -o OUT.pdf [--paper a4|letter]", the options in any order.
struct PrintArguments {
    QString input;
    QString output;
    QPageSize::PageSizeId paper = LocalePaper();
};

std::optional<QPageSize::PageSizeId> PaperByName(const QString& name)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return QPageSize::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return QPageSize::Letter;
    return std::nullopt;
}

std::optional<PrintArguments> ParsePrintArguments(const QStringList& args)
{
    PrintArguments parsed;
    bool paperGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("-o") && hasValue && parsed.output.isEmpty()) {
            parsed.output = args[++i];
        } else if (arg == QLatin1String("--paper") && hasValue && !paperGiven) {
            const std::optional<QPageSize::PageSizeId> paper = PaperByName(args[++i]);
            if (!paper)
                return std::nullopt;
            parsed.paper = *paper;
            paperGiven = true;
        } else if (!arg.startsWith(QLatin1Char('-')) && parsed.input.isEmpty()) {
            parsed.input = arg;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.input.isEmpty() || parsed.output.isEmpty())
        return std::nullopt;
    return parsed;
}

} // namespace

int RunPrint(const QStringList& args)
{
    const std::optional<PrintArguments> parsed = ParsePrintArguments(args);
    if (!parsed)
        return UsageError(QStringLiteral("print needs FILE.dat -o OUT.pdf and at most --paper a4|letter"));

    AppState state;
    state.paths = ProgramPaths::In(ProgramFolder());
    state.texts = LanguageTexts(state.paths.LanguageFile);
    CliPrompter prompter;
    if (!OpenDataFile(state, prompter, parsed->input, state.identity.SupportedModel))
        return kFailed;
    const ReportSource source{state.data.working, state.texts, QFileInfo(parsed->input).absoluteFilePath(),
        QDateTime::currentDateTime()};
    const int pages = WriteChannelListPdf(parsed->output, source, parsed->paper);
    if (pages == 0)
        return Failure(QStringLiteral("The PDF file cannot be written: %1").arg(parsed->output));
    std::fprintf(stderr, "%d page(s) written to %s\n", pages, qPrintable(parsed->output));
    return kOk;
}

} // namespace zw7j::cli
