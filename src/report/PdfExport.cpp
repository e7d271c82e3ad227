#include "report/PdfExport.h"

#include "lang/LanguageTexts.h"
#include "report/ReportTexts.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace zw7j {

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kMarginMillimetres = 12.0;

} // namespace

QPageSize::PageSizeId LocalePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

int WriteChannelListPdf(const QString& path, const ReportSource& source, QPageSize::PageSizeId paper)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    int pages = 0;
    {
        // The writer finishes the document when it goes away, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(source.texts.LanguageText(report::kTitleText));
        writer.setTitle(QFileInfo(source.filePath).fileName());
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape,
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter));
        pages = PaintChannelList(writer, source);
    }
    if (pages == 0) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? pages : 0;
}

} // namespace zw7j
