/*
 * Converts channel records to and from the fields of one line of the community CSV layout, and
 * finds what that layout drops. ChannelToCsv writes a row; ExportedChannelFields adds the losses
 * CsvLosses finds by writing a row, reading it back through ChannelFromCsv with the row itself as
 * base, and comparing each field's text. ChannelFromCsv reads the receive frequency first, then
 * duplex and offset, tones, mode, step, skip, power and name. A frequency, duplex or offset it
 * cannot use skips the line with a reason; any other unusable value becomes a radio value with a
 * note in `changes`.
 */
#include "interchange/ChannelCsv.h"

#include "interchange/ChannelFieldTexts.h"
#include "values/Bands.h"
#include "values/ChannelChoices.h"
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"
#include "values/EchoedText.h"

#include <QHash>
#include <vector>

namespace zw7j {

// Header words in column order; the CsvColumn enum indexes both this array and CsvChannelFields.
const std::array<const char*, kCsvColumnCount> kCsvHeader{
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power", "Comment", "URCALL",
    "RPT1CALL", "RPT2CALL", "DVCODE"};

namespace {

// Written where the layout wants a tone or DCS code that the channel does not use.
const QString kUnusedTone = QStringLiteral("88.5");
const QString kUnusedDcsCode = QStringLiteral("023");
// Written in CrossMode on every line whose Tone is not Cross, so that column is never empty.
const QString kDefaultCrossMode = QStringLiteral("Tone->Tone");

QString SixDecimals(double mhz)
{
    return QString::number(mhz, 'f', 6);
}

// Case-insensitive, so "tsql", "Split" and "nfm" match as well as the exported spellings.
bool Same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The position of each entry of a choice list but the first ("Off"), found at once: imports look
// up four tones and codes per line.
class ListPositions {
public:
    explicit ListPositions(const QStringList& list)
    {
        // Walking down to 1 skips position 0 (Off); for a text listed twice, the later insert
        // wins, so the lowest position is kept.
        for (qsizetype i = list.size() - 1; i > 0; --i)
            m_positions.insert(list.at(i), static_cast<int>(i));
    }
    // Exact text match only; the callers normalise spacing and formatting before asking.
    std::optional<int> of(const QString& text) const
    {
        const auto found = m_positions.constFind(text);
        return found == m_positions.cend() ? std::nullopt : std::optional<int>(*found);
    }

private:
    QHash<QString, int> m_positions;
};

// The number a text of 1 to `maxDigits` ASCII digits below `base` (8 or 10) writes, or nothing.
std::optional<int> SmallNumber(QStringView text, int maxDigits, int base)
{
    // Rejecting more than `maxDigits` characters keeps the running value far from int overflow.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        const int digit = c.unicode() - u'0';
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<int> CtcssIndex(const QString& text)
{
    static const ListPositions positions(CtcssList());
    // A tone written as the list writes it ("88.5") needs no formatting.
    if (const std::optional<int> exact = positions.of(text))
        return exact;
    // Other spellings are parsed and re-formatted to one decimal, so "88.50" is looked up as
    // "88.5"; a text that is not a number gives nothing.
    const std::optional<double> value = ParseDecimalText(text);
    if (!value)
        return std::nullopt;
    return positions.of(QString::number(*value, 'f', 1));
}

// A DCS code, with or without its leading zeros ("23" as well as "023").
std::optional<int> DcsIndex(const QString& text)
{
    static const ListPositions positions(DcsList());
    const QStringView trimmed = QStringView(text).trimmed();
    if (!SmallNumber(trimmed, 3, 8))
        return std::nullopt;
    // SmallNumber with base 8 admits only the digits 0-7, as DCS codes are written. A three-digit
    // text with no surrounding spaces is looked up as given; any other is padded to three digits,
    // so " 23" and "23" both become "023".
    return trimmed.size() == 3 && trimmed.size() == text.size() ? positions.of(text)
                                                                : positions.of(trimmed.toString().rightJustified(3, QLatin1Char('0')));
}

// A tone or DCS code column: the list position it names. A column the tone mode does not use and
// that holds the layout's filler (88.5, 023) means Off. A column the mode uses that names
// nothing on the radio gives nothing: the caller turns the squelch off.
std::optional<int16_t> ReadToneOrDcsCode(const QString& text, bool isDcs, bool used, const char* what, QStringList& changes)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (used) {
            changes << QStringLiteral("%1 is empty: Off, and the squelch type with it").arg(QLatin1String(what));
            return std::nullopt;
        }
        return int16_t(0);
    }
    // Positions of the filler texts, computed once; they let a filler in an unused column read as
    // Off without a note.
    static const std::optional<int> unusedDcsCode = DcsIndex(kUnusedDcsCode);
    static const std::optional<int> unusedTone = CtcssIndex(kUnusedTone);
    const std::optional<int> index = isDcs ? DcsIndex(trimmed) : CtcssIndex(trimmed);
    // An unused column holding a listed code other than the filler keeps that code, though the
    // squelch type does not read it.
    if (!used && index == (isDcs ? unusedDcsCode : unusedTone))
        return int16_t(0);
    if (!index) {
        changes << QStringLiteral("%1 %2 is not in the radio's list: Off%3")
                       .arg(QLatin1String(what), Echoed(trimmed),
                           used ? QStringLiteral(", and the squelch type with it") : QString());
        // Only a used column returns nothing; ReadTones takes that as the signal to turn the
        // squelch type off.
        return used ? std::nullopt : std::optional<int16_t>(int16_t(0));
    }
    return static_cast<int16_t>(*index);
}

QString ToneOrDcsCodeText(const QStringList& list, int index, const QString& unused)
{
    // Position 0 (Off) and any position outside the list are written as the filler.
    return index > 0 && index < list.size() ? list.at(index) : unused;
}

// Which of the four tone columns the squelch type reads, and how the fields follow from them.
struct ToneMode {
    int16_t sqlType = SquelchOff;
    bool txTone = false, rxTone = false, txDcsCode = false, rxDcsCode = false;
    bool toneBothWays = false;     // the receive tone is also sent
    bool dcsCodeBothWays = false;  // the transmit DCS code is also expected
};

// An empty Tone column gives the default mode: squelch Off, no column read. CrossMode is looked at
// only when Tone is "Cross"; for example "Cross" with "Tone->Tone" reads both tone columns
// separately as TSQL, while plain "TSQL" reads cToneFreq alone and sends it too.
std::optional<ToneMode> ToneModeOf(const QString& tone, const QString& cross)
{
    if (tone.isEmpty())
        return ToneMode{};
    if (Same(tone, "Tone"))
        return ToneMode{SquelchTTone, true, false, false, false, false, false};
    if (Same(tone, "TSQL"))
        return ToneMode{SquelchTsql, false, true, false, false, true, false};
    if (Same(tone, "TSQL-R"))
        return ToneMode{SquelchRevTone, false, true, false, false, true, false};
    if (Same(tone, "DTCS"))
        return ToneMode{SquelchDcs, false, false, true, false, false, true};
    if (!Same(tone, "Cross"))
        return std::nullopt;
    if (Same(cross, "->Tone"))
        return ToneMode{SquelchRTone, false, true, false, false, false, false};
    if (Same(cross, "Tone->"))
        return ToneMode{SquelchTTone, true, false, false, false, false, false};
    if (Same(cross, "Tone->Tone"))
        return ToneMode{SquelchTsql, true, true, false, false, false, false};
    if (Same(cross, "DTCS->DTCS"))
        return ToneMode{SquelchDcs, false, false, true, true, false, false};
    return std::nullopt;
}

void ReadTones(const CsvChannelFields& f, ChannelRecord& row, QStringList& changes)
{
    const QString tone = f[CsvTone].trimmed();
    const QString cross = f[CsvCrossMode].trimmed();
    std::optional<ToneMode> mode = ToneModeOf(tone, cross);
    if (!mode) {
        const QString given = Same(tone, "Cross") ? QStringLiteral("Cross ") + cross : tone;
        changes << QStringLiteral("tone mode %1 has no squelch type on the radio: Off").arg(Echoed(given));
        mode = ToneMode{};
    }
    const std::optional<int16_t> txTone = ReadToneOrDcsCode(f[CsvRToneFreq], false, mode->txTone, "rToneFreq", changes);
    const std::optional<int16_t> rxTone = ReadToneOrDcsCode(f[CsvCToneFreq], false, mode->rxTone, "cToneFreq", changes);
    const std::optional<int16_t> txDcsCode = ReadToneOrDcsCode(f[CsvDtcsCode], true, mode->txDcsCode, "DtcsCode", changes);
    const std::optional<int16_t> rxDcsCode = ReadToneOrDcsCode(f[CsvRxDtcsCode], true, mode->rxDcsCode, "RxDtcsCode", changes);
    // A column that gave nothing stores Off (0) in its field; the squelch type below is cleared as
    // well.
    row.EnCTCSS = txTone.value_or(0);
    row.DeCTCSS = rxTone.value_or(0);
    row.EnCDCSS = txDcsCode.value_or(0);
    row.DeCDCSS = rxDcsCode.value_or(0);
    // The copy runs after all four reads, so for TSQL and DTCS the one column read fills both
    // fields and the other column is ignored.
    if (mode->toneBothWays)
        row.EnCTCSS = row.DeCTCSS;
    if (mode->dcsCodeBothWays)
        row.DeCDCSS = row.EnCDCSS;
    // A squelch type without its tone or DCS code would be half set: the radio would squelch on
    // nothing, and an export would write the layout's filler as if it were chosen.
    row.SQLType = txTone && rxTone && txDcsCode && rxDcsCode ? mode->sqlType : int16_t(SquelchOff);

    const QString polarity = f[CsvDtcsPolarity].trimmed();
    // Polarity is never stored; a value other than NN only adds a note.
    if (row.SQLType == SquelchDcs && !polarity.isEmpty() && !Same(polarity, "NN")) {
        changes << QStringLiteral("DtcsPolarity %1 is not on the radio (normal polarity only): NN")
                       .arg(Echoed(polarity));
    }
}

void WriteTones(const ChannelRecord& row, CsvChannelFields& f)
{
    // Every column is filled before the switch; the cases below only set Tone and, for Cross,
    // overwrite CrossMode.
    f[CsvRToneFreq] = ToneOrDcsCodeText(CtcssList(), row.EnCTCSS, kUnusedTone);
    f[CsvCToneFreq] = ToneOrDcsCodeText(CtcssList(), row.DeCTCSS, kUnusedTone);
    f[CsvDtcsCode] = ToneOrDcsCodeText(DcsList(), row.EnCDCSS, kUnusedDcsCode);
    f[CsvRxDtcsCode] = ToneOrDcsCodeText(DcsList(), row.DeCDCSS, kUnusedDcsCode);
    f[CsvDtcsPolarity] = QStringLiteral("NN");
    f[CsvCrossMode] = kDefaultCrossMode;
    const auto cross = [&](const char* crossMode) {
        f[CsvTone] = QStringLiteral("Cross");
        f[CsvCrossMode] = QLatin1String(crossMode);
    };
    switch (row.SQLType) {
    case SquelchRTone: cross("->Tone"); break;
    case SquelchTTone: f[CsvTone] = QStringLiteral("Tone"); break;
    // Equal tones are written as TSQL, unequal ones as Cross Tone->Tone; ToneModeOf maps both back
    // to SquelchTsql, so either reads back to the same fields.
    case SquelchTsql:
        if (row.EnCTCSS == row.DeCTCSS)
            f[CsvTone] = QStringLiteral("TSQL");
        else
            cross("Tone->Tone");
        break;
    case SquelchRevTone: f[CsvTone] = QStringLiteral("TSQL-R"); break;
    case SquelchDcs:
        if (row.EnCDCSS == row.DeCDCSS)
            f[CsvTone] = QStringLiteral("DTCS");
        else
            cross("DTCS->DTCS");
        break;
    default: break;     // Off, and PAGER, which the layout has no word for
    }
}

// "12.5 KHz" -> 12.5
std::optional<double> StepKhz(int step)
{
    // Built once: position 0 (Auto) stays empty, and each other entry holds the number before the
    // first space of its StepList text.
    static const std::vector<std::optional<double>> khz = [] {
        std::vector<std::optional<double>> sizes(static_cast<std::size_t>(StepList().size()));
        for (qsizetype i = 1; i < StepList().size(); ++i)
            sizes[static_cast<std::size_t>(i)] = ParseDecimalText(StepList().at(i).section(QLatin1Char(' '), 0, 0));
        return sizes;
    }();
    // Auto (0), negative and too-large positions all give nothing.
    if (step <= 0 || step >= static_cast<int>(khz.size()))
        return std::nullopt;
    return khz[static_cast<std::size_t>(step)];
}

int16_t ReadStep(const QString& text, QStringList& changes)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const std::optional<double> khz = ParseDecimalText(trimmed);
    // The parsed value must equal a step's size exactly; "12.50" matches 12.5. An unparsable text
    // skips the loop and falls through to Auto with a note.
    for (int step = 1; khz && step < StepList().size(); ++step) {
        if (StepKhz(step) == khz)
            return static_cast<int16_t>(step);
    }
    changes << QStringLiteral("step %1 kHz is not one of the radio's steps: Auto").arg(Echoed(trimmed));
    return 0;
}

