#pragma once

namespace zw7j {

// Channel numbers: 1-200 memory channels, 201-220 the limits of the ten programmable scan
// ranges (odd lower, even upper), 221 VFO-A-V, 222 VFO-A-U, 223-225 VFO-B FM/V/U,
// 226-228 home FM/V/U, 229-232 P1-P4.
constexpr int kMaxChannels = 232;
constexpr int kLastMemoryChannel = 200;
constexpr int kFirstLimitChannel = 201;
constexpr int kLastBankChannel = 220;   // memory and limit channels; the ones banks can hold
constexpr int kFirstVfoChannel = 221;
constexpr int kFirstPChannel = 229;

// A channel name holds 8 characters in the data set; the radio keeps 6 of them.
constexpr int kNameWidth = 8;

} // namespace zw7j
