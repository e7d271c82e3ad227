/*
 * Checks the channel table of a data copy. CheckChannels sorts the row positions by channel number
 * and reports bad or repeated numbers. It runs CheckRow on the first row of each number. CheckRow
 * chains the coded-field, receive, offset and tone-squelch checks, and for bank channels also the
 * in-use, transmit and name checks. The scan ranges and repeated memory channels are checked
 * afterwards over the whole copy. Last, only this function's findings are stably sorted by
 * channel.
 */
#include "check/CheckParts.h"

#include "codec/MemoryMap.h"
#include "core/OnTheAir.h"
#include "lang/LanguageTexts.h"
#include "values/Bands.h"
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <utility>

namespace zw7j::check_parts {

namespace {

using memory_map::slot::kMHzPerOffsetUnit;
using memory_map::slot::kOffsetUnitsPerMHz;

// An offset read back from the radio carries binary noise far below this part of a 25 kHz unit.
constexpr double kOffsetUnitNoise = 1e-6;
// The offset field is 16 bits wide, so this is the largest unit count it can hold.
constexpr int kLargestOffsetUnits = 0xFFFF;

// The list is built once from a default LanguageTexts and only its size is kept, so later calls
// just read a static.
template <QStringList (*List)(const LanguageTexts&)>
qsizetype LanguageListSize()
{
    // Only the number of entries matters here, and it does not depend on the language.
    static const qsizetype size = List(LanguageTexts()).size();
    return size;
}

// Gives a fixed-list getter the same size-returning signature as LanguageListSize, so both kinds
// can sit in kCodedFields.
template <const QStringList& (*List)()>
qsizetype FixedListSize()
{
    return List().size();
}

// A channel field that holds a position in a choice list.
struct CodedField {
    const char* name;       // the `show --json` name
    const char* words;      // how the message names it
    // The int16_t member read from a row, so one loop covers every coded field.
    int16_t ChannelRecord::*member;
    // Returns how many choices there are; a valid value lies in 0 to that number minus one.
    qsizetype (*choices)();
    bool bankChannelsOnly;  // carried only by the channels 1-220 (the scan bit)
};

// Within a row, the findings come in this table's order.
constexpr std::array<CodedField, 11> kCodedFields{{
    {"Scan", "Scan setting", &ChannelRecord::Scan, LanguageListSize<ScanList>, true},
    {"Power", "Power", &ChannelRecord::Power, LanguageListSize<PowerList>, false},
    {"EnCTCSS", "Encode CTCSS tone", &ChannelRecord::EnCTCSS, FixedListSize<CtcssList>, false},
    {"DeCTCSS", "Decode CTCSS tone", &ChannelRecord::DeCTCSS, FixedListSize<CtcssList>, false},
    {"EnCDCSS", "Encode DCS code", &ChannelRecord::EnCDCSS, FixedListSize<DcsList>, false},
    {"DeCDCSS", "Decode DCS code", &ChannelRecord::DeCDCSS, FixedListSize<DcsList>, false},
    {"OffsetMode", "Offset mode", &ChannelRecord::OffsetMode, LanguageListSize<OffsetModeList>, false},
    {"DUP", "Shift direction", &ChannelRecord::DUP, FixedListSize<DupList>, false},
    {"WN", "Bandwidth", &ChannelRecord::WN, FixedListSize<WnList>, false},
    {"Step", "Step", &ChannelRecord::Step, FixedListSize<StepList>, false},
    {"SQLType", "Squelch type", &ChannelRecord::SQLType, FixedListSize<SqlTypeList>, false},
}};

QString MHz(double mhz)
{
    return FormatFrequency(mhz) + QStringLiteral(" MHz");
}

QString BandRange(int band, const BandLimits& limits)
{
    // The limits printed come from the limits passed in, so they match what the band lookup used.
    return QStringLiteral("%1 (%2 to %3 MHz)").arg(BandName(band)).arg(limits.BandLow[band]).arg(limits.BandHigh[band]);
}

// The band a receive frequency lies in among those its row may hold: the fixed band of a VFO or
// home channel, any band for the others (as the receive-frequency editor allows); empty when none.
std::optional<int> ReceiveBand(const ChannelRecord& row, const BandLimits& limits)
{
    // For a channel with a fixed band, a frequency outside that band gives empty, even when
    // another band holds it.
    if (const std::optional<int> fixed = FixedBandOfChannel(row.ChNum))
        return InBand(row.FreRx, *fixed, limits) ? fixed : std::nullopt;
    return BandIndexOf(row.FreRx, limits);
}

// A frequency the frequency editor would move onto the band's channel grid. The image carries
// 10 Hz steps, so only a difference there counts.
void CheckOnGrid(QList<Finding>& out, int chNum, const QString& field, const QString& what, double mhz, int band,
    const BandLimits& limits)
{
    const double snapped = SnapToGrid(mhz, band, limits);
    // A difference too small to change the 10 Hz count passes; for example, 145.0000004 and 145.0
    // MHz both give 14500000.
    if (ToTenHertzUnits(snapped) == ToTenHertzUnits(mhz))
        return;
    Add(out, Severity::Warning, chNum, field,
        QStringLiteral("%1 %2 is off the channel grid; typed in, it would become %3").arg(what, MHz(mhz), MHz(snapped)));
}

void CheckCodedFields(QList<Finding>& out, const ChannelRecord& row)
{
    for (const CodedField& field : kCodedFields) {
        // The scan setting exists only in bank-channel records, so channels above kLastBankChannel
        // skip it.
        if (field.bankChannelsOnly && row.ChNum > kLastBankChannel)
            continue;
        const int value = row.*field.member;
        const qsizetype choices = field.choices();
        // For example, with 4 choices the values 0 to 3 pass, and 4 or -1 gives an error naming 0
        // to 3.
        if (value >= 0 && value < choices)
            continue;
        Add(out, Severity::Error, row.ChNum, QLatin1String(field.name),
            QStringLiteral("%1 %2 is not one of its %3 choices (0 to %4)")
                .arg(QLatin1String(field.words))
                .arg(value)
                .arg(choices)
                .arg(choices - 1));
    }
}

void CheckReceive(QList<Finding>& out, const ChannelRecord& row, std::optional<int> band, const BandLimits& limits)
{
    const QString what = QStringLiteral("Receive frequency");
    // A row with a band only needs its grid check. Without one, the message says whether the
    // frequency missed its fixed band or every band.
    if (band) {
        CheckOnGrid(out, row.ChNum, QStringLiteral("FreRx"), what, row.FreRx, *band, limits);
        return;
    }
    const std::optional<int> fixed = FixedBandOfChannel(row.ChNum);
    const QString where = fixed
        ? QStringLiteral("outside %1, the band of this channel").arg(BandRange(*fixed, limits))
        : QStringLiteral("in none of the radio's bands");
    Add(out, Severity::Error, row.ChNum, QStringLiteral("FreRx"), QStringLiteral("%1 %2 is %3").arg(what, MHz(row.FreRx), where));
}

// The transmit frequency of a channel 1-220: the one given when it differs from the receive
// frequency (a split channel), else the receive frequency moved by the offset in the shift's
// direction.
void CheckTransmit(QList<Finding>& out, const ChannelRecord& row, double freTx, std::optional<int> rxBand,
    const BandLimits& limits)
{
    // A receive frequency in a band that does not transmit ends the check here, whatever the
    // transmit frequency is.
    if (rxBand && !IsTransmitBand(*rxBand))
        return;     // a broadcast channel only receives
    // Any difference from the receive frequency, however small, makes the transmit frequency count
    // as given.
    const bool given = freTx != row.FreRx;
    if (!given && !rxBand)
        return;     // the receive frequency is reported already
    double tx = freTx;
    QString field = QStringLiteral("FreTx");
    QString what = QStringLiteral("Transmit frequency %1").arg(MHz(tx));
    if (!given) {
        // Both indices are looked up once by their text, so they follow DupList instead of fixed
        // numbers.
        static const int plus = ListIndexOfText(DupList(), QStringLiteral("Plus"));
        static const int minus = ListIndexOfText(DupList(), QStringLiteral("Minus"));
        if (row.DUP != plus && row.DUP != minus)
            return; // simplex transmits on the receive frequency; another value is reported already
        // For example, receive 145.6 MHz with Minus and an offset of 0.6 MHz checks 145.0 MHz, and
        // the finding points at Offset.
        tx = row.DUP == plus ? row.FreRx + row.Offset : row.FreRx - row.Offset;
        field = QStringLiteral("Offset");
        what = QStringLiteral("Transmit frequency %1 (receive %2 %3 offset %4 MHz)")
                   .arg(MHz(tx), FormatFrequency(row.FreRx), row.DUP == plus ? QStringLiteral("plus") : QStringLiteral("minus"),
                       FormatOffset(row.Offset));
    }
    // The frequency is looked up in every band, so one in the broadcast band is told apart from
    // one in no band.
    const std::optional<int> txBand = BandIndexOf(tx, limits);
    if (!txBand) {
        Add(out, Severity::Error, row.ChNum, field,
            QStringLiteral("%1 is outside the transmit bands %2 and %3")
                .arg(what, BandRange(kTransmitBands[0], limits), BandRange(kTransmitBands[1], limits)));
    } else if (!IsTransmitBand(*txBand)) {
        Add(out, Severity::Error, row.ChNum, field,
            QStringLiteral("%1 lies in the broadcast band, where the radio only receives").arg(what));
    } else if (given) {
        CheckOnGrid(out, row.ChNum, field, QStringLiteral("Transmit frequency"), tx, *txBand, limits);
        // Most often the leftover of a receive frequency retyped into another band.
        if (rxBand && *txBand != *rxBand) {
            Add(out, Severity::Warning, row.ChNum, field,
                QStringLiteral("Split channel: transmit frequency %1 lies in %2, the receive frequency %3 in %4")
                    .arg(MHz(tx), BandName(*txBand), MHz(row.FreRx), BandName(*rxBand)));
        }
    }
}

// The image keeps the offset in 25 kHz units, 16 bits.
void CheckOffset(QList<Finding>& out, const ChannelRecord& row)
{
    // For example, 0.6 MHz is 24 units and passes, while 0.61 MHz is 24.4 units, which rounds to
    // 24 and is reported as becoming 0.6 MHz.
    const double units = row.Offset * kOffsetUnitsPerMHz;
    const double whole = std::round(units);
    // The range test is negated so that a NaN offset, which fails both comparisons, is also
    // reported as unstorable.
    if (!(whole >= 0 && whole <= kLargestOffsetUnits)) {
        Add(out, Severity::Error, row.ChNum, QStringLiteral("Offset"),
            QStringLiteral("Offset %1 MHz cannot be stored: the radio holds 0 to %2 MHz")
                .arg(row.Offset)
                .arg(kLargestOffsetUnits * kMHzPerOffsetUnit));
    } else if (std::fabs(units - whole) > kOffsetUnitNoise) {
        Add(out, Severity::Error, row.ChNum, QStringLiteral("Offset"),
            QStringLiteral("Offset %1 MHz is not a multiple of 25 kHz; the radio would get %2 MHz")
                .arg(row.Offset)
                .arg(FormatOffset(whole * kMHzPerOffsetUnit)));
    }
}

void CheckToneSquelch(QList<Finding>& out, const ChannelRecord& row)
{
    static const QStringList toneTypes{QStringLiteral("R-Tone"), QStringLiteral("T-Tone"), QStringLiteral("TSQL"),
        QStringLiteral("REV TN")};
    static const int dcs = ListIndexOfText(SqlTypeList(), QStringLiteral("DCS"));
    // An out-of-range type gives an empty text, which matches no tone type; CheckCodedFields
    // reports the value itself.
    const QString type = row.SQLType >= 0 && row.SQLType < SqlTypeList().size() ? SqlTypeList().at(row.SQLType) : QString();
    if (toneTypes.contains(type) && row.EnCTCSS == 0 && row.DeCTCSS == 0) {
        Add(out, Severity::Warning, row.ChNum, QStringLiteral("SQLType"),
            QStringLiteral("Squelch type %1 with both CTCSS tones Off").arg(type));
    } else if (row.SQLType == dcs && row.EnCDCSS == 0 && row.DeCDCSS == 0) {
        Add(out, Severity::Warning, row.ChNum, QStringLiteral("SQLType"), QStringLiteral("Squelch type DCS with both DCS codes Off"));
    }
}

void CheckName(QList<Finding>& out, const ChannelRecord& row)
{
    static const RadioTextRule rule{QStringLiteral("Name"), QStringLiteral("Name"), kRadioNameLength,
        [](QChar c) { return IsNameChar(c); }, QStringLiteral("which the radio cannot show")};
    // The name is trimmed first, as the encoder takes it, so padding never counts against the
    // width or the allowed characters.
    CheckRadioText(out, rule, TrimFixedText(row.Name), row.ChNum);
}

void CheckRow(QList<Finding>& out, const ChannelRecord& row, double freTx, const BandLimits& limits)
{
    CheckCodedFields(out, row);
    const std::optional<int> rxBand = ReceiveBand(row, limits);
    CheckReceive(out, row, rxBand, limits);
    CheckOffset(out, row);
    CheckToneSquelch(out, row);
    if (row.ChNum > kLastBankChannel)
        return;     // the other channels have no in-use mark, name or transmit frequency in the image
    // Only exactly 1 passes; 0 or any other value is an error.
    if (row.InUse != 1) {
        Add(out, Severity::Error, row.ChNum, QStringLiteral("InUse"),
            QStringLiteral("The channel is marked as not in use (InUse %1); the radio would not keep it").arg(row.InUse));
    }
    CheckTransmit(out, row, freTx, rxBand, limits);
    CheckName(out, row);
}

// Each of the ten scan ranges needs both limits, the lower one below the upper one.
void CheckScanRanges(const DataCopy& copy, QList<Finding>& out)
{
    // The limit channels come in lower/upper pairs from kFirstLimitChannel to kLastBankChannel, so
    // the number of ranges is half that span.
    constexpr int kRanges = (kLastBankChannel - kFirstLimitChannel + 1) / 2;
    for (int range = 1; range <= kRanges; ++range) {
        // Range r uses channel kFirstLimitChannel + 2(r-1) and the channel after it; for example,
        // range 3 starts four channels past the first limit channel.
        const int lower = kFirstLimitChannel + 2 * (range - 1);
        const int upper = lower + 1;
        const int lowerRow = copy.FindRow(lower);
        const int upperRow = copy.FindRow(upper);
        // A warning comes only when exactly one limit of the pair is missing; when both are
        // missing, the range is simply unused.
        if ((lowerRow < 0) != (upperRow < 0)) {
            const int present = lowerRow >= 0 ? lower : upper;
            const int missing = lowerRow >= 0 ? upper : lower;
            Add(out, Severity::Warning, present, QString(),
                QStringLiteral("Scan range %1 has %2 but not %3; a scan range needs both limits")
                    .arg(range)
                    .arg(ChannelLabel(present), ChannelLabel(missing)));
        } else if (lowerRow >= 0) {
            const double low = copy.rows[lowerRow].FreRx;
            const double high = copy.rows[upperRow].FreRx;
            // The comparison is in 10 Hz units, so limits that differ only below that still count
            // as not below.
            if (ToTenHertzUnits(low) >= ToTenHertzUnits(high)) {
                Add(out, Severity::Warning, lower, QStringLiteral("FreRx"),
                    QStringLiteral("Lower limit %1 is not below the upper limit %2 of %3")
                        .arg(MHz(low), MHz(high), ChannelLabel(upper)));
            }
        }
    }
}

// Memory channels that are the same on the air (OnTheAir): the later channel is named, with the
// first one of its kind.
void CheckRepeatedChannels(const DataCopy& copy, const std::array<int, kMaxChannels>& order, int count,
    QList<Finding>& out)
{
    // Holds one entry per memory channel, keyed by its on-air settings and then its number.
    // Sorting therefore groups equal settings with the lowest channel first.
    std::array<std::pair<OnTheAir, int>, kMaxChannels> channels;
    int memories = 0;
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& row = copy.rows[order[i]];
        // The order is by channel number, so a repeat of a number directly follows its first row.
        // Only that first row takes part, as in CheckChannels.
        const bool repeatedRow = i > 0 && copy.rows[order[i - 1]].ChNum == row.ChNum;
        if (row.ChNum < 1 || row.ChNum > kLastMemoryChannel || repeatedRow)
            continue;
        channels[memories++] = {OnTheAirOf(copy, order[i]), row.ChNum};
    }
    std::sort(channels.begin(), channels.begin() + memories);
    int first = 0;
    // first marks the start of the current run of equal settings, and each later member of the run
    // is warned against it. For example, alike channels 3, 7 and 9 give warnings on 7 and 9, both
    // naming 3.
    for (int i = 1; i < memories; ++i) {
        if (channels[i].first != channels[first].first) {
            first = i;
            continue;
        }
        const int chNum = channels[i].second;
        Add(out, Severity::Warning, chNum, QStringLiteral("FreRx"),
            QStringLiteral("Same receive frequency %1 and tone settings as channel %2")
                .arg(MHz(copy.rows[copy.FindRow(chNum)].FreRx))
                .arg(channels[first].second));
    }
}

} // namespace

