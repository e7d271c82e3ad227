/*
 * Applies one set of field values and bank memberships to many channels of a DataCopy, and reports
 * per channel what could not be stored as asked. Field values are judged once, then stored through
 * SetChannelField with a prompter that stays silent. Each stored field is afterwards compared with
 * what the channel finally holds. Greyed cells are skipped and values a field cannot take are
 * refused. The report also says whether any row, transmit frequency or bank changed.
 */
#include "core/BulkChange.h"

#include "core/BankOps.h"
#include "core/GreyedCells.h"
#include "core/ManyChannelSet.h"
#include "core/Prompter.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

#include <algorithm>
#include <cmath>

namespace zw7j {

namespace {

// Stays quiet: a change of many channels lists what it could not store as asked instead of
// warning once per channel.
class QuietPrompter final : public Prompter {
public:
    // Every question is answered Ok and every file dialog cancelled, so the channel edits run
    // without stopping for the user.
    Answer ask(const QString&, Icon, Buttons) override { return Answer::Ok; }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

int16_t ChannelRecord::*ListMember(int code)
{
    // Maps a field code to the record member holding its list position. Typed fields and unknown
    // codes give nullptr.
    switch (code) {
    case FieldOffsetMode: return &ChannelRecord::OffsetMode;
    case FieldDup: return &ChannelRecord::DUP;
    case FieldDeCtcss: return &ChannelRecord::DeCTCSS;
    case FieldEnCtcss: return &ChannelRecord::EnCTCSS;
    case FieldDeDcs: return &ChannelRecord::DeCDCSS;
    case FieldEnDcs: return &ChannelRecord::EnCDCSS;
    case FieldPower: return &ChannelRecord::Power;
    case FieldScan: return &ChannelRecord::Scan;
    case FieldWn: return &ChannelRecord::WN;
    case FieldStep: return &ChannelRecord::Step;
    case FieldSqlType: return &ChannelRecord::SQLType;
    default: return nullptr;
    }
}

bool IsTypedField(int code)
{
    return code == FieldFreTx || code == FieldOffset || code == FieldName;
}

// Frequencies are compared on the 10 Hz grid the radio stores.
bool SameOnGrid(double a, double b)
{
    // One MHz is 100000 steps of 10 Hz, so 145.000004 and 145.0 both round to 14500000 and count
    // as equal.
    constexpr double kUnitsPerMhz = 100000.0;
    return std::llround(a * kUnitsPerMhz) == std::llround(b * kUnitsPerMhz);
}

bool IsNameText(const QString& text)
{
    const QString name = TrimFixedText(text);
    return name.size() <= kRadioNameLength
        && std::all_of(name.begin(), name.end(), [](QChar c) { return IsNameChar(c); });
}

bool StoredAsAsked(const ChannelRecord& row, double freTx, const BulkFieldValue& field)
{
    switch (field.code) {
    // ParseDecimalText is dereferenced without a check because only fields that BulkFieldTakes
    // accepted reach here.
    case FieldFreTx: return SameOnGrid(freTx, *ParseDecimalText(field.value.text));
    case FieldOffset: return SameOnGrid(row.Offset, *ParseDecimalText(field.value.text));
    case FieldName: return ShowName(row.Name) == TrimFixedText(field.value.text);
    default: return row.*ListMember(field.code) == field.value.index;
    }
}

bool BanksHold(const BankTable& banks, int chNum, int bank)
{
    return FindBankSlot(banks, chNum, bank) > 0;
}

} // namespace

const std::array<BulkField, 14> kBulkFields{{
    {FieldFreTx, "FreTx"}, {FieldOffset, "Offset"}, {FieldOffsetMode, "OffsetMode"}, {FieldDup, "DUP"},
    {FieldDeCtcss, "DeCTCSS"}, {FieldEnCtcss, "EnCTCSS"}, {FieldDeDcs, "DeCDCSS"}, {FieldEnDcs, "EnCDCSS"},
    {FieldName, "Name"}, {FieldPower, "Power"}, {FieldScan, "Scan"}, {FieldWn, "WN"},
    {FieldStep, "Step"}, {FieldSqlType, "SQLType"},
}};

QStringList BulkFieldChoices(int code, const LanguageTexts& texts)
{
    switch (code) {
    case FieldOffsetMode: return OffsetModeList(texts);
    case FieldDup: return DupList();
    case FieldDeCtcss: case FieldEnCtcss: return CtcssList();
    case FieldDeDcs: case FieldEnDcs: return DcsList();
    case FieldPower: return PowerList(texts);
    case FieldScan: return ScanList(texts);
    case FieldWn: return WnList();
    case FieldStep: return GridStepList();
    case FieldSqlType: return SqlTypeList();
    default: return {};
    }
}

bool BulkFieldTakes(const BulkFieldValue& field, const LanguageTexts& texts)
{
    switch (field.code) {
    case FieldFreTx:
    case FieldOffset: return ParseDecimalText(field.value.text).has_value();
    case FieldName: return IsNameText(field.value.text);
    // A step is accepted only when the entry its index names in the full step list also appears in
    // the grid step list.
    case FieldStep: return GridStepList().contains(StepList().value(field.value.index));
    default: return field.value.index >= 0 && field.value.index < BulkFieldChoices(field.code, texts).size();
    }
}

BulkChangeReport ApplyBulkChange(DataCopy& copy, const BandLimits& limits, const LanguageTexts& texts,
    const std::vector<int>& channels, const BulkChangeRequest& request)
{
    std::vector<BulkFieldValue> fields = request.fields;
    // The stable sort stores fields in code order whatever order the request gives. Two values for
    // one code keep their requested order.
    std::stable_sort(fields.begin(), fields.end(),
        [](const BulkFieldValue& a, const BulkFieldValue& b) { return a.code < b.code; });
    // Whether a field takes its value does not depend on the channel: judged once.
    std::vector<bool> takes;
    for (const BulkFieldValue& field : fields)
        takes.push_back(BulkFieldTakes(field, texts));
    QuietPrompter quiet;
    const ChannelEditContext edit{copy, limits, quiet, texts};
    // The banks are kept as they were before any channel, so the final changed flag compares the
    // whole table once.
    const BankTable banksBefore = copy.header.Banks;
    BulkChangeReport report;

    for (int chNum : ChannelSet(channels)) {
        const int slot = copy.FindRow(chNum);
        if (slot < 0)
            continue;
        const ChannelRecord rowBefore = copy.rows[slot];
        const double txBefore = copy.FreTx[slot];
        const auto note = [&](int code, int bank, BulkOutcome outcome) {
            report.notes.push_back({chNum, code, bank, outcome});
        };
        std::vector<const BulkFieldValue*> stored;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const BulkFieldValue& field = fields[i];
            // A code that is neither a list field nor a typed field is passed over without a note.
            if (!ListMember(field.code) && !IsTypedField(field.code))
                continue;
            if (IsGreyedCell(copy, limits, chNum, field.code))
                note(field.code, 0, BulkOutcome::Skipped);
            else if (!takes[i])
                note(field.code, 0, BulkOutcome::Refused);
            else if (SetChannelField(edit, chNum, field.code, field.value))
                stored.push_back(&field);
        }
        // Later fields' rules may change an earlier one (Plus after offset mode 1): each requested
        // field is judged by what the channel holds in the end.
        const int finalSlot = copy.FindRow(chNum);
        // The row is found anew after the edits. Each field that SetChannelField reported stored
        // is checked against that row and its transmit frequency.
        for (const BulkFieldValue* field : stored) {
            if (!StoredAsAsked(copy.rows[finalSlot], copy.FreTx[finalSlot], *field))
                note(field->code, 0, BulkOutcome::StoredDifferently);
        }
        for (const BankMembership& change : request.banks) {
            // Bank numbers outside 1-10 are ignored without a note.
            if (change.bank < 1 || change.bank > kBankCount)
                continue;
            if (IsGreyedCell(copy, limits, chNum, kBanksColumn)) {
                note(kBanksColumn, change.bank, BulkOutcome::Skipped);
                continue;
            }
            SetBankMember(copy.header.Banks, chNum, change.bank, change.member);
            // Membership is checked after the change: adding to a full bank leaves the channel
            // out, which is noted as refused.
            if (BanksHold(copy.header.Banks, chNum, change.bank) != change.member)
                note(kBanksColumn, change.bank, BulkOutcome::Refused);
        }
        // Changed is set when this channel's row or transmit frequency differs from its state
        // before the fields, and once set it stays true.
        report.changed = report.changed || copy.rows[finalSlot] != rowBefore || copy.FreTx[finalSlot] != txBefore;
    }
    report.changed = report.changed || copy.header.Banks != banksBefore;
    return report;
}

} // namespace zw7j
