/*
 * Prints and exports the channel list. Both paths build a ReportSource from the current state and
 * hand it to the report layer: the preview through its paint signal, the PDF through
 * WriteChannelListPdf after the save dialog.
 */
#include "shell/PrintCommands.h"

#include "core/Prompter.h"
#include "lang/TextIds.h"
#include "report/ChannelListReport.h"
#include "report/PdfExport.h"
#include "shell/FileCommands.h"
#include "shell/FileFolders.h"
#include "storage/FileFailure.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zw7j {

namespace {


// Gathers what one rendering needs: the working data, the texts, the file name and the time now,
// so each repaint of the preview takes a fresh time.
ReportSource SourceOf(const AppState& state)
{
    return {state.data.working, state.texts, state.file.CurrentFileName, QDateTime::currentDateTime()};
}


} // namespace

void ShowPrintPreview(QWidget& parent, const AppState& state)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QFileInfo(state.file.CurrentFileName).fileName());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // Large enough to read a page at once.
    preview.resize(parent.size() * 0.9);
    // The lambda holds the state by reference; that is sound because exec() below blocks until the
    // dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&state](QPrinter* target) { PaintChannelList(*target, SourceOf(state)); });
    preview.exec();
}

void ExportChannelListPdf(const AppState& state, Prompter& prompter)
{
    const QString filterName = state.texts.LanguageText(TextId::Dialog::PdfFilter);
    // The data file's name as a PDF.
    const std::optional<QString> chosen = ChooseFileToSave(prompter, FileKind::Pdf, state.file,
        QFileInfo(state.file.CurrentFileName).completeBaseName() + QStringLiteral(".pdf"), filterName + QStringLiteral(" (*.pdf)"));
    if (!chosen)
        return;
    QString path = *chosen;
    // A name such as "list" or "list.txt" gets ".pdf" appended, giving "list.pdf" or
    // "list.txt.pdf", while "LIST.PDF" is kept as it is.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    // Zero pages written signals failure; the message joins the localized text with the error the
    // writer returned.
    if (const PdfWritten written = WriteChannelListPdf(path, SourceOf(state), LocalePaper()); written.pages == 0)
        prompter.message(FileFailure{state.texts.LanguageText(TextId::Message::PdfWriteFailed), written.error}.Text(), Prompter::Icon::Warning);
}

} // namespace zw7j
