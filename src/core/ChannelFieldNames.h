#pragma once
#include <QString>

namespace zw7j {

// The field id (ChannelFieldId, also the grid column that shows it) of a channel field named
// as `show --json` and the .dat record name it ("FreRx", "SQLType"); 0 for any other name.
int ChannelFieldIdOfName(const QString& name);

} // namespace zw7j