// High, Mid, Low, or a power in watts as other tools write it ("5.0W").
int16_t ReadPower(const QString& text, QStringList& changes)
{
    const QString trimmed = text.trimmed();
    for (int16_t power : {PowerLow, PowerMid, PowerHigh}) {
        if (trimmed.compare(PowerWord(power), Qt::CaseInsensitive) == 0)
            return power;
    }
    // Only an empty column is taken as High silently; every other non-word text adds a note, even
    // one that maps to High.
    if (trimmed.isEmpty())
        return PowerHigh;
    QString number = trimmed;
    if (number.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        number.chop(1);
    const std::optional<double> watts = ParseDecimalText(number);
    // For example "5.0W" becomes 5.0 watts and High, "2W" Mid, "0.5" Low; a text that is no number
    // becomes High.
    const int16_t power = !watts ? PowerHigh : *watts < 1.0 ? PowerLow : *watts < 3.0 ? PowerMid : PowerHigh;
    changes << QStringLiteral("power %1 taken as %2").arg(Echoed(trimmed), PowerWord(power));
    return power;
}

int16_t ReadWidth(const QString& text, QStringList& changes)
{
    const QString mode = text.trimmed();
    // NFM is Narrow; empty, FM and WFM are Wide without a note; any other mode is Wide with a
    // note.
    if (Same(mode, "NFM"))
        return BandwidthNarrow;
    if (!mode.isEmpty() && !Same(mode, "FM") && !Same(mode, "WFM"))
        changes << QStringLiteral("mode %1 is not on the radio: Wide").arg(Echoed(mode));
    return BandwidthWide;
}

QString ReadName(const QString& text, QString& change)
{
    // Trimmed after the cut too: "Kanal 16" becomes "Kanal", not "Kanal ".
    const QString name = TrimFixedText(TrimFixedText(NameInRadioLetters(text)).left(kRadioNameLength));
    // Compared with the trimmed input, so surrounding spaces alone produce no note.
    if (name != TrimFixedText(text))
        change = QStringLiteral("name \"%1\" becomes \"%2\"").arg(Echoed(text), name);
    return name;
}

// A frequency of the line on the channel grid of its band, or why it cannot be one.
std::optional<double> ReadFrequency(const QString& text, const char* what, const BandLimits& limits,
    QString& skipReason, QStringList& changes)
{
    const std::optional<double> value = ParseDecimalText(text);
    if (!value) {
        skipReason = QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), Echoed(text));
        return std::nullopt;
    }
    const std::optional<int> band = BandIndexOf(*value, limits);
    if (!band) {
        skipReason = QStringLiteral("%1 %2 MHz lies in none of the radio's bands").arg(QLatin1String(what), Echoed(text.trimmed()));
        return std::nullopt;
    }
    const double snapped = SnapToGrid(*value, *band, limits);
    // The note appears only when snapping changes the value in ten-hertz units; a smaller float
    // difference is silent.
    if (ToTenHertzUnits(snapped) != ToTenHertzUnits(*value))
        changes << QStringLiteral("%1 %2 moved onto the channel grid: %3").arg(QLatin1String(what), Echoed(text.trimmed()), SixDecimals(snapped));
    return snapped;
}

} // namespace

