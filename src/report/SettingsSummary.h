#pragma once
#include "core/OptionSettings.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zw7j {

// The few function settings worth having on paper beside the radio, as label and value text.
// The password is left out: a printed page is no place for it.
QList<QPair<QString, QString>> SettingsSummary(const OptionSettings& options);

} // namespace zw7j
