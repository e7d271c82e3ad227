#pragma once
#include "codec/CloneImage.h"
#include "core/DataSet.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace zw7j {

// One difference between two data sets (A and B), for people and for scripts.
struct Difference {
    QString kind;       // "channel", "setting", "dtmf", "bank", "image"
    QString item;       // channel label, setting name, "DTMF 3", "Bank 2", byte range
    QString field;      // channel field, or the channel of a bank; empty otherwise
    QString change;     // "changed", "added", "removed"
    QString from;       // A's value, for "changed"
    QString to;         // B's value, for "changed"

    // "12 Name: \"CALL\" -> \"RPT1\"", "12 removed", "Beep: 0 -> 1", "Bank 2: 15 added"
    QString text() const;
    // As text(), with a channel or bank member that only one side has said to be only there
    // ("12 only in the radio") instead of "added" (only in B) or "removed" (only in A).
    QString text(const QString& onlyInA, const QString& onlyInB) const;
};

// Channel by channel (every field, added and removed channels), then the function settings,
// the DTMF memories and the banks (as sets of channels). Reserved words are not compared.
QList<Difference> CompareDataCopies(const DataCopy& a, const DataCopy& b);

// The byte ranges where two images differ within what the cable carries (0x0010-0x214F).
QList<Difference> CompareImages(const CloneImage& a, const CloneImage& b);

QJsonArray DifferencesJson(const QList<Difference>& differences);
QStringList DifferenceTexts(const QList<Difference>& differences);
QStringList DifferenceTexts(const QList<Difference>& differences, const QString& onlyInA, const QString& onlyInB);

} // namespace zw7j
