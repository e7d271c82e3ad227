/*
 * Maps a finding to the name its field has on screen, choosing by where the finding lives and
 * falling back to the function settings dialog's labels.
 */
#include "dialogs/FindingFieldLabel.h"

#include "check/FindingPlace.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "interchange/ChannelColumns.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"

namespace zw7j {

QString FindingFieldLabel(const Finding& finding, const LanguageTexts& texts)
{
    if (finding.field.isEmpty())
        return {};
    const FindingPlace place = PlaceOf(finding);
    switch (place.holder) {
    case FindingHolder::ChannelCell:
        // A column of 0 or below gives the stored field name instead of a column header.
        return place.column > 0 ? texts.LanguageText(kGridColumns[place.column].headerTextId) : finding.field;
    case FindingHolder::Banks:
        return texts.LanguageText(kGridColumns[ColBanks].headerTextId);
    case FindingHolder::DtmfMemories:
        // A memory number of 0 or less falls through to FieldLabel, which names every DTMF field
        // "DTMF".
        if (place.item > 0)
            return texts.LanguageText(TextId::AccessibleName::DtmfMemory).arg(place.item);
        break;
    case FindingHolder::FunctionSettings:
        break;
    }
    return FunctionSettingsDialog::FieldLabel(finding.field, texts);
}

} // namespace zw7j
