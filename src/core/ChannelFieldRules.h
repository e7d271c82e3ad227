#pragma once
#include "core/AppState.h"

#include <QString>

namespace zw7j {

class Prompter;

// Field ids of SetChannelField. They are also the numbers of the grid columns that edit them.
enum ChannelFieldId : int {
    FieldFreRx = 1,
    FieldFreTx = 2,
    FieldOffset = 3,
    FieldOffsetMode = 4,
    FieldDup = 5,
    FieldDeCtcss = 6,
    FieldEnCtcss = 7,
    FieldDeDcs = 8,
    FieldEnDcs = 9,
    FieldName = 10,
    FieldPower = 11,
    FieldScan = 12,
    FieldWn = 13,
    FieldStep = 14,     // a position in the full ten-entry step list
    FieldSqlType = 15,
};

// The messages of refused edits: plain boxes with an OK button and no icon.
namespace ChannelEditText {
inline const QString RetainChannelOne = QStringLiteral("Must retain the 1 channels!");
inline const QString RetainOneChannel = QStringLiteral("Must retain the one channels!");
inline const QString NoFindData = QStringLiteral("No Find Data!");
}

// What the edits of single channels work on: the working copy, the band limits, and the
// prompter and texts for their messages.
struct ChannelEditContext {
    DataCopy& copy;
    const BandLimits& limits;
    Prompter& prompter;
    const LanguageTexts& texts;

    static ChannelEditContext Of(AppState& state, Prompter& prompter)
    {
        return {state.data.working, state.identity.limits, prompter, state.texts};
    }
};

// A typed text (field ids 1, 2, 3, 10) or a list position (every other field id).
struct FieldValue {
    QString text;
    int index = 0;

    static FieldValue Text(const QString& text) { return {text, 0}; }
    static FieldValue Index(int index) { return {QString(), index}; }
};

// Stores one field of channel `chNum` with the fields that depend on it: a new receive frequency
// moves the transmit frequency with it on a channel that is not split (a split channel keeps its
// own) and limits the shift; a shift
// is limited to the band; offset mode 1 makes the channel simplex; Plus and Minus set offset mode
// 0. A name has each letter the radio cannot show spelt in plain letters and is cut at the
// name's length, as typing does. Marks the channel in use. A channel number without a row shows "No Find Data!" and changes
// nothing; false then.
bool SetChannelField(const ChannelEditContext& edit, int chNum, int fieldId, const FieldValue& value);

// Appends channel `chNum` with the defaults of a new channel (both frequencies the middle of UHF,
// simplex, tones 100.0, codes 023, power item 2, scan item 1, a blank name). The slot keeps its
// reserved words.
void AppendDefaultChannel(DataCopy& copy, const BandLimits& limits, int chNum);

// A new channel on an empty row from its typed receive frequency: transmit frequency equal to it,
// shift 5.0 MHz for UHF (or no band), 0.6 for VHF, 0 for broadcast FM.
void CreateChannelFromRx(const ChannelEditContext& edit, int chNum, const QString& text);

// Removes channel `chNum` from the table and from every bank; deleting the PMS limit whose pair
// the scan setting names sets that setting back to "Band". The last memory channel is never
// deleted: "Must retain the one channels!" and false.
bool DeleteChannel(const ChannelEditContext& edit, int chNum);
// The retain rule of a delete: on a memory row while at most one memory channel is left, whether
// or not the row holds one.
bool RetainRuleRefusesDelete(const DataCopy& copy, int chNum);
// DeleteChannel without the retain rule, for callers that have checked it for a whole operation.
void RemoveChannel(DataCopy& copy, int chNum);

// The receive frequency typed into row `chNum`: a number sets it or creates the channel; an
// empty or non-numeric text deletes the channel, except channel 1 ("Must retain the 1
// channels!") and the channels above 220, which cannot be emptied.
void StoreRxText(const ChannelEditContext& edit, int chNum, const QString& text);

// The transmit frequency typed into row `chNum`, as typed: a text that is not a number becomes a
// band's lower limit with the frequency warning. An empty row gets a channel instead.
void StoreTxText(const ChannelEditContext& edit, int chNum, const QString& text);

} // namespace zw7j
