#pragma once
#include "core/DataSet.h"

#include <QString>

namespace zw7j {

// A channel as a list names it by what it is, after its label: its name and receive frequency as
// the grid shows them ("CALL, 145.50000", "145.50000" without a name), or `emptyText` for a
// channel the table does not hold.
QString ChannelSummary(const DataCopy& copy, int chNum, const QString& emptyText);

} // namespace zw7j
