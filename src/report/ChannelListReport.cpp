#include "report/ChannelListReport.h"

#include "interchange/ChannelColumns.h"
#include "interchange/ChannelFieldTexts.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "report/SettingsSummary.h"
#include "values/ChannelLabel.h"
#include "values/Frequency.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace zw7j {

namespace {

constexpr int kLastMemoryChannel = 200;
constexpr int kFirstLimitChannel = 201;
constexpr int kScanPairCount = 10;
constexpr qreal kBodyPointSize = 7.5;
// Below this the list is easier to read turned to landscape than in smaller type.
constexpr qreal kSmallestPortraitPointSize = 6.0;
constexpr qreal kSmallestPointSize = 3.0;
constexpr qreal kHeaderPointSize = 8.5;
// Text widths follow the font size, the cells' padding and borders do not: each step aims a little
// below the width that would just fit.
constexpr qreal kShrinkMargin = 0.97;
constexpr int kFitAttempts = 6;

// Type set letter by letter: a ligature ("ff" in "Off") would be one glyph in the PDF, which a
// search or a copy of the word then misses.
QFont PrintFont(qreal pointSize)
{
    QFont font;
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A menu text without its shortcut mark, for a heading.
QString Plain(const QString& text)
{
    QString plain = text;
    return plain.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

QString Cell(const QString& text, const char* tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

// A cell whose content is never wrapped, so that its column is as wide as its widest text.
QString LineCellOfHtml(const QString& html, const char* tag = "td")
{
    return QStringLiteral("<%1 style=\"white-space: nowrap\">%2</%1>").arg(QLatin1String(tag), html);
}

QString LineCell(const QString& text, const char* tag = "td")
{
    return LineCellOfHtml(text.toHtmlEscaped(), tag);
}

// A channel field's cell; a derived value (worked out from other fields) is set in italics, as the
// grid draws it.
QString ChannelCell(const DataCopy& copy, int slot, int column, const LanguageChoiceLists& lists)
{
    const QString text = ChannelCellText(copy, slot, column, lists).toHtmlEscaped();
    return LineCellOfHtml(IsDerivedCell(copy, slot, column) ? QStringLiteral("<i>%1</i>").arg(text) : text);
}

QString Heading(const QString& text)
{
    return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

QString TableStart(const char* width = "")
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" %1"
                          "style=\"border-collapse: collapse; border-color: #808080\">").arg(QLatin1String(width));
}

QString MemoryChannels(const ReportSource& source)
{
    const LanguageChoiceLists lists = LanguageChoiceLists::From(source.texts);
    QString html = Heading(source.texts.LanguageText(TextId::Report::MemoryChannels)) + TableStart("width=\"100%\" ")
        + QStringLiteral("<thead><tr>");
    for (int column = ColLabel; column <= ColBanks; ++column)
        html += LineCell(source.texts.LanguageText(kGridColumns[column].headerTextId), "th");
    html += QStringLiteral("</tr></thead>");
    int shown = 0;
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum) {
        const int slot = source.copy.FindRow(chNum);
        if (slot < 0)
            continue;
        html += QStringLiteral("<tr>") + LineCell(ChannelLabel(chNum));
        for (int column = ColFreRx; column <= ColBanks; ++column)
            html += ChannelCell(source.copy, slot, column, lists);
        html += QStringLiteral("</tr>");
        ++shown;
    }
    html += QStringLiteral("</table>");
    if (shown == 0)
        html += QStringLiteral("<p>%1</p>").arg(source.texts.LanguageText(TextId::Report::NoChannels).toHtmlEscaped());
    return html;
}

QString LimitText(const DataCopy& copy, int chNum)
{
    const int slot = copy.FindRow(chNum);
    return slot < 0 ? QStringLiteral("-") : FormatFrequency(copy.rows[slot].FreRx);
}

QString ScanPairs(const ReportSource& source)
{
    QString rows;
    for (int pair = 1; pair <= kScanPairCount; ++pair) {
        const int lower = kFirstLimitChannel + 2 * (pair - 1);
        if (!source.copy.RowExists(lower) && !source.copy.RowExists(lower + 1))
            continue;
        rows += QStringLiteral("<tr>") + Cell(QString::number(pair)) + Cell(LimitText(source.copy, lower))
            + Cell(LimitText(source.copy, lower + 1)) + QStringLiteral("</tr>");
    }
    QString html = Heading(source.texts.LanguageText(TextId::Report::ScanLimits));
    if (rows.isEmpty())
        return html + QStringLiteral("<p>%1</p>").arg(source.texts.LanguageText(TextId::Report::NoChannels).toHtmlEscaped());
    return html + TableStart() + QStringLiteral("<thead><tr>") + Cell(source.texts.LanguageText(TextId::Report::Pair), "th")
        + Cell(source.texts.LanguageText(TextId::Report::Lower), "th") + Cell(source.texts.LanguageText(TextId::Report::Upper), "th")
        + QStringLiteral("</tr></thead>") + rows + QStringLiteral("</table>");
}

QString Banks(const ReportSource& source)
{
    QString rows;
    for (int bank = 0; bank < kBankCount; ++bank) {
        // In channel order, as the bank dialog lists them, not in the order they were added.
        std::vector<int> chNums;
        for (int16_t chNum : source.copy.header.Banks[bank]) {
            if (chNum != 0)
                chNums.push_back(chNum);
        }
        if (chNums.empty())
            continue;
        std::sort(chNums.begin(), chNums.end());
        QStringList members;
        for (int chNum : chNums)
            members << ChannelLabel(chNum);
        rows += QStringLiteral("<tr>")
            + Cell(QStringLiteral("%1 %2").arg(source.texts.LanguageText(TextId::Report::Bank)).arg(bank + 1), "th")
            + Cell(members.join(QStringLiteral(", "))) + QStringLiteral("</tr>");
    }
    const QString html = Heading(source.texts.LanguageText(TextId::Report::Banks));
    if (rows.isEmpty())
        return html + QStringLiteral("<p>%1</p>").arg(source.texts.LanguageText(TextId::Report::NoChannels).toHtmlEscaped());
    return html + TableStart() + rows + QStringLiteral("</table>");
}

QString Settings(const ReportSource& source)
{
    QString html = Heading(Plain(source.texts.LanguageText(TextId::Report::FunctionSettings))) + TableStart();
    const auto lines = SettingsSummary(source.copy.header.Options);
    // Two label/value pairs per row keep the block short.
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        html += QStringLiteral("<tr>") + Cell(lines[i].first, "th") + Cell(lines[i].second);
        if (i + 1 < lines.size())
            html += Cell(lines[i + 1].first, "th") + Cell(lines[i + 1].second);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

struct PageFrame {
    QRectF header;
    QRectF body;
    QRectF footer;
};

PageFrame FrameOf(const QPagedPaintDevice& device, const QFont& headerFont)
{
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const qreal line = QFontMetricsF(headerFont, &device).height();
    const qreal band = line * 2;
    return {QRectF(page.left(), page.top(), page.width(), line),
        QRectF(page.left(), page.top() + band, page.width(), page.height() - 2 * band),
        QRectF(page.left(), page.bottom() - line, page.width(), line)};
}

// Lays the document out on pages of the body's size in the largest body type, from the usual size
// down to `smallest`, in which its widest table fits across. False when it does not fit even then.
bool FitAcross(QTextDocument& document, QSizeF body, qreal smallest)
{
    document.setPageSize(body);
    qreal pointSize = kBodyPointSize;
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        document.setDefaultFont(PrintFont(pointSize));
        const qreal needed = document.size().width();
        if (needed <= body.width())
            return true;
        if (pointSize <= smallest)
            return false;
        pointSize = std::max(smallest, pointSize * body.width() / needed * kShrinkMargin);
    }
    return false;
}

// The page header: the file name on the left, shortened in its middle where it would reach the
// title in the centre, and the date on the right.
void PaintPageHeader(QPainter& painter, const QRectF& band, const QString& fileName, const QString& title, const QString& date)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    const qreal beside = (band.width() - metrics.horizontalAdvance(title)) / 2 - gap;
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(fileName, Qt::ElideMiddle, beside));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, date);
    painter.drawLine(band.bottomLeft(), band.bottomRight());
}

} // namespace

