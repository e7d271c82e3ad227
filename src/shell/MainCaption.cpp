/*
 * Joins the translated title and "File" label with the identity's model, band and current file
 * name; refreshCaption adds the unsaved-changes star.
 */
#include "shell/MainCaption.h"

#include "lang/TextIds.h"

namespace zw7j {

namespace {
}

QString MainCaption(const AppState& state)
{
    return state.texts.LanguageText(TextId::Title) + QLatin1Char('[') + state.identity.ModelName + QLatin1Char(':')
        + state.identity.BandText + QStringLiteral("][") + state.texts.LanguageText(TextId::Dialog::File) + QLatin1Char(':')
        + state.file.CurrentFileName + QLatin1Char(']');
}

} // namespace zw7j
