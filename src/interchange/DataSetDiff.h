#pragma once
#include "codec/CloneImage.h"
#include "core/DataSet.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <functional>

namespace zw7j {

// One difference between two data sets (A and B), for people and for scripts.
struct Difference {
    QString kind;       // "channel", "setting", "dtmf", "bank", "image"
    QString item;       // channel label, setting name, "DTMF 3", "Bank 2", byte range
    QString field;      // channel field, or the channel of a bank; empty otherwise
    QString change;     // "changed", "added", "removed", "moved"
    QString from;       // A's value, for "changed"
    QString to;         // B's value, for "changed"
    QString movedTo = {};   // a channel B holds at another number: its label there
    int channel = 0;        // the channel (its number in A, or in B when A lacks it), 0 for none
};

// First each memory or limit channel that B holds, the same on the air (OnTheAir), at another
// number: one "moved" difference ("channel 12 is now channel 40"), followed by the fields that
// differ between the two. Then channel by channel (every field, added and removed channels),
// the function settings, the DTMF memories and the banks (as sets of channels, a moved channel
// counted as the same member). Reserved words are not compared.
QList<Difference> CompareDataCopies(const DataCopy& a, const DataCopy& b);

// The byte ranges where two images differ within what the cable carries (0x0010-0x214F).
QList<Difference> CompareImages(const CloneImage& a, const CloneImage& b);

// Each difference as an object of `kind`, `item`, `change`, and `field`, `from`, `to` and `movedTo`
// where they apply.
QJsonArray DifferencesJson(const QList<Difference>& differences);

// How a list of differences is worded for a reader: what one side alone holds is "only in …"
// when these are given (else "added" for B, "removed" for A), and a channel field is named by
// `fieldName` (else by its stored name).
struct DifferenceWording {
    QString onlyInA;
    QString onlyInB;
    std::function<QString(const QString& field)> fieldName;
};

// One line of the list and the channel it is about (0 for none): "12 Name: \"CALL\" -> \"RPT1\"",
// "12 removed", "Beep: 0 -> 1", "Bank 2: 15 added", "image bytes 0x0010-0x0011 differ",
// "channel 12 is now channel 40; Name: \"CALL\" -> \"RPT1\"" (a move and its fields, one line).
struct DifferenceLine {
    QString text;
    int channel = 0;
};
QList<DifferenceLine> DifferenceLines(const QList<Difference>& differences, const DifferenceWording& wording = {});
QStringList DifferenceTexts(const QList<Difference>& differences, const DifferenceWording& wording = {});

} // namespace zw7j
