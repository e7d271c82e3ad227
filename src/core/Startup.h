#pragma once
#include "core/AppState.h"

namespace zw7j {

// The start-up steps that need no window, in their order: paths and language file, the model
// identity and its band limits, the settings file (read, port checked, written back), and the
// new data set. Never fails: a missing or garbled file gives defaults.
void RunStartup(AppState& state, const QString& programFolder);

} // namespace zw7j
