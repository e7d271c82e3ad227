#include "codec/Bcd.h"

#include <cmath>

namespace zw7j {

namespace {
constexpr double kTenHzUnitsPerMHz = 100000.0;
constexpr double kEightDigitLimit = 100000000.0;
}

std::optional<BcdFrequency> EncodeBcdFrequency(double mhz)
{
    const double units = std::round(mhz * kTenHzUnitsPerMHz);
    if (!(units >= 0.0 && units < kEightDigitLimit))
        return std::nullopt;
    auto rest = static_cast<uint32_t>(units);
    BcdFrequency bytes{};
    for (int i = kBcdFrequencySize - 1; i >= 0; --i) {
        const uint32_t low = rest % 10;
        rest /= 10;
        const uint32_t high = rest % 10;
        rest /= 10;
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return bytes;
}

std::optional<double> DecodeBcdFrequency(const CloneImage& image, int address)
{
    uint32_t units = 0;
    for (int i = 0; i < kBcdFrequencySize; ++i) {
        const uint8_t byte = image[address + i];
        const uint8_t high = byte >> 4;
        const uint8_t low = byte & 0x0F;
        if (high > 9 || low > 9)
            return std::nullopt;
        units = units * 100 + high * 10 + low;
    }
    return units / kTenHzUnitsPerMHz;
}

} // namespace zw7j
