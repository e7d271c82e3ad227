#pragma once
#include "core/AppState.h"

namespace zw7j {

// The 13 rows every new data set starts from, in their order, and the built-in function settings.
std::array<ChannelRecord, 13> DefaultRows();
OptionSettings DefaultOptions(const OptionSettings& previous);

// Builds a new data set in the working and the saved copy: built-in defaults replaced by the
// init template when it can be read. Afterwards the data set is untitled and unmodified.
void NewDataSet(AppState& state);

} // namespace zw7j
