#pragma once
#include "codec/CloneImage.h"

#include <cstdint>
#include <optional>

namespace zw7j {

// A field value as one image byte; nothing when it does not fit (negative or above 255).
inline std::optional<uint8_t> ToByte(int value)
{
    if (value < 0 || value > 0xFF)
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

// Bitmaps count from 1: bit b of byte k stands for number 8k + b + 1.
inline void SetBit(CloneImage& image, int bitmapAddress, int number)
{
    image[bitmapAddress + (number - 1) / 8] |= static_cast<uint8_t>(1u << ((number - 1) % 8));
}

inline bool BitIsSet(const CloneImage& image, int bitmapAddress, int number)
{
    return (image[bitmapAddress + (number - 1) / 8] >> ((number - 1) % 8)) & 1u;
}

} // namespace zw7j
