#pragma once
#include <QString>

namespace zw7j {

// The grid's row label of a channel number: "1" … "200", "L1", "U1" … "L10", "U10",
// "VFO-A-V", "VFO-A-U", "VFO-B-FM", "VFO-B-V", "VFO-B-U", "H-FM", "H-V", "H-U",
// "P1" … "P4", and "Unknown" for any other number.
QString ChannelLabel(int chNum);

// The channel number of a label made by ChannelLabel (looked at after TrimFixedText). A
// "V…" or "H…" text that is not one of the VFO or home labels gives 1, as does any other text
// that is not a whole number. A letter label without a number after it also gives 1.
int ChannelFromLabel(const QString& label);

} // namespace zw7j
