#pragma once
#include <QString>
#include <array>
#include <optional>

namespace zw7j {

// The radio's bands and their rules: their limits and texts, which band a frequency is in, the
// fixed band of the VFO and home channels, which bands the radio transmits on, and the offset a
// new channel starts with.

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

// The band text for a band variant (the byte the radio sends for its band plan): variant 0 has
// one, every other none.
QString BandTextOfVariant(int variant);

// Reads the three ranges ("UHF(400 - 480 MHz)" …) out of a band text. Empty when a tag or a
// number is missing, as for the empty band text of an unknown band plan.
std::optional<BandLimits> DeriveBandLimits(const QString& bandText);

bool IsBandIndex(int bandIndex);

// Whether the frequency lies within the limits of the band.
bool InBand(double mhz, int bandIndex, const BandLimits& limits);

// The index of the first band (UHF, VHF, FM in this order) whose limits contain the frequency;
// empty when none does.
std::optional<int> BandIndexOf(double mhz, const BandLimits& limits);

// The fixed band of the VFO and home channels 221-228; empty for every other channel number,
// whose frequency may lie in any band.
std::optional<int> FixedBandOfChannel(int chNum);

// The radio transmits on UHF and VHF; broadcast FM it only receives.
inline constexpr std::array<int, 2> kTransmitBands{BandUhf, BandVhf};
bool IsTransmitBand(int bandIndex);

// Whether a text is a number inside the broadcast FM band.
bool InBroadcastBand(const QString& text, const BandLimits& limits);
// The same for a stored frequency, read as the grid shows it (five decimals).
bool InBroadcastBand(double mhz, const BandLimits& limits);

// Largest offset a typed text may give.
constexpr double kMaxOffset = 99.975;

// The offset a channel created from a typed frequency starts with: 5.0 MHz for UHF and for a
// frequency in no band, 0.6 MHz for VHF, 0 for broadcast FM.
double DefaultOffset(double freRx, const BandLimits& limits);

} // namespace zw7j
