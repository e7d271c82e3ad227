#pragma once
#include "values/Bands.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zw7j {

// A plain decimal number with "." as the decimal point ("145", "145.5", "145.", ".5"),
// surrounding blanks ignored. Signs, exponents, group separators and anything else are not
// numbers. Used wherever the rules ask whether a text "is a number".
std::optional<double> ParseDecimalText(const QString& text);

// A frequency or offset in MHz as a whole number of 10 Hz units: f × 100000 rounded to the
// nearest whole number, halves to the even neighbour. 0 for a value that is not a number or lies
// beyond any 64-bit count.
int64_t ToTenHertzUnits(double mhz);

// What checking a typed frequency did to it. The two substitutions are what the user is warned
// about (TextId::Message::FrequencySnapped); moving an in-band value onto the channel grid is not.
enum class FrequencyOutcome {
    OnGrid,         // in a band and on its channel grid: kept as typed
    Snapped,        // in a band, moved down onto its channel grid
    OutOfBand,      // outside the allowed band(s): the nearest band limit instead
    NotANumber,     // not a number: a band's lower limit instead
};

struct FrequencyCheck {
    double mhz = 0.0;
    FrequencyOutcome outcome = FrequencyOutcome::OnGrid;

    bool substituted() const
    {
        return outcome == FrequencyOutcome::OutOfBand || outcome == FrequencyOutcome::NotANumber;
    }
};

// Checks a typed frequency for channel `chNum` and gives a valid one in MHz. The VFO and home
// channels 221-228 keep to their own band, any other channel takes the first band (UHF, VHF, FM)
// holding the value. Out of band: the nearest band limit (on a tie the earlier of low 0, high 0,
// low 1, …), for a fixed band its own nearer limit; not a number: the lower limit of the fixed
// band, or of UHF. In-band values are moved onto the channel grid.
FrequencyCheck CheckFrequency(const QString& text, int chNum, const BandLimits& limits);

// The frequency moved onto the band's channel grid: broadcast FM rounds down to 100 kHz steps
// counted from the band's lower limit; UHF and VHF keep multiples of 5 kHz or 12.5 kHz (counted
// from the lower limit) and round anything else down to 5 kHz. A band index outside 0-2 gives
// the frequency unchanged.
double SnapToGrid(double mhz, int bandIndex, const BandLimits& limits);

// A typed offset: its value, at most kMaxOffset; 0 for a text that is not a number.
double ParseOffset(const QString& text);

// The offset kept inside the receive frequency's band in the shift's direction (dup a
// ShiftDirection: ShiftPlus, ShiftMinus; ShiftSimplex keeps it), then rounded towards zero to a
// multiple of 25 kHz. 0 when the receive frequency lies in no band or dup is no ShiftDirection.
double AdjustOffset(double offset, int dup, double freRx, const BandLimits& limits);

// What a typed frequency or offset may hold: digits 0-9 and the decimal point, at most
// kTypedFrequencyLength of them.
bool IsFrequencyChar(QChar c);
constexpr int kTypedFrequencyLength = 9;

// "#00.00000": at least two integer digits, five decimals ("95.00000", "430.00000").
QString FormatFrequency(double mhz);
// "#0.000": at least one integer digit, three decimals ("5.000", "0.600").
QString FormatOffset(double mhz);

} // namespace zw7j
