/*
 * Applies single-channel edits to the working copy: setting one field together with the fields
 * that depend on it, creating a channel with defaults, and deleting one with its bank and scan
 * side effects. SetChannelField edits local copies of the record and the transmit frequency and
 * writes both back at the end. StoreRxText and StoreTxText choose between editing, creating and
 * deleting, depending on whether the row exists and whether the typed text parses. Callers that
 * delete several channels check RetainRuleRefusesDelete once and then call RemoveChannel directly.
 */
#include "core/ChannelFieldRules.h"

#include "core/BankOps.h"
#include "core/FrequencyEntry.h"
#include "core/TransmitFrequency.h"
#include "core/Prompter.h"
#include "values/ChannelName.h"

namespace zw7j {

namespace {

// VfoScan 5 + p - 1 scans PMS pair p; 0 is "Band".
constexpr int16_t kVfoScanFirstPms = 5;
constexpr int16_t kVfoScanBand = 0;

// Defaults of a channel made on an empty row.
constexpr int16_t kDefaultScan = ScanInclude;
constexpr double kDefaultOffset = 1.6;
constexpr int16_t kDefaultPower = PowerHigh;
constexpr int16_t kDefaultTone = 13;    // "100.0"
constexpr int16_t kDefaultCode = 1;     // "023"

// Casts a list index to the stored 16-bit field with no range check, so the caller must pass a
// position the list has.
int16_t ListPosition(int index)
{
    return static_cast<int16_t>(index);
}

// kMaxChannels bounds the rows array; the append paths check it so that rows[RowCount()] stays in
// range.
bool HasRoomForRow(const DataCopy& copy)
{
    return copy.RowCount() < kMaxChannels;
}

} // namespace

bool SetChannelField(const ChannelEditContext& edit, int chNum, int fieldId, const FieldValue& value)
{
    const int slot = edit.copy.FindRow(chNum);
    if (slot < 0) {
        edit.prompter.message(ChannelEditText::NoFindData);
        return false;
    }
    // The edit works on copies, so dependent fields are computed from the values before the edit
    // and written together; any edit marks the channel in use.
    ChannelRecord row = edit.copy.rows[slot];
    double freTx = edit.copy.FreTx[slot];
    row.InUse = 1;
    const auto parse = [&](const QString& text) {
        return ParseFrequency(text, true, chNum, edit.limits, edit.prompter, edit.texts);
    };
    switch (fieldId) {
    case FieldFreRx: {
        // A channel that is not split keeps transmitting relative to its receive frequency, so
        // its FreTx moves along; a split channel keeps its own transmit frequency.
        const bool split = !TxEqualsRx(edit.copy, chNum, row.FreRx, freTx);
        // split was taken before this line, because afterwards FreRx would no longer match FreTx
        // even on a channel that is not split.
        row.FreRx = parse(value.text);
        // The shift is limited again against the new receive frequency, with DUP unchanged.
        row.Offset = AdjustOffset(row.Offset, row.DUP, row.FreRx, edit.limits);
        if (!split)
            freTx = row.FreRx;
        break;
    }
    case FieldFreTx:
        freTx = parse(value.text);
        break;
    case FieldOffset:
        row.Offset = AdjustOffset(ParseOffset(value.text), row.DUP, row.FreRx, edit.limits);
        break;
    case FieldOffsetMode:
        row.OffsetMode = ListPosition(value.index);
        // Split mode forces simplex; the DUP case handles the opposite direction.
        if (row.OffsetMode == OffsetModeSplit)
            row.DUP = ShiftSimplex;
        break;
    case FieldDup:
        row.DUP = ListPosition(value.index);
        row.Offset = AdjustOffset(row.Offset, row.DUP, row.FreRx, edit.limits);
        // The DUP positions before ShiftSimplex force shift mode.
        if (row.DUP < ShiftSimplex)
            row.OffsetMode = OffsetModeShift;
        break;
    case FieldDeCtcss: row.DeCTCSS = ListPosition(value.index); break;
    case FieldEnCtcss: row.EnCTCSS = ListPosition(value.index); break;
    case FieldDeDcs: row.DeCDCSS = ListPosition(value.index); break;
    case FieldEnDcs: row.EnCDCSS = ListPosition(value.index); break;
    case FieldName: row.Name = StoreName(NameInRadioLetters(value.text)); break;
    case FieldPower: row.Power = ListPosition(value.index); break;
    case FieldScan: row.Scan = ListPosition(value.index); break;
    case FieldWn: row.WN = ListPosition(value.index); break;
    case FieldStep: row.Step = ListPosition(value.index); break;
    case FieldSqlType: row.SQLType = ListPosition(value.index); break;
    // An unknown field id still rewrites the row with InUse set to 1 and returns true.
    default: break;
    }
    edit.copy.rows[slot] = row;
    edit.copy.FreTx[slot] = freTx;
    return true;
}

void AppendDefaultChannel(DataCopy& copy, const BandLimits& limits, int chNum)
{
    if (!HasRoomForRow(copy))
        return;
    const int slot = copy.RowCount();
    // Both frequencies start at the middle of the UHF limits; e.g. limits 400 and 480 give 440.
    const double middle = (limits.BandLow[BandUhf] + limits.BandHigh[BandUhf]) / 2;
    ChannelRecord& row = copy.rows[slot];
    row.ChNum = static_cast<int16_t>(chNum);
    row.InUse = 1;
    row.Scan = kDefaultScan;
    row.FreRx = middle;
    row.Offset = kDefaultOffset;
    row.Power = kDefaultPower;
    row.EnCTCSS = row.DeCTCSS = kDefaultTone;
    row.EnCDCSS = row.DeCDCSS = kDefaultCode;
    row.OffsetMode = OffsetModeSplit;
    row.DUP = ShiftSimplex;
    row.WN = BandwidthWide;
    row.Step = 0;
    row.SQLType = SquelchOff;
    row.Name = QString(kNameWidth, QLatin1Char(' '));
    copy.FreTx[slot] = middle;
    // The row counts only once the header count covers it; CreateChannelFromRx relies on it being
    // the last slot.
    copy.header.RowCount = static_cast<int16_t>(slot + 1);
}

void CreateChannelFromRx(const ChannelEditContext& edit, int chNum, const QString& text)
{
    // The check is repeated because AppendDefaultChannel returns silently, and RowCount() - 1
    // below would then point at an existing row, which would be overwritten.
    if (!HasRoomForRow(edit.copy))
        return;
    AppendDefaultChannel(edit.copy, edit.limits, chNum);
    const int slot = edit.copy.RowCount() - 1;
    ChannelRecord& row = edit.copy.rows[slot];
    row.FreRx = ParseFrequency(text, true, chNum, edit.limits, edit.prompter, edit.texts);
    edit.copy.FreTx[slot] = row.FreRx;
    // The shift starts from DefaultOffset for the new frequency and is then limited by
    // AdjustOffset.
    row.Offset = AdjustOffset(DefaultOffset(row.FreRx, edit.limits), row.DUP, row.FreRx, edit.limits);
}

bool DeleteChannel(const ChannelEditContext& edit, int chNum)
{
    if (RetainRuleRefusesDelete(edit.copy, chNum)) {
        edit.prompter.message(ChannelEditText::RetainOneChannel);
        return false;
    }
    RemoveChannel(edit.copy, chNum);
    return true;
}

bool RetainRuleRefusesDelete(const DataCopy& copy, int chNum)
{
    // Rows above kLastMemoryChannel are never refused. On a memory row, with one channel left,
    // deleting that channel or an empty row is refused alike.
    return chNum <= kLastMemoryChannel && copy.CountMemoryChannels() <= 1;
}

void RemoveChannel(DataCopy& copy, int chNum)
{
    // Bank membership exists only up to kLastBankChannel, so higher rows skip it.
    if (chNum <= kLastBankChannel)
        RemoveFromBanks(copy.header.Banks, chNum);
    int16_t& vfoScan = copy.header.Options.VfoScan;
    // PMS limits come in pairs from kFirstLimitChannel, so integer division maps both limits of a
    // pair to one VfoScan value; e.g. offsets 2 and 3 give 6, pair 2.
    if (chNum >= kFirstLimitChannel && chNum <= kLastBankChannel
        && vfoScan == kVfoScanFirstPms + (chNum - kFirstLimitChannel) / 2)
        vfoScan = kVfoScanBand;
    copy.RemoveRow(chNum);
}

void StoreRxText(const ChannelEditContext& edit, int chNum, const QString& text)
{
    const bool hasChannel = edit.copy.RowExists(chNum);
    // A parsable number sets the frequency or creates the channel; any other text, empty included,
    // is a request to clear the row.
    if (ParseDecimalText(text)) {
        if (hasChannel)
            SetChannelField(edit, chNum, FieldFreRx, FieldValue::Text(text));
        else
            CreateChannelFromRx(edit, chNum, text);
        return;
    }
    // Clearing the receive frequency deletes the channel; the special channels cannot be emptied.
    if (!hasChannel || chNum > kLastBankChannel)
        return;
    // Channel 1 gets its own message before the retain rule is reached.
    if (chNum == 1)
        edit.prompter.message(ChannelEditText::RetainChannelOne);
    else
        DeleteChannel(edit, chNum);
}

void StoreTxText(const ChannelEditContext& edit, int chNum, const QString& text)
{
    // An empty row goes through CreateChannelFromRx, so the typed text becomes the receive
    // frequency and the transmit frequency equals it.
    if (edit.copy.RowExists(chNum))
        SetChannelField(edit, chNum, FieldFreTx, FieldValue::Text(text));
    else
        CreateChannelFromRx(edit, chNum, text);
}

} // namespace zw7j
