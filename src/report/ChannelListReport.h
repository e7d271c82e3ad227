#pragma once
#include "core/DataSet.h"

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace zw7j {

class LanguageTexts;

// What the printed channel list shows: the data set's working copy, the texts of the language
// file, and the file name and date for the page header.
struct ReportSource {
    const DataCopy& copy;
    const LanguageTexts& texts;
    QString filePath;
    QDateTime printedAt;
};

// The body of the printed channel list as HTML: the memory channels in use with the Normal
// view's columns, the programmable scan pairs, the bank membership and a short block of the
// function settings. Every text from the data set is escaped.
QString ChannelListHtml(const ReportSource& source);

// Lays the channel list out on the device's pages (its page size and orientation as set), with
// the file name and date in each page's header and "Page n of m" in its footer. Returns the
// number of pages, 0 when the device could not be painted on.
int PaintChannelList(QPagedPaintDevice& device, const ReportSource& source);

} // namespace zw7j
