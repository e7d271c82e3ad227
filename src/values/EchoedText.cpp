#include "values/EchoedText.h"

#include <algorithm>

namespace zw7j {

namespace {

QString Escaped(const QString& text, bool keepLineBreaks)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if ((keepLineBreaks && c == QLatin1Char('\n')) || (category != QChar::Other_Control && category != QChar::Other_Format)) {
            escaped.append(c);
            continue;
        }
        const bool oneByte = c.unicode() < 0x100;
        escaped.append(oneByte ? QStringLiteral("\\x") : QStringLiteral("\\u"));
        escaped.append(QString::number(c.unicode(), 16).toUpper().rightJustified(oneByte ? 2 : 4, QLatin1Char('0')));
    }
    return escaped;
}

} // namespace

QString Echoed(const QString& text)
{
    // Cut before escaping, so that a huge text is never copied whole; a cut surrogate pair
    // would leave half a character, so the cut steps back over it.
    qsizetype keep = std::min(text.size(), kLongestEcho);
    if (keep < text.size() && keep > 0 && text[keep - 1].isHighSurrogate())
        --keep;
    const QString echoed = Escaped(text.first(keep), false);
    return keep < text.size() ? echoed + QChar(0x2026) : echoed;
}

QString EscapedForTerminal(const QString& text)
{
    return Escaped(text, true);
}

} // namespace zw7j