std::optional<int> ChannelOfLocation(const QString& location)
{
    const QStringView trimmed = QStringView(location).trimmed();
    // A plain number of up to three digits must lie in 1..kLastMemoryChannel; four or more digits
    // fall through to the limit check and fail there because the first character is not L or U.
    if (const std::optional<int> channel = SmallNumber(trimmed, 3, 10))
        return *channel >= 1 && *channel <= kLastMemoryChannel ? channel : std::nullopt;
    // Only an upper-case L or U followed by one or two digits counts; the range is half the
    // channels past the last memory channel, since the L and U channels come in pairs.
    const bool limit = !trimmed.isEmpty() && (trimmed.front() == QLatin1Char('L') || trimmed.front() == QLatin1Char('U'));
    const int range = limit ? SmallNumber(trimmed.mid(1), 2, 10).value_or(0) : 0;
    if (range < 1 || range > (kLastBankChannel - kLastMemoryChannel) / 2)
        return std::nullopt;
    return ChannelFromLabel(trimmed.toString());
}

CsvChannelFields ChannelToCsv(const ChannelRecord& row, double freTx, const BandLimits& limits)
{
    CsvChannelFields f;
    f[CsvLocation] = ChannelLabel(row.ChNum);
    f[CsvName] = ShowName(row.Name);
    f[CsvFrequency] = SixDecimals(row.FreRx);
    // A transmit frequency that differs from receive is written as split, with the transmit
    // frequency in the Offset column instead of an offset.
    if (freTx != row.FreRx) {
        f[CsvDuplex] = QStringLiteral("split");
        f[CsvOffset] = SixDecimals(freTx);
    } else {
        f[CsvDuplex] = row.DUP == ShiftPlus ? QStringLiteral("+") : row.DUP == ShiftMinus ? QStringLiteral("-") : QString();
        f[CsvOffset] = SixDecimals(row.Offset);
    }
    WriteTones(row, f);
    // Any channel in the FM broadcast band is written WFM whatever its bandwidth; ReadWidth reads
    // WFM back as Wide.
    f[CsvMode] = BandIndexOf(row.FreRx, limits) == BandFm ? QStringLiteral("WFM")
        : row.WN == BandwidthNarrow                          ? QStringLiteral("NFM")
                                                             : QStringLiteral("FM");
    // Auto has no size of its own; the radio's smallest step stands in for it.
    f[CsvTStep] = QString::number(StepKhz(row.Step).value_or(*StepKhz(1)), 'f', 2);
    f[CsvSkip] = row.Scan == ScanSkip ? QStringLiteral("S") : QString();
    // A power outside Low..High is written as High.
    f[CsvPower] = PowerWord(row.Power >= PowerLow && row.Power <= PowerHigh ? row.Power : int16_t{PowerHigh});
    return f;
}

