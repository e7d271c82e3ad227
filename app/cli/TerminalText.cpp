/*
 * Writes control and format characters out as escapes and keeps every other character as it is.
 */
#include "TerminalText.h"

namespace zw7j::cli {

QString EscapedForTerminal(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (c == QLatin1Char('\n') || (category != QChar::Other_Control && category != QChar::Other_Format)) {
            escaped.append(c);
            continue;
        }
        const bool oneByte = c.unicode() < 0x100;
        escaped.append(oneByte ? QStringLiteral("\\x") : QStringLiteral("\\u"));
        escaped.append(QString::number(c.unicode(), 16).toUpper().rightJustified(oneByte ? 2 : 4, QLatin1Char('0')));
    }
    return escaped;
}

} // namespace zw7j::cli
