/*
 * Turns a bulk change report into text: one line per note giving the channel, the field or bank,
 * and what happened to it, plus a one-sentence summary. For a value stored differently, the line
 * reads the stored value back from the data set as the grid cell shows it. Notes on the bank
 * column name the bank rather than a field.
 */
#include "interchange/BulkChangeNotes.h"

#include "core/GreyedCells.h"
#include "interchange/ChannelFieldTexts.h"
#include "values/ChannelLabel.h"

#include <set>

namespace zw7j {

namespace {

QString OutcomeText(const DataCopy& copy, const BulkChangeNote& note, const LanguageChoiceLists& lists)
{
    switch (note.outcome) {
    case BulkOutcome::Skipped:
        return QStringLiteral("skipped, not editable on this channel");
    case BulkOutcome::Refused:
        return QStringLiteral("refused");
    case BulkOutcome::StoredDifferently:
        break;
    }
    // Field codes are the grid's column numbers, so the value reads as the channel's cell shows it.
    const int slot = copy.FindRow(note.chNum);
    // A channel with no row in the data set gets the plain wording, because there is no cell to
    // read.
    if (slot < 0)
        return QStringLiteral("stored differently");
    return QStringLiteral("stored as \"%1\"").arg(ChannelCellText(copy, slot, note.code, lists));
}

} // namespace

QString BulkFieldName(int code)
{
    for (const BulkField& field : kBulkFields) {
        if (field.code == code)
            return QLatin1String(field.name);
    }
    // A code missing from kBulkFields gives an empty name.
    return QString();
}

QStringList BulkChangeNoteLines(const DataCopy& copy, const BulkChangeReport& report, const LanguageTexts& texts)
{
    const LanguageChoiceLists lists = LanguageChoiceLists::From(texts);
    QStringList lines;
    for (const BulkChangeNote& note : report.notes) {
        const QString what = note.code == kBanksColumn ? QStringLiteral("bank %1").arg(note.bank) : BulkFieldName(note.code);
        lines.append(QStringLiteral("channel %1: %2 %3").arg(ChannelLabel(note.chNum), what, OutcomeText(copy, note, lists)));
    }
    return lines;
}

QString BulkChangeSummary(const BulkChangeReport& report, int channelCount)
{
    // The set counts each channel once, however many notes it has: notes on two fields of channel
    // 5 and one of channel 9 give 2.
    std::set<int> listed;
    for (const BulkChangeNote& note : report.notes)
        listed.insert(note.chNum);
    QString summary = QStringLiteral("Channels selected: %1. Channels where a value was skipped, refused or stored "
                                     "differently: %2.").arg(channelCount).arg(listed.size());
    if (!report.changed)
        summary += QStringLiteral(" Nothing was changed.");
    return summary;
}

} // namespace zw7j