CsvChannelFields ExportedChannelFields(const ChannelRecord& row, double freTx, const BandLimits& limits, QStringList& losses)
{
    CsvChannelFields fields = ChannelToCsv(row, freTx, limits);
    // Comment carries the losses joined by "; ", e.g. "not carried: Step Auto reads back as …".
    losses = CsvLosses(row, freTx, limits);
    if (!losses.isEmpty())
        fields[CsvComment] = QStringLiteral("not carried: ") + losses.join(QStringLiteral("; "));
    return fields;
}

CsvChannelRead ChannelFromCsv(const CsvChannelFields& f, const ChannelRecord& base, const BandLimits& limits)
{
    CsvChannelRead result;
    // Starting from `base` keeps every field the layout does not set, such as the channel number.
    ChannelRecord row = base;
    row.InUse = 1;

    // The receive frequency is read first because DefaultOffset and AdjustOffset below depend on
    // its band; on failure `row` stays empty and only skipReason is set.
    const std::optional<double> rx = ReadFrequency(f[CsvFrequency], "frequency", limits, result.skipReason, result.changes);
    if (!rx)
        return result;
    row.FreRx = *rx;
    result.FreTx = *rx;

    const QString duplex = f[CsvDuplex].trimmed();
    const QString offsetText = f[CsvOffset].trimmed();
    // In split mode the offset and shift are not in the line; the shift becomes simplex and the
    // offset the band's default, so the record stays complete.
    if (Same(duplex, "split")) {
        const std::optional<double> tx = ReadFrequency(offsetText, "transmit frequency", limits, result.skipReason, result.changes);
        if (!tx)
            return result;
        result.FreTx = *tx;
        row.OffsetMode = OffsetModeSplit;
        row.DUP = ShiftSimplex;
        row.Offset = DefaultOffset(row.FreRx, limits);
    } else {
        std::optional<int16_t> dup;
        if (duplex.isEmpty()) {
            dup = ShiftSimplex;
        } else if (duplex == QLatin1String("+")) {
            dup = ShiftPlus;
        } else if (duplex == QLatin1String("-")) {
            dup = ShiftMinus;
        } else if (Same(duplex, "off")) {
            dup = ShiftSimplex;
            result.changes << QStringLiteral("duplex off (transmit inhibited) becomes Simplex");
        }
        // An empty Offset column means 0.0; a non-empty one that does not parse skips the line, as
        // does an unknown duplex.
        const std::optional<double> offset = offsetText.isEmpty() ? 0.0 : ParseDecimalText(offsetText);
        if (!dup || !offset) {
            result.skipReason = !dup ? QStringLiteral("duplex \"%1\" is not understood").arg(Echoed(duplex))
                                     : QStringLiteral("offset \"%1\" is not a number").arg(Echoed(offsetText));
            return result;
        }
        row.OffsetMode = OffsetModeShift;
        row.DUP = *dup;
        // The offset is capped at kMaxOffset before AdjustOffset; any resulting difference in
        // ten-hertz units gets a note.
        row.Offset = AdjustOffset(std::min(*offset, kMaxOffset), row.DUP, row.FreRx, limits);
        if (ToTenHertzUnits(row.Offset) != ToTenHertzUnits(*offset))
            result.changes << QStringLiteral("offset %1 becomes %2").arg(Echoed(offsetText), SixDecimals(row.Offset));
    }

    ReadTones(f, row, result.changes);
    row.WN = ReadWidth(f[CsvMode], result.changes);
    row.Step = ReadStep(f[CsvTStep], result.changes);
    const QString skip = f[CsvSkip].trimmed();
    // Only "S" (any case) means skip; any other non-empty value is scanned with a note.
    row.Scan = Same(skip, "S") ? ScanSkip : ScanInclude;
    if (!skip.isEmpty() && row.Scan == ScanInclude)
        result.changes << QStringLiteral("skip %1 is not on the radio: scanned").arg(Echoed(skip));
    row.Power = ReadPower(f[CsvPower], result.changes);
    // The name note goes into nameChange, not `changes`, so callers can report it apart.
    row.Name = StoreName(ReadName(f[CsvName], result.nameChange));
    result.row = row;
    return result;
}

QStringList CsvLosses(const ChannelRecord& row, double freTx, const BandLimits& limits)
{
    // The back-read's changes are discarded; only field texts that differ after the round trip
    // count. For example Step Auto is written as the smallest step's size, read back as step 1,
    // and its text differs.
    const CsvChannelRead back = ChannelFromCsv(ChannelToCsv(row, freTx, limits), row, limits);
    if (!back.row)
        return {QStringLiteral("the channel cannot be read back: ") + back.skipReason};
    QStringList losses;
    // Each field text is compared, including the transmit frequency from the read's FreTx.
    for (const ChannelFieldText& field : kChannelFieldTexts) {
        const QString before = field.text(row, freTx);
        const QString after = field.text(*back.row, back.FreTx);
        if (before != after)
            losses << QStringLiteral("%1 %2 reads back as %3").arg(QLatin1String(field.name), before, after);
    }
    return losses;
}

} // namespace zw7j
