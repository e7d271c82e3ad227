#pragma once
#include <array>
#include <cstdint>

namespace zw7j {

constexpr int kBankCount = 10;
constexpr int kBankSlots = 220;

// Ten banks of 220 slots; a slot holds a channel number (1-220) or 0 when empty. Slots fill in
// order of addition, so slot order is not channel order. Indexed [bank - 1][slot - 1].
using BankTable = std::array<std::array<int16_t, kBankSlots>, kBankCount>;

} // namespace zw7j
