/*
 * Converts copied channel rows to and from the clipboard: a fixed binary form for the program's
 * own pastes, CSV and tab text for other programs, and pasted text read back as a channel list.
 * EncodeCopiedRows writes a header and then one fixed-size record per row. DecodeCopiedRows checks
 * the header, count, size, field ranges and ascending order, and refuses the whole buffer when any
 * check fails. Text goes through the CSV importer. Binary rows go through CheckedCopiedRows, which
 * applies the band, offset and name rules row by row and reports each skip and change.
 */
#include "interchange/ChannelClipboardForms.h"

#include "interchange/ChannelCsv.h"
#include "interchange/Csv.h"
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"
#include "values/EchoedText.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zw7j {

namespace {

// The program's own clipboard form; every number little-endian, doubles as IEEE 754 bits:
//
//   offset  size       what
//   0       8          magic "ZW7JROWS"
//   8       2          format version, 1
//   10      2          row count n, 1-220
//   12      74 * n     the rows, ascending by channel number:
//
//   row +0   2   channel number copied from, 1-220
//       +2   1   in use: 1, or 0 for an empty row (whose other bytes are not read)
//       +3   1   carries banks: 1, or 0 when the target keeps its own
//       +4   2   banks holding the channel: bit b - 1 for bank b
//       +6   2   Scan
//       +8   8   FreRx (MHz)
//       +16  8   Offset (MHz)
//       +24  8   FreTx (MHz)
//       +32  20  Power, EnCTCSS, DeCTCSS, EnCDCSS, DeCDCSS, OffsetMode, DUP, WN, Step, SQLType
//       +52  8   Name: 8 Latin-1 characters, as the data file holds them
//       +60  14  the 7 reserved words
constexpr char kMagic[] = "ZW7JROWS";
// Subtracting one drops the literal's terminating zero, so 8 bytes are written and compared.
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr quint16 kVersion = 1;
constexpr qsizetype kVersionAt = 8;
constexpr qsizetype kCountAt = 10;
constexpr qsizetype kRowsAt = 12;

constexpr qsizetype kRowChNum = 0;
constexpr qsizetype kRowInUse = 2;
constexpr qsizetype kRowHasBanks = 3;
constexpr qsizetype kRowBanks = 4;
constexpr qsizetype kRowScan = 6;
constexpr qsizetype kRowFreRx = 8;
constexpr qsizetype kRowOffset = 16;
constexpr qsizetype kRowFreTx = 24;
constexpr qsizetype kRowChoices = 32;
constexpr qsizetype kRowName = 52;
constexpr qsizetype kRowReserved = 60;
// With 7 reserved words this gives 60 + 14 = 74 bytes, the row size in the layout.
constexpr qsizetype kRowSize = kRowReserved + 2 * kReservedChannelWords;

// This is a mask of the low kBankCount bits; any bit set above it makes a decoded row invalid.
constexpr quint16 kAllBanks = (1u << kBankCount) - 1;

// The choice fields from Power on, in the order the row holds them, with the size of each list.
struct ChoiceField {
    int16_t ChannelRecord::*field;
    // The list size is fetched each time a row is checked; for enum-based fields it is the last
    // value plus one.
    qsizetype (*listSize)();
};
// The order of this table is the order of the ten words at +32, so reordering it changes the
// format.
const std::array<ChoiceField, 10> kChoiceFields{{
    {&ChannelRecord::Power, [] { return qsizetype(PowerHigh + 1); }},
    {&ChannelRecord::EnCTCSS, [] { return CtcssList().size(); }},
    {&ChannelRecord::DeCTCSS, [] { return CtcssList().size(); }},
    {&ChannelRecord::EnCDCSS, [] { return DcsList().size(); }},
    {&ChannelRecord::DeCDCSS, [] { return DcsList().size(); }},
    {&ChannelRecord::OffsetMode, [] { return qsizetype(OffsetModeSplit + 1); }},
    {&ChannelRecord::DUP, [] { return qsizetype(ShiftSimplex + 1); }},
    {&ChannelRecord::WN, [] { return qsizetype(BandwidthNarrow + 1); }},
    {&ChannelRecord::Step, [] { return StepList().size(); }},
    {&ChannelRecord::SQLType, [] { return qsizetype(SquelchPager + 1); }},
}};

void PutWord(char* at, quint16 value)
{
    qToLittleEndian(value, at);
}

void PutDouble(char* at, double value)
{
    // The double's bits are moved into an integer with memcpy so they can be written as one
    // little-endian 64-bit word.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

quint16 Word(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

double Double(const char* at)
{
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void EncodeRow(const CopiedRow& row, char* out)
{
    PutWord(out + kRowChNum, static_cast<quint16>(row.chNum));
    out[kRowInUse] = row.inUse ? 1 : 0;
    // An empty row writes only its number and flag; its other bytes stay as the zeros the buffer
    // was made with.
    if (!row.inUse)
        return;
    // Without banks, both the flag and the mask stay 0, the only pairing DecodeRow accepts for
    // flag 0. Banks 1 and 3 held give bits 0 and 2, a mask of 5.
    out[kRowHasBanks] = row.banks ? 1 : 0;
    quint16 banks = 0;
    for (int bank = 0; row.banks && bank < kBankCount; ++bank)
        banks |= (*row.banks)[bank] ? quint16(1u << bank) : quint16(0);
    PutWord(out + kRowBanks, banks);
    const ChannelRecord& record = row.record;
    PutWord(out + kRowScan, static_cast<quint16>(record.Scan));
    PutDouble(out + kRowFreRx, record.FreRx);
    PutDouble(out + kRowOffset, record.Offset);
    PutDouble(out + kRowFreTx, row.FreTx);
    for (std::size_t i = 0; i < kChoiceFields.size(); ++i)
        PutWord(out + kRowChoices + 2 * i, static_cast<quint16>(record.*kChoiceFields[i].field));
    // The name is padded to kNameWidth first, so exactly that many Latin-1 bytes exist to copy.
    const QByteArray name = PadFixedText(record.Name, kNameWidth).toLatin1();
    std::memcpy(out + kRowName, name.constData(), kNameWidth);
    for (int i = 0; i < kReservedChannelWords; ++i)
        PutWord(out + kRowReserved + 2 * i, static_cast<quint16>(record.Reserved[i]));
}

bool InList(int16_t value, qsizetype size)
{
    // Valid indexes run from 0 to size - 1; a word of 32768 or more reads as negative and fails
    // here.
    return value >= 0 && value < size;
}

// The row at `in`, or nothing when a field is out of its range.
std::optional<CopiedRow> DecodeRow(const char* in)
{
    CopiedRow row;
    row.chNum = Word(in + kRowChNum);
    const auto flag = static_cast<uint8_t>(in[kRowInUse]);
    // The channel number may go up to kLastBankChannel, and the in-use flag must be exactly 0 or
    // 1.
    if (row.chNum < 1 || row.chNum > kLastBankChannel || flag > 1)
        return std::nullopt;
    row.inUse = flag == 1;
    if (!row.inUse)
        return row;

    const auto hasBanks = static_cast<uint8_t>(in[kRowHasBanks]);
    const quint16 banks = Word(in + kRowBanks);
    // This refuses a flag other than 0 or 1, any bit outside the banks, and a mask set while the
    // flag says the target keeps its own banks.
    if (hasBanks > 1 || (banks & ~kAllBanks) != 0 || (hasBanks == 0 && banks != 0))
        return std::nullopt;
    // With flag 0, row.banks stays empty, so a paste leaves the target's memberships as they are.
    if (hasBanks == 1) {
        std::array<bool, kBankCount> held{};
        for (int bank = 0; bank < kBankCount; ++bank)
            held[bank] = (banks >> bank) & 1u;
        row.banks = held;
    }

    ChannelRecord& record = row.record;
    record.ChNum = static_cast<int16_t>(row.chNum);
    record.InUse = 1;
    record.Scan = static_cast<int16_t>(Word(in + kRowScan));
    record.FreRx = Double(in + kRowFreRx);
    record.Offset = Double(in + kRowOffset);
    row.FreTx = Double(in + kRowFreTx);
    // Non-finite frequencies are refused here, so the later band checks never see NaN or infinity.
    if (!InList(record.Scan, ScanInclude + 1) || !std::isfinite(record.FreRx) || !std::isfinite(record.Offset)
        || !std::isfinite(row.FreTx))
        return std::nullopt;
    for (std::size_t i = 0; i < kChoiceFields.size(); ++i) {
        const auto value = static_cast<int16_t>(Word(in + kRowChoices + 2 * i));
        if (!InList(value, kChoiceFields[i].listSize()))
            return std::nullopt;
        record.*kChoiceFields[i].field = value;
    }
    // The name keeps its padding, exactly as the 8 bytes held it.
    record.Name = QString::fromLatin1(in + kRowName, kNameWidth);
    for (int i = 0; i < kReservedChannelWords; ++i)
        record.Reserved[i] = static_cast<int16_t>(Word(in + kRowReserved + 2 * i));
    return row;
}

QString RowsText(const CopiedRows& rows, const BandLimits& limits, QChar separator)
{
    QString text = CsvHeaderLine(separator);
    for (const CopiedRow& row : rows) {
        if (!row.inUse)
            continue;
        ChannelRecord record = row.record;
        // ChNum is set from the row, so the line shows the number the row was copied from.
        record.ChNum = static_cast<int16_t>(row.chNum);
        QStringList losses;
        const CsvChannelFields fields = ExportedChannelFields(record, row.FreTx, limits, losses);
        text += CsvLine(QStringList(fields.begin(), fields.end()), separator);
    }
    return text;
}

QString Megahertz(double mhz)
{
    // This gives twelve significant digits without trailing zeros: 145.5 prints as "145.5".
    return QString::number(mhz, 'g', 12);
}

// A frequency of a copied row on its band's channel grid, or nothing when it lies in no band.
std::optional<double> RuledFrequency(double mhz, const char* what, const BandLimits& limits, QString& skipReason,
    QStringList& changes)
{
    const std::optional<int> band = BandIndexOf(mhz, limits);
    if (!band) {
        skipReason = QStringLiteral("%1 %2 MHz lies in none of the radio's bands").arg(QLatin1String(what), Megahertz(mhz));
        return std::nullopt;
    }
    const double snapped = SnapToGrid(mhz, *band, limits);
    // A value that matches its snapped value in 10 Hz units is kept as given, so float noise is
    // not reported as a move.
    if (ToTenHertzUnits(snapped) == ToTenHertzUnits(mhz))
        return mhz;
    changes << QStringLiteral("%1 %2 moved onto the channel grid: %3")
                   .arg(QLatin1String(what), Megahertz(mhz), QString::number(snapped, 'f', 6));
    return snapped;
}

// What the rules of typed and imported values make of a copied row in use: the row, or why it
// is skipped; and each value changed on the way.
struct RuledRow {
    std::optional<CopiedRow> row;
    QString skipReason;
    QStringList changes;
};

RuledRow RuledCopiedRow(const CopiedRow& copied, const BandLimits& limits)
{
    RuledRow ruled;
    CopiedRow row = copied;
    ChannelRecord& record = row.record;
    const std::optional<double> rx = RuledFrequency(record.FreRx, "frequency", limits, ruled.skipReason, ruled.changes);
    if (!rx)
        return ruled;
    record.FreRx = *rx;
    // A channel that is not split stays so: its transmit frequency follows the receive frequency.
    if (copied.FreTx == copied.record.FreRx) {
        row.FreTx = *rx;
    } else {
        const std::optional<double> tx =
            RuledFrequency(copied.FreTx, "transmit frequency", limits, ruled.skipReason, ruled.changes);
        if (!tx)
            return ruled;
        row.FreTx = *tx;
    }

    if (record.Offset < 0.0) {
        ruled.skipReason = QStringLiteral("offset %1 MHz is negative").arg(Megahertz(record.Offset));
        return ruled;
    }
    // The offset is clamped to kMaxOffset before adjusting; a change is reported when it was
    // clamped or when the result differs in 10 Hz units.
    const double offset = AdjustOffset(std::min(record.Offset, kMaxOffset), record.DUP, record.FreRx, limits);
    if (record.Offset > kMaxOffset || ToTenHertzUnits(offset) != ToTenHertzUnits(record.Offset)) {
        ruled.changes << QStringLiteral("offset %1 becomes %2").arg(Megahertz(record.Offset), QString::number(offset, 'f', 6));
        record.Offset = offset;
    }

    const QString name = ShowName(record.Name);
    QString kept;
    // Only characters IsNameChar accepts are kept; a name with one refused character loses it and
    // the change is reported.
    std::copy_if(name.begin(), name.end(), std::back_inserter(kept), [](QChar c) { return IsNameChar(c); });
    if (kept != name) {
        ruled.changes << QStringLiteral("name \"%1\" becomes \"%2\"").arg(Echoed(name), TrimFixedText(kept));
        record.Name = StoreName(kept);
    }
    ruled.row = row;
    return ruled;
}

bool LargerThanImportCap(const QString& text)
{
    // A UTF-16 unit is at least one byte of UTF-8 and at most three.
    if (text.size() > kLargestCsvFile)
        return true;
    // Only when three bytes per unit could pass the cap is the UTF-8 size worth computing; at or
    // below a third of the cap, the text cannot exceed it.
    return text.size() * 3 > kLargestCsvFile && text.toUtf8().size() > kLargestCsvFile;
}

} // namespace

QByteArray EncodeCopiedRows(const CopiedRows& rows)
{
    // The size is 12 bytes plus 74 per row: 3 rows give 234 bytes, all zero to start with.
    QByteArray bytes(kRowsAt + kRowSize * static_cast<qsizetype>(rows.size()), '\0');
    std::memcpy(bytes.data(), kMagic, kMagicSize);
    PutWord(bytes.data() + kVersionAt, kVersion);
    PutWord(bytes.data() + kCountAt, static_cast<quint16>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EncodeRow(rows[i], bytes.data() + kRowsAt + kRowSize * static_cast<qsizetype>(i));
    return bytes;
}

std::optional<CopiedRows> DecodeCopiedRows(const QByteArray& bytes)
{
    if (bytes.size() < kRowsAt || std::memcmp(bytes.constData(), kMagic, kMagicSize) != 0
        || Word(bytes.constData() + kVersionAt) != kVersion)
        return std::nullopt;
    const qsizetype count = Word(bytes.constData() + kCountAt);
    // The size must match the count exactly, so a truncated or padded buffer is refused.
    if (count < 1 || count > kLastBankChannel || bytes.size() != kRowsAt + kRowSize * count)
        return std::nullopt;
    CopiedRows rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        std::optional<CopiedRow> row = DecodeRow(bytes.constData() + kRowsAt + kRowSize * i);
        // Channel numbers must strictly rise, which also refuses duplicates; one bad row refuses
        // the whole buffer.
        if (!row || (!rows.empty() && row->chNum <= rows.back().chNum))
            return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

QString CopiedRowsCsv(const CopiedRows& rows, const BandLimits& limits)
{
    return RowsText(rows, limits, QLatin1Char(','));
}

QString CopiedRowsTabText(const CopiedRows& rows, const BandLimits& limits)
{
    return RowsText(rows, limits, QLatin1Char('\t'));
}

PastedText ChannelsFromPastedText(const QString& clipboardText, const DataCopy& base, const BandLimits& limits)
{
    PastedText pasted;
    // Some programs put the byte-order mark of a saved file on the clipboard too.
    const QString text = clipboardText.startsWith(QChar(0xFEFF)) ? clipboardText.mid(1) : clipboardText;
    if (LargerThanImportCap(text)) {
        // The cap is shown in whole mebibytes.
        pasted.error = ClipboardText::TooLarge.arg(kLargestCsvFile / (1024 * 1024));
        return pasted;
    }
    const QStringView firstLine = QStringView(text).left(text.indexOf(QLatin1Char('\n')));
    CsvTextLayout layout;
    // A tab on the first line switches to tab-separated reading with decimal commas accepted.
    if (firstLine.contains(QLatin1Char('\t'))) {
        layout.separator = QLatin1Char('\t');
        layout.decimalComma = true;
    }
    CsvRecordReader reader(text, layout.separator);
    const std::optional<CsvRecord> first = reader.next();
    // The first record counts as a header when its first field, trimmed, matches the location
    // column's heading, ignoring case.
    layout.headerLine = first && !first->fields.isEmpty()
        && first->fields.front().trimmed().compare(QLatin1String(kCsvHeader[CsvLocation]), Qt::CaseInsensitive) == 0;

    pasted.import = ChannelsFromCsv(text, base, limits, layout);
    // Any import error is reported as "not a channel list" rather than with the importer's own
    // message.
    if (pasted.import.error) {
        pasted.error = ClipboardText::NotAChannelList;
        return pasted;
    }
    for (const CsvChannel& channel : pasted.import.channels) {
        CopiedRow row;
        row.chNum = channel.row.ChNum;
        row.inUse = true;
        row.record = channel.row;
        row.FreTx = channel.FreTx;
        pasted.rows.push_back(row);
    }
    // imported is set to the number of rows built, one per channel the importer returned.
    pasted.import.imported = static_cast<int>(pasted.rows.size());
    return pasted;
}

PastedText CheckedCopiedRows(const CopiedRows& rows, const BandLimits& limits)
{
    PastedText checked;
    CsvImport& report = checked.import;
    QString firstSkip;
    for (const CopiedRow& copied : rows) {
        // Empty rows pass through unchecked and are not counted as imported.
        if (!copied.inUse) {
            checked.rows.push_back(copied);
            continue;
        }
        const RuledRow ruled = RuledCopiedRow(copied, limits);
        const QString channel = QStringLiteral("channel ") + ChannelLabel(copied.chNum);
        if (!ruled.row) {
            report.report << channel + QStringLiteral(": skipped: ") + ruled.skipReason;
            ++report.skipped;
            if (firstSkip.isEmpty())
                firstSkip = channel + QStringLiteral(": ") + ruled.skipReason;
            continue;
        }
        for (const QString& change : ruled.changes)
            report.report << channel + QStringLiteral(": ") + change;
        report.changedValues += static_cast<int>(ruled.changes.size());
        checked.rows.push_back(*ruled.row);
        ++report.imported;
    }
    // When no row remains, the error names the first skip and the report is cleared; empty rows
    // count as remaining.
    if (checked.rows.empty()) {
        checked.error = ClipboardText::NoChannelTheRadioTakes.arg(firstSkip);
        checked.import = CsvImport();
    }
    return checked;
}

} // namespace zw7j
