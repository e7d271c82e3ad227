#include "lang/LanguageTexts.h"

namespace zw7j {

namespace {
// The lengths the language file's readers have always kept.
constexpr int kTextLength = 254;
constexpr int kMessageLength = 511;
}

QString LanguageTexts::LanguageText(int id) const
{
    return m_file.value(QStringLiteral("OTHER"), QString::number(id)).left(kTextLength);
}

QString LanguageTexts::LanguageMessage() const
{
    return m_file.value(QStringLiteral("MSG"), QStringLiteral("9001")).left(kMessageLength);
}

} // namespace zw7j
