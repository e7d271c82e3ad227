#pragma once
#include "codec/CloneImage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zw7j {

// Frequencies travel as eight packed BCD digits of 10 Hz units, first digit in the high nibble of
// the first byte: 145.525 MHz is 14552500, stored 14 55 25 00.
constexpr int kBcdFrequencySize = 4;
using BcdFrequency = std::array<uint8_t, kBcdFrequencySize>;

// Nothing when the frequency has no eight-digit form (negative, 1000 MHz or more, not a number).
std::optional<BcdFrequency> EncodeBcdFrequency(double mhz);

// The frequency in MHz stored at `address`; nothing when a nibble is not a decimal digit, as in
// the erased FF FF FF FF.
std::optional<double> DecodeBcdFrequency(const CloneImage& image, int address);

} // namespace zw7j
