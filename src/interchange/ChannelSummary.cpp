/*
 * Finds the channel's row, or returns `emptyText` when there is none. A held channel gives its
 * trimmed name and receive frequency joined by ", ", or the frequency alone when the name is
 * blank.
 */
#include "interchange/ChannelSummary.h"

#include "values/FixedText.h"
#include "values/Frequency.h"

namespace zw7j {

QString ChannelSummary(const DataCopy& copy, int chNum, const QString& emptyText)
{
    const int slot = copy.FindRow(chNum);
    if (slot < 0)
        return emptyText;
    const ChannelRecord& row = copy.rows[slot];
    const QString name = TrimFixedText(row.Name).trimmed();
    const QString frequency = FormatFrequency(row.FreRx);
    return name.isEmpty() ? frequency : name + QStringLiteral(", ") + frequency;
}

} // namespace zw7j
