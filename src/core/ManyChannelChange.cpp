/*
 * Applies one set of field values and bank memberships to many channels. Each value goes through
 * the same SetChannelField and SetBankMember paths as a single grid edit. Prompts are swallowed by
 * a silent Prompter. The outcome of each channel's fields is checked against what the row finally
 * holds. Anything skipped, refused or stored differently is collected as notes, and the changed
 * flag compares rows, transmit frequencies and banks against snapshots taken before the edits.
 */
#include "core/ManyChannelChange.h"

#include "core/BankOps.h"
#include "core/GreyedCells.h"
#include "core/ChannelNumberList.h"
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
    // Every question is answered Ok and every file dialog comes back empty, so an edit that would
    // warn still goes ahead with the substituted value.
    Answer ask(const QString&, Icon, Buttons) override { return Answer::Ok; }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

// Returns null for the typed fields and for any unknown id; callers use this to tell list fields
// from the rest.
int16_t ChannelRecord::*ListMember(int fieldId)
{
    switch (fieldId) {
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

bool IsTypedField(int fieldId)
{
    return fieldId == FieldFreRx || fieldId == FieldFreTx || fieldId == FieldOffset || fieldId == FieldName;
}

// Frequencies are compared on the 10 Hz grid the radio stores.
bool SameOnGrid(double a, double b)
{
    // Both values are rounded to whole 10 Hz units before comparing. For example, 145.12345 and
    // 145.123454 both give 14512345 and count as equal.
    constexpr double kUnitsPerMhz = 100000.0;
    return std::llround(a * kUnitsPerMhz) == std::llround(b * kUnitsPerMhz);
}

// At most six characters, each one the radio shows or a letter it spells in plain letters.
bool IsNameText(const QString& text)
{
    // The length is checked after TrimFixedText, so padding does not count against
    // kRadioNameLength.
    const QString name = TrimFixedText(text);
    return name.size() <= kRadioNameLength && TakesAsName(name);
}

bool StoredAsAsked(const ChannelRecord& row, double freTx, const ManyChannelFieldValue& field)
{
    switch (field.fieldId) {
    // The dereferences rely on this running only for fields that passed ManyChannelFieldTakes, so
    // their text always parsed.
    case FieldFreRx: return SameOnGrid(row.FreRx, *ParseDecimalText(field.value.text));
    case FieldFreTx: return SameOnGrid(freTx, *ParseDecimalText(field.value.text));
    case FieldOffset: return SameOnGrid(row.Offset, *ParseDecimalText(field.value.text));
    case FieldName: return ShowName(row.Name) == TrimFixedText(field.value.text);
    // The member pointer is non-null here, because only list fields and the four typed fields
    // reach SetChannelField.
    default: return row.*ListMember(field.fieldId) == field.value.index;
    }
}

bool BanksHold(const BankTable& banks, int chNum, int bank)
{
    // FindBankSlot returns a position greater than 0 when the channel is in the bank.
    return FindBankSlot(banks, chNum, bank) > 0;
}

} // namespace

// The table lists 14 fields in the grid's column order; the receive frequency is left out and kept
// as kReceiveFrequencyField in the header.
const std::array<ManyChannelField, 14> kManyChannelFields{{
    {FieldFreTx, "FreTx"}, {FieldOffset, "Offset"}, {FieldOffsetMode, "OffsetMode"}, {FieldDup, "DUP"},
    {FieldDeCtcss, "DeCTCSS"}, {FieldEnCtcss, "EnCTCSS"}, {FieldDeDcs, "DeCDCSS"}, {FieldEnDcs, "EnCDCSS"},
    {FieldName, "Name"}, {FieldPower, "Power"}, {FieldScan, "Scan"}, {FieldWn, "WN"},
    {FieldStep, "Step"}, {FieldSqlType, "SQLType"},
}};

QStringList ManyChannelFieldChoices(int fieldId, const LanguageTexts& texts)
{
    switch (fieldId) {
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

bool ManyChannelFieldTakes(const ManyChannelFieldValue& field, const LanguageTexts& texts)
{
    switch (field.fieldId) {
    case FieldFreRx:
    case FieldFreTx:
    case FieldOffset: return ParseDecimalText(field.value.text).has_value();
    case FieldName: return IsNameText(field.value.text);
    // A Step index is first turned into its StepList text, and that text must appear in
    // GridStepList. An index outside StepList yields an empty string from value().
    case FieldStep: return GridStepList().contains(StepList().value(field.value.index));
    // List fields take only an index inside the editor's list for that field. A field with no
    // choices takes no index.
    default: return field.value.index >= 0 && field.value.index < ManyChannelFieldChoices(field.fieldId, texts).size();
    }
}

ManyChannelChangeReport ApplyManyChannelChange(DataCopy& copy, const BandLimits& limits, const LanguageTexts& texts,
    const std::vector<int>& channels, const ManyChannelChangeRequest& request)
{
    // Sorting by id applies the fields in column order. The stable sort keeps repeated ids in
    // request order, so the later value of a repeated field is applied last.
    std::vector<ManyChannelFieldValue> fields = request.fields;
    std::stable_sort(fields.begin(), fields.end(),
        [](const ManyChannelFieldValue& a, const ManyChannelFieldValue& b) { return a.fieldId < b.fieldId; });
    // Whether a field takes its value does not depend on the channel: judged once.
    std::vector<bool> takes;
    for (const ManyChannelFieldValue& field : fields)
        takes.push_back(ManyChannelFieldTakes(field, texts));
    // SetChannelField may prompt through the edit context; the silent prompter lets it finish
    // without a dialog.
    QuietPrompter quiet;
    const ChannelEditContext edit{copy, limits, quiet, texts};
    // The bank table is copied once for the whole call, because bank changes are compared only
    // after all channels are done.
    const BankTable banksBefore = copy.header.Banks;
    ManyChannelChangeReport report;

    for (int chNum : ChannelNumberList(channels)) {
        const int slot = copy.FindRow(chNum);
        if (slot < 0)
            continue;
        const ChannelRecord rowBefore = copy.rows[slot];
        const double txBefore = copy.FreTx[slot];
        const auto note = [&](int fieldId, int bank, ManyChannelOutcome outcome) {
            report.notes.push_back({chNum, fieldId, bank, outcome});
        };
        std::vector<const ManyChannelFieldValue*> stored;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const ManyChannelFieldValue& field = fields[i];
            // Ids that are neither list nor typed fields are dropped without a note.
            if (!ListMember(field.fieldId) && !IsTypedField(field.fieldId))
                continue;
            // Greying is judged per field with the row as it stands at that moment. For example, a
            // transmit frequency that splits the channel can grey the offset fields applied after
            // it.
            if (IsGreyedCell(copy, limits, chNum, field.fieldId))
                note(field.fieldId, 0, ManyChannelOutcome::Skipped);
            else if (!takes[i])
                note(field.fieldId, 0, ManyChannelOutcome::Refused);
            else if (SetChannelField(edit, chNum, field.fieldId, field.value))
                stored.push_back(&field);
        }
        // Later fields' rules may change an earlier one (Plus after offset mode 1): each requested
        // field is judged by what the channel holds in the end.
        const int finalSlot = copy.FindRow(chNum);
        for (const ManyChannelFieldValue* field : stored) {
            // Each stored field is compared with the row's final values, so a value changed later
            // by another field's rule is reported too.
            if (!StoredAsAsked(copy.rows[finalSlot], copy.FreTx[finalSlot], *field))
                note(field->fieldId, 0, ManyChannelOutcome::StoredDifferently);
        }
        for (const BankMembership& change : request.banks) {
            // Bank numbers outside 1..kBankCount are ignored without a note.
            if (change.bank < 1 || change.bank > kBankCount)
                continue;
            if (IsGreyedCell(copy, limits, chNum, kBanksColumn)) {
                note(kBanksColumn, change.bank, ManyChannelOutcome::Skipped);
                continue;
            }
            SetBankMember(copy.header.Banks, chNum, change.bank, change.member);
            // Membership is read back after the change; any mismatch with the request is noted as
            // refused.
            if (BanksHold(copy.header.Banks, chNum, change.bank) != change.member)
                note(kBanksColumn, change.bank, ManyChannelOutcome::Refused);
        }
        // The transmit frequency is compared exactly, not on the 10 Hz grid.
        report.changed = report.changed || copy.rows[finalSlot] != rowBefore || copy.FreTx[finalSlot] != txBefore;
    }
    report.changed = report.changed || copy.header.Banks != banksBefore;
    return report;
}

} // namespace zw7j