void CheckChannels(const DataCopy& copy, const BandLimits& limits, QList<Finding>& out)
{
    // Kept so that the final sort touches only the findings added here, leaving earlier ones where
    // they are.
    const qsizetype firstFinding = out.size();
    if (copy.RowCount() < 0 || copy.RowCount() > kMaxChannels) {
        Add(out, Severity::Error, kNoChannel, QStringLiteral("Rows"),
            QStringLiteral("The channel table claims %1 rows; the radio has %2 channels").arg(copy.RowCount()).arg(kMaxChannels));
    }
    // A negative or too-large count is reported above, then clamped so the loops stay within the
    // fixed arrays.
    const int count = std::clamp(copy.RowCount(), 0, kMaxChannels);
    // Row positions in channel-number order, so that the findings come in that order.
    std::array<int, kMaxChannels> order{};
    for (int i = 0; i < count; ++i)
        order[i] = i;
    // The stable sort keeps rows with the same number in row order, so the first row of a number
    // is the one checked.
    std::stable_sort(order.begin(), order.begin() + count,
        [&copy](int a, int b) { return copy.rows[a].ChNum < copy.rows[b].ChNum; });

    std::bitset<kMaxChannels + 1> seen;
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& row = copy.rows[order[i]];
        if (row.ChNum < 1 || row.ChNum > kMaxChannels) {
            Add(out, Severity::Error, kNoChannel, QStringLiteral("ChNum"),
                QStringLiteral("A row has the channel number %1; the radio numbers its channels 1 to %2")
                    .arg(row.ChNum)
                    .arg(kMaxChannels));
            continue;
        }
        // A later row with a number already seen gets this one error and no field checks.
        if (seen.test(row.ChNum)) {
            Add(out, Severity::Error, row.ChNum, QStringLiteral("ChNum"),
                QStringLiteral("Channel %1 has more than one row; the radio keeps one channel per number").arg(ChannelLabel(row.ChNum)));
            continue;
        }
        seen.set(row.ChNum);
        // The transmit frequency is read from FreTx at the row's own position, order[i], not at
        // the sorted index i.
        CheckRow(out, row, copy.FreTx[order[i]], limits);
    }
    CheckScanRanges(copy, out);
    CheckRepeatedChannels(copy, order, count, out);
    // Findings on no channel (0) sort before every channel finding, and within one channel the
    // order they were added stays.
    std::stable_sort(out.begin() + firstFinding, out.end(),
        [](const Finding& a, const Finding& b) { return a.channel < b.channel; });
}

} // namespace zw7j::check_parts
