#include "codec/Bcd.h"

#include "values/Frequency.h"

#include <cmath>

namespace zw7j {

namespace {
constexpr double kTenHzUnitsPerMHz = 100000.0;
constexpr int64_t kEightDigitLimit = 100000000;
constexpr double kEightDigitMhz = 1000.0;
}

std::optional<BcdFrequency> EncodeBcdFrequency(double mhz)
{
    // The same 10 Hz count as every frequency rule (halves to the even neighbour), so that what
    // the grid shows is what the radio gets.
    if (!std::isfinite(mhz) || std::fabs(mhz) >= kEightDigitMhz)
        return std::nullopt;
    const int64_t units = ToTenHertzUnits(mhz);
    if (units < 0 || units >= kEightDigitLimit)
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
