#pragma once
#include "link/PortDiscovery.h"

#include <QString>

namespace zw7j {

// What a user reports with a problem: system, kernel, processor, Qt and program versions, and the
// serial ports found. One fact per line.
QString SystemInfoText(const QList<PortInfo>& ports);

} // namespace zw7j
