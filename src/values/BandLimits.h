#pragma once
#include <QString>
#include <array>
#include <optional>

namespace zw7j {

// Band index 0 UHF, 1 VHF, 2 broadcast FM. Both limits belong to the band.
constexpr int kBandCount = 3;
enum BandIndex : int { BandUhf = 0, BandVhf = 1, BandFm = 2 };

struct BandLimits {
    std::array<double, kBandCount> BandLow{400.0, 136.0, 65.0};
    std::array<double, kBandCount> BandHigh{480.0, 174.0, 108.0};
    bool operator==(const BandLimits&) const = default;
};

// The band text of the only band plan the radio has (band variant 0).
inline const QString kBandTextVariant0 =
    QStringLiteral("UHF(400 - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 MHz)");

// "UHF", "VHF", "FM": the band's tag in the band text; empty for an index outside 0-2.
QString BandName(int bandIndex);

// The band text for a band variant or radio band code: variant 0 has one, every other none.
QString BandTextOfVariant(int variant);

// Reads the three ranges ("UHF(400 - 480 MHz)" …) out of a band text. Empty when a tag or a
// number is missing, as for the empty band text of an unknown band plan.
std::optional<BandLimits> DeriveBandLimits(const QString& bandText);

} // namespace zw7j
