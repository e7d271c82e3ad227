#pragma once
#include "check/Finding.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace zw7j {

// A finding in one line for people and scripts: severity, channel label, field and message,
// separated by tabs, "-" for no channel or no field: "error\t12\tPower\tPower 5 is not …".
QString FindingLine(const Finding& finding);

// The findings as objects with the keys "severity" ("error"/"warning"), "channel" (the channel
// number or null), "label" (the grid's label or null), "field" (text or null) and "message".
QJsonArray FindingsJson(const QList<Finding>& findings);

} // namespace zw7j
