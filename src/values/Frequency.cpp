#include "values/Frequency.h"

#include "values/ChannelChoices.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace zw7j {

namespace {

constexpr double kUnitsPerMhz = 100000.0;   // 10 Hz units
constexpr int64_t kFmGridUnits = 10000;     // 100 kHz
constexpr int64_t kFineGridUnits = 500;     // 5 kHz
constexpr int64_t kNarrowGridUnits = 1250;  // 12.5 kHz
constexpr int64_t kOffsetGridUnits = 2500;  // 25 kHz

double FromTenHertzUnits(int64_t units)
{
    return static_cast<double>(units) / kUnitsPerMhz;
}

// The band limit nearest to f; on a tie the earlier candidate (low 0, high 0, low 1, …) stays.
double NearestBandLimit(double mhz, const BandLimits& limits)
{
    double best = limits.BandLow[0];
    double bestDistance = std::fabs(mhz - best);
    for (int band = 0; band < kBandCount; ++band) {
        for (double candidate : {limits.BandLow[band], limits.BandHigh[band]}) {
            const double distance = std::fabs(mhz - candidate);
            if (distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Pads the integer part of an unsigned fixed-point text to `digits` and restores the sign.
QString FormatFixed(double value, int decimals, int integerDigits)
{
    QString text = QLocale::c().toString(std::fabs(value), 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype intLength = point < 0 ? text.size() : point;
    if (intLength < integerDigits)
        text.prepend(QString(integerDigits - intLength, QLatin1Char('0')));
    const bool allZero = std::none_of(text.cbegin(), text.cend(),
        [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    if (value < 0 && !allZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

// The value written with 15 significant digits and read back. A value exactly halfway between
// two such texts goes away from zero, as the C locale's formatting rounds it; every other value
// is rounded to the nearest text, the same by any correct formatter, so the quick standard one
// serves them.
double RoundedToFifteenDigits(double value)
{
    std::array<char, 40> text;
    const auto sixteen = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, 15);
    const char* exponent = std::find(text.data(), sixteen.ptr, 'e');
    if (exponent != sixteen.ptr && exponent[-1] == '5')
        return QLocale::c().toDouble(QLocale::c().toString(value, 'g', 15));
    const auto fifteen = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 15);
    std::from_chars(text.data(), fifteen.ptr, value);
    return value;
}

} // namespace

std::optional<double> ParseDecimalText(const QString& text)
{
    // Digits with at most one point among them: no sign, no exponent, no group separators.
    // Checked and converted by hand because imports parse millions of these.
    const QStringView trimmed = QStringView(text).trimmed();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(trimmed.size()));
    int points = 0;
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u == u'.')
            ++points;
        else if (u < u'0' || u > u'9')
            return std::nullopt;
        ascii.push_back(static_cast<char>(u));
    }
    if (points > 1 || ascii.size() == static_cast<std::size_t>(points))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int64_t ToTenHertzUnits(double mhz)
{
    // std::nearbyint under the default rounding mode: halves go to the even neighbour.
    const double units = std::nearbyint(mhz * kUnitsPerMhz);
    // No frequency or offset comes near the type's limits; a value beyond them, or not a number
    // (as a damaged file's offset may be), counts as 0 instead of overflowing the conversion.
    constexpr double kLimit = 9.0e18;
    return std::fabs(units) < kLimit ? static_cast<int64_t>(units) : 0;
}

FrequencyCheck CheckFrequency(const QString& text, int chNum, const BandLimits& limits)
{
    const std::optional<int> fixedBand = FixedBandOfChannel(chNum);
    const std::optional<double> value = ParseDecimalText(text);
    if (!value)
        return {limits.BandLow[fixedBand.value_or(BandUhf)], FrequencyOutcome::NotANumber};
    const double f = *value;

    const auto onGrid = [&](int inBand) {
        const double snapped = SnapToGrid(f, inBand, limits);
        return FrequencyCheck{snapped, snapped == f ? FrequencyOutcome::OnGrid : FrequencyOutcome::Snapped};
    };
    if (fixedBand) {
        if (f < limits.BandLow[*fixedBand])
            return {limits.BandLow[*fixedBand], FrequencyOutcome::OutOfBand};
        if (f > limits.BandHigh[*fixedBand])
            return {limits.BandHigh[*fixedBand], FrequencyOutcome::OutOfBand};
        return onGrid(*fixedBand);
    }
    if (const std::optional<int> band = BandIndexOf(f, limits))
        return onGrid(*band);
    return {NearestBandLimit(f, limits), FrequencyOutcome::OutOfBand};
}

double SnapToGrid(double mhz, int bandIndex, const BandLimits& limits)
{
    if (!IsBandIndex(bandIndex))
        return mhz;
    const int64_t n = ToTenHertzUnits(mhz);
    const int64_t base = ToTenHertzUnits(limits.BandLow[bandIndex]);
    const int64_t d = n - base;
    int64_t result = n;
    if (bandIndex == BandFm)
        result = n - d % kFmGridUnits;
    else if (d % kFineGridUnits != 0 && d % kNarrowGridUnits != 0)
        result = n - d % kFineGridUnits;
    return FromTenHertzUnits(result);
}

double ParseOffset(const QString& text)
{
    const std::optional<double> value = ParseDecimalText(text);
    if (!value)
        return 0.0;
    return *value > kMaxOffset ? kMaxOffset : *value;
}

double AdjustOffset(double offset, int dup, double freRx, const BandLimits& limits)
{
    const std::optional<int> band = BandIndexOf(freRx, limits);
    if (!band)
        return 0.0;
    switch (dup) {
    case ShiftPlus: {
        double tx = freRx + offset;
        if (tx > limits.BandHigh[*band])
            tx = limits.BandHigh[*band];
        offset = tx - freRx;
        break;
    }
    case ShiftMinus: {
        double tx = freRx - offset;
        if (tx < limits.BandLow[*band])
            tx = limits.BandLow[*band];
        offset = freRx - tx;
        break;
    }
    case ShiftSimplex:
        break;
    default:
        return 0.0;
    }
    // Written as text with 15 significant digits and read back: drops the binary noise of the
    // subtraction (480 - 478.0001 …) before the offset is rounded towards zero to 25 kHz.
    offset = RoundedToFifteenDigits(offset);
    const int64_t n = ToTenHertzUnits(offset);
    return FromTenHertzUnits(n - n % kOffsetGridUnits);
}

bool IsFrequencyChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

QString FormatFrequency(double mhz)
{
    return FormatFixed(mhz, 5, 2);
}

QString FormatOffset(double mhz)
{
    return FormatFixed(mhz, 3, 1);
}

} // namespace zw7j
