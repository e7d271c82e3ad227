#pragma once
#include "core/AppState.h"

namespace zw7j {

// The main window's caption: the application title, then the model and band of the data and
// the data set's file, e.g. "ZW-7J Programmer[ZW-7J:UHF(…) VHF(…) FM(…)][File:new.dat]".
QString MainCaption(const AppState& state);

} // namespace zw7j
