#pragma once
#include "core/ChannelFieldRules.h"

#include <QStringList>
#include <array>
#include <vector>

namespace zw7j {

// A change of many channels at once: the same field values given to every channel of a set,
// stored through the rules of a single edit in the grid.

// The fields such a change sets, in the grid's column order, by the names `show --json` uses:
// every field the grid edits except the receive frequency (which would move or delete channels).
struct ManyChannelField {
    int fieldId;        // the field id of SetChannelField
    const char* name;   // "Power", "DeCTCSS" …
};
extern const std::array<ManyChannelField, 14> kManyChannelFields;
// The command line's edit sets the receive frequency too, by the grid's rule (a channel that is
// not split stays not split); the window changes it one cell at a time.
inline constexpr ManyChannelField kReceiveFrequencyField{FieldFreRx, "FreRx"};

// The entries the grid's editor of a list field offers (the language's texts for power, scan and
// offset mode; the steps without "6.25 KHz"); empty for the typed fields FreTx, Offset and Name.
QStringList ManyChannelFieldChoices(int fieldId, const LanguageTexts& texts);

struct ManyChannelFieldValue {
    int fieldId;
    FieldValue value;   // the text of a typed field, the stored list position of the others
};
struct BankMembership {
    int bank;           // 1-10
    bool member;        // true: add to the bank; false: take out of it
};
struct ManyChannelChangeRequest {
    std::vector<ManyChannelFieldValue> fields;
    std::vector<BankMembership> banks;
};

// Whether the field takes the value at all, as its editor in the grid could give it: a list
// position inside the editor's list, a number for FreRx, FreTx and Offset, at most six name characters
// or letters the name spells in plain letters ("Zürich", stored "Zurich") for Name. A value it
// does not take is refused.
bool ManyChannelFieldTakes(const ManyChannelFieldValue& field, const LanguageTexts& texts);

enum class ManyChannelOutcome {
    Skipped,            // the field is greyed for the channel, as the grid would not edit it
    Refused,            // the value is not one the field takes (nothing stored)
    StoredDifferently,  // stored, and then snapped, limited or changed by a later field's rule
};
struct ManyChannelChangeNote {
    int chNum;
    int fieldId;        // a field id, or kBanksColumn with `bank`
    int bank;           // 0 for a field
    ManyChannelOutcome outcome;
};
struct ManyChannelChangeReport {
    bool changed = false;
    std::vector<ManyChannelChangeNote> notes;  // in channel order, then the grid's column order
};

// Gives each channel of `channels` (any order; numbers without a row are empty rows and skipped)
// the requested values, in channel order and, within a channel, in the grid's column order with
// the banks last, each through SetChannelField or SetBankMember with its dependent fields. A field
// greyed for the channel at that moment is skipped. Nothing asks or warns: a frequency outside the
// band is stored limited to it and listed, like every value that ends up other than requested.
ManyChannelChangeReport ApplyManyChannelChange(DataCopy& copy, const BandLimits& limits, const LanguageTexts& texts,
    const std::vector<int>& channels, const ManyChannelChangeRequest& request);

} // namespace zw7j
