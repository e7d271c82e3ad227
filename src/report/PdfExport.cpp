#include "report/PdfExport.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "storage/FileFailure.h"
#include "storage/SafeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

namespace zw7j {

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kMarginMillimetres = 12.0;

} // namespace

QPageSize::PageSizeId LocalePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

PdfWritten WriteChannelListPdf(const QString& path, const ReportSource& source, QPageSize::PageSizeId paper)
{
    // The document is made in memory and then written like every other file, so a full disk
    // is reported instead of leaving a cut-off PDF.
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The writer finishes the document when it goes away.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(source.texts.LanguageText(TextId::Title));
        writer.setTitle(QFileInfo(source.filePath).fileName());
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape,
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter));
        pages = PaintChannelList(writer, source);
    }
    if (pages == 0)
        return {0, PathAndReason(path, QStringLiteral("the channel list could not be laid out"))};
    if (const FileWriteResult written = WriteFileSafely(path, document); !written)
        return {0, written.error};
    return {pages, QString()};
}

} // namespace zw7j
