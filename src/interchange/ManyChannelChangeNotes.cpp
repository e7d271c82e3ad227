/*
 * Turns the report of a change to many channels into lines a user reads, plus a one-line summary.
 * Each note names a channel, a field id or bank, and an outcome. The field's name comes from the
 * receive-frequency entry or the list of fields that can be changed on many channels. A value
 * stored differently is read back from the copy through the same cell text the grid shows.
 */
#include "interchange/ManyChannelChangeNotes.h"

#include "core/GreyedCells.h"
#include "interchange/ChannelFieldTexts.h"
#include "values/ChannelLabel.h"

#include <set>

namespace zw7j {

namespace {

// Only StoredDifferently goes on to look up the value. If the channel no longer has a row, FindRow
// gives a negative slot and the line says so without a value.
QString OutcomeText(const DataCopy& copy, const ManyChannelChangeNote& note, const LanguageChoiceLists& lists)
{
    switch (note.outcome) {
    case ManyChannelOutcome::Skipped:
        return QStringLiteral("skipped, not editable on this channel");
    case ManyChannelOutcome::Refused:
        return QStringLiteral("refused");
    case ManyChannelOutcome::StoredDifferently:
        break;
    }
    // Field ids are the grid's column numbers, so the value reads as the channel's cell shows it.
    const int slot = copy.FindRow(note.chNum);
    if (slot < 0)
        return QStringLiteral("stored differently");
    return QStringLiteral("stored as \"%1\"").arg(ChannelCellText(copy, slot, note.fieldId, lists));
}

} // namespace

QString ManyChannelFieldName(int fieldId)
{
    // The receive frequency is held apart from the field list, so it is checked first. After that
    // the first match wins, and an unknown id gives an empty name in the line.
    if (fieldId == kReceiveFrequencyField.fieldId)
        return QLatin1String(kReceiveFrequencyField.name);
    for (const ManyChannelField& field : kManyChannelFields) {
        if (field.fieldId == fieldId)
            return QLatin1String(field.name);
    }
    return QString();
}

QStringList ManyChannelChangeNoteLines(const DataCopy& copy, const ManyChannelChangeReport& report, const LanguageTexts& texts)
{
    // The language lists are built once for all notes rather than once per line.
    const LanguageChoiceLists lists = LanguageChoiceLists::From(texts);
    QStringList lines;
    for (const ManyChannelChangeNote& note : report.notes) {
        // A note on the banks column names its bank number in place of a field.
        const QString what = note.fieldId == kBanksColumn ? QStringLiteral("bank %1").arg(note.bank) : ManyChannelFieldName(note.fieldId);
        lines.append(QStringLiteral("channel %1: %2 %3").arg(ChannelLabel(note.chNum), what, OutcomeText(copy, note, lists)));
    }
    return lines;
}

QString ManyChannelChangeSummary(const ManyChannelChangeReport& report, int channelCount)
{
    // The set counts each channel once, however many notes it has; for example, notes on channels
    // 3, 3 and 7 count as 2.
    std::set<int> listed;
    for (const ManyChannelChangeNote& note : report.notes)
        listed.insert(note.chNum);
    QString summary = QStringLiteral("Channels selected: %1. Channels where a value was skipped, refused or stored "
                                     "differently: %2.").arg(channelCount).arg(listed.size());
    if (!report.changed)
        summary += QStringLiteral(" Nothing was changed.");
    return summary;
}

} // namespace zw7j
