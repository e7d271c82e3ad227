#include "shell/MainCaption.h"

namespace zw7j {

namespace {
constexpr int kTitleText = 8900;
constexpr int kFileText = 2012;
}

QString MainCaption(const AppState& state)
{
    return state.texts.LanguageText(kTitleText) + QLatin1Char('[') + state.identity.ModelName + QLatin1Char(':')
        + state.identity.BandText + QStringLiteral("][") + state.texts.LanguageText(kFileText) + QLatin1Char(':')
        + state.file.CurrentFileName + QLatin1Char(']');
}

} // namespace zw7j
