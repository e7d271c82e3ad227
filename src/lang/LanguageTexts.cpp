#include "lang/LanguageTexts.h"

namespace zw7j {

namespace {
// The lengths the language file's readers have always kept. A text is cut to its length before
// it is trimmed, so a cut never leaves blanks at its end.
constexpr int kTextLength = 254;
constexpr int kMessageLength = 511;
}

QString LanguageTexts::LanguageText(int id) const
{
    return m_file.value(QStringLiteral("OTHER"), QString::number(id)).left(kTextLength).trimmed();
}

QString LanguageTexts::LanguageMessage() const
{
    return m_file.value(QStringLiteral("MSG"), QStringLiteral("9001")).left(kMessageLength).trimmed();
}

} // namespace zw7j
