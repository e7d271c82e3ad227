/*
 * Holds the band rules built on BandLimits: reading the band text, testing a frequency against a
 * band's inclusive limits, and choosing a band or a default offset from a frequency. BandIndexOf
 * tries the bands in index order, so a frequency inside two overlapping ranges gets the lower
 * index. The broadcast test on a number hands values near the FM limits to the text test, so a
 * stored value and its shown text get the same answer.
 */
#include "values/Bands.h"

#include "values/Frequency.h"

#include <QLocale>
#include <algorithm>

namespace zw7j {

namespace {
constexpr std::array<const char*, kBandCount> kBandTags{"UHF", "VHF", "FM"};
}

QString BandName(int bandIndex)
{
    return IsBandIndex(bandIndex) ? QString::fromLatin1(kBandTags[bandIndex]) : QString();
}

QString BandTextOfVariant(int variant)
{
    return variant == 0 ? kBandTextVariant0 : QString();
}

std::optional<BandLimits> DeriveBandLimits(const QString& bandText)
{
    BandLimits limits;
    const QLocale c = QLocale::c();
    for (int band = 0; band < kBandCount; ++band) {
        const QString tag = QString::fromLatin1(kBandTags[band]) + QLatin1Char('(');
        const qsizetype tagAt = bandText.indexOf(tag);
        if (tagAt < 0)
            return std::nullopt;
        const qsizetype start = tagAt + tag.size();
        const qsizetype close = bandText.indexOf(QLatin1Char(')'), start);
        if (close < 0)
            return std::nullopt;
        // "400 - 480 MHz": the lower limit before the first blank, the upper one after the second.
        const QStringList words = bandText.mid(start, close - start).split(QLatin1Char(' '));
        if (words.size() < 3)
            return std::nullopt;
        bool lowOk = false;
        bool highOk = false;
        limits.BandLow[band] = c.toDouble(words[0], &lowOk);
        limits.BandHigh[band] = c.toDouble(words[2], &highOk);
        if (!lowOk || !highOk)
            return std::nullopt;
    }
    return limits;
}

bool IsBandIndex(int bandIndex)
{
    return bandIndex >= 0 && bandIndex < kBandCount;
}

bool InBand(double mhz, int bandIndex, const BandLimits& limits)
{
    // Both limits are inclusive. `bandIndex` indexes the arrays without a check, so callers must
    // pass 0 to kBandCount - 1.
    return limits.BandLow[bandIndex] <= mhz && mhz <= limits.BandHigh[bandIndex];
}

std::optional<int> BandIndexOf(double mhz, const BandLimits& limits)
{
    for (int band = 0; band < kBandCount; ++band) {
        if (InBand(mhz, band, limits))
            return band;
    }
    return std::nullopt;
}

std::optional<int> FixedBandOfChannel(int chNum)
{
    // Only these eight channel numbers have a fixed band: VHF, UHF and FM repeat in that order
    // from 221.
    switch (chNum) {
    case 221: case 224: case 227:
        return BandVhf;
    case 222: case 225: case 228:
        return BandUhf;
    case 223: case 226:
        return BandFm;
    default:
        return std::nullopt;
    }
}

bool IsTransmitBand(int bandIndex)
{
    // A linear search over the two transmit bands.
    return std::find(kTransmitBands.begin(), kTransmitBands.end(), bandIndex) != kTransmitBands.end();
}

bool InBroadcastBand(const QString& text, const BandLimits& limits)
{
    const std::optional<double> value = ParseDecimalText(text);
    return value && InBand(*value, BandFm, limits);
}

bool InBroadcastBand(double mhz, const BandLimits& limits)
{
    // The rule reads the frequency as the grid shows it, rounded to five decimals. Only values
    // within that rounding of a band edge need the text; the others are decided by the number.
    constexpr double kShownPrecision = 1e-4;
    const double low = limits.BandLow[BandFm];
    const double high = limits.BandHigh[BandFm];
    // Example with the default limits 65-108: 90.0 is decided here, 64.9 by the next test, and
    // 65.00004 (within 1e-4 of 65) falls through to the text.
    if (mhz > low + kShownPrecision && mhz < high - kShownPrecision)
        return true;
    if (mhz < low - kShownPrecision || mhz > high + kShownPrecision)
        return false;
    // The frequency is written out with FormatFrequency and judged on that text by the text
    // overload.
    return InBroadcastBand(FormatFrequency(mhz), limits);
}

double DefaultOffset(double freRx, const BandLimits& limits)
{
    // A frequency in no band falls back to UHF and its 5.0 MHz. For example, 145.5 with the
    // default limits lies in VHF and gives 0.6.
    switch (BandIndexOf(freRx, limits).value_or(BandUhf)) {
    case BandVhf:
        return 0.6;
    case BandFm:
        return 0.0;
    default:
        return 5.0;
    }
}

} // namespace zw7j