QString ChannelListHtml(const ReportSource& source)
{
    // A blank line between the blocks: the headings' own margins are device pixels, which on a
    // printer's resolution come to nearly nothing.
    const QString gap = QStringLiteral("<p>&nbsp;</p>");
    return QStringLiteral("<html><body>") + MemoryChannels(source) + gap + ScanPairs(source) + gap + Banks(source)
        + gap + Settings(source) + QStringLiteral("</body></html>");
}

int PaintChannelList(QPagedPaintDevice& device, const ReportSource& source)
{
    const QFont headerFont = PrintFont(kHeaderPointSize);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    // Lines break between words only; the channel table's cells do not break at all.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setHtml(ChannelListHtml(source));

    PageFrame frame = FrameOf(device, headerFont);
    const bool portrait = device.pageLayout().orientation() == QPageLayout::Portrait;
    if (!FitAcross(document, frame.body.size(), portrait ? kSmallestPortraitPointSize : kSmallestPointSize) && portrait
        && device.setPageOrientation(QPageLayout::Landscape)) {
        frame = FrameOf(device, headerFont);
        FitAcross(document, frame.body.size(), kSmallestPointSize);
    }
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QString fileName = QFileInfo(source.filePath).fileName();
    const QString title = source.texts.LanguageText(TextId::Title);
    const QString date = QLocale().toString(source.printedAt, QLocale::ShortFormat);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return 0;
        painter.setFont(headerFont);
        PaintPageHeader(painter, frame.header, fileName, title, date);
        painter.drawText(frame.footer, Qt::AlignHCenter | Qt::AlignVCenter,
            source.texts.LanguageText(TextId::Report::PageOf).arg(page + 1).arg(pages));

        painter.save();
        const QRectF shown(0, page * frame.body.height(), frame.body.width(), frame.body.height());
        painter.translate(frame.body.left(), frame.body.top() - shown.top());
        painter.setClipRect(shown);
        document.drawContents(&painter, shown);
        painter.restore();
    }
    painter.end();
    return pages;
}

} // namespace zw7j
