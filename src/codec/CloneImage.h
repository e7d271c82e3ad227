#pragma once
#include <array>
#include <cstdint>

namespace zw7j {

// The radio's programmable memory as it crosses the cable: 8528 bytes, 0x0000-0x214F.
// The exchange moves 0x0010-0x214F in 532 blocks of 16 bytes.
constexpr int kCloneImageSize = 8528;
using CloneImage = std::array<uint8_t, kCloneImageSize>;

constexpr int kCloneFirstBlock = 0x0010;
constexpr int kCloneLastBlock = 0x2140;
constexpr int kCloneBlockSize = 16;
constexpr int kCloneBlockCount = (kCloneLastBlock - kCloneFirstBlock) / kCloneBlockSize + 1;  // 532

} // namespace zw7j
