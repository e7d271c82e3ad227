#pragma once
#include "report/ChannelListReport.h"

#include <QPageSize>

namespace zw7j {

// The paper of the user's locale: Letter where US measures are used, A4 elsewhere.
QPageSize::PageSizeId LocalePaper();

// Writes the printed channel list as a PDF, landscape on the given paper, through a temporary
// file put in place only when complete. The number of pages, or 0 and why ("PATH: REASON") when
// it could not be written (the old file, if any, is then left as it was).
struct PdfWritten {
    int pages = 0;
    QString error;
};
PdfWritten WriteChannelListPdf(const QString& path, const ReportSource& source, QPageSize::PageSizeId paper);

} // namespace zw7j
