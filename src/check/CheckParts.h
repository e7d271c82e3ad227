#pragma once
// The parts of the data set check, each adding its findings to the list.
#include "check/Finding.h"
#include "core/DataSet.h"
#include "values/Bands.h"

#include <QList>
#include <QString>

namespace zw7j::check_parts {

// Channels one by one, then the scan ranges and the repeated memory channels; sorted by channel.
void CheckChannels(const DataCopy& copy, const BandLimits& limits, QList<Finding>& out);
// Function settings, programmable keys, CW ID, password and DTMF memories.
void CheckOptions(const DataCopy& copy, QList<Finding>& out);
void CheckBanks(const DataCopy& copy, QList<Finding>& out);

inline void Add(QList<Finding>& out, Severity severity, int channel, const QString& field, const QString& message,
    int item = 0)
{
    out.append(Finding{severity, channel, field, message, item});
}

// A text as a message quotes it: a character that cannot be seen (a tab, a line break, a control
// code) as "\x" and its code, so that a finding always stays on one line.
QString Shown(const QString& text);

// A text kept in the radio's memory with a fixed width and its own characters.
struct RadioTextRule {
    QString field;          // where the finding points
    QString what;           // how the message names the text: "Name", "DTMF memory 3"
    int width;              // characters the radio keeps
    bool (*allowed)(QChar);
    QString refusal;        // why a character is refused: "which the radio cannot show"
};

// Errors for a character the rule refuses and for a text longer than the radio keeps. `text` is
// the text as the encoder takes it (trimmed).
void CheckRadioText(QList<Finding>& out, const RadioTextRule& rule, const QString& text, int channel, int item = 0);

} // namespace zw7j::check_parts
