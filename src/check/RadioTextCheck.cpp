/*
 * Checks one radio text against a RadioTextRule and words the findings. A refused character and
 * excess length are separate errors, so one text can give both. Shown and CharText render
 * characters that cannot be seen.
 */
#include "check/CheckParts.h"

#include <algorithm>

namespace zw7j::check_parts {

namespace {

// A character as the message shows it: itself in quotes, or its code when it cannot be seen.
QString CharText(QChar c)
{
    // A space fails this test and is named in words below; other unprintable or whitespace
    // characters are given by their code.
    if (c.isPrint() && !c.isSpace())
        return QStringLiteral("\"%1\"").arg(c);
    if (c == QLatin1Char(' '))
        return QStringLiteral("a blank");
    return QStringLiteral("the character code %1").arg(c.unicode());
}

} // namespace

QString Shown(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.isPrint())
            shown += c;
        else
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

void CheckRadioText(QList<Finding>& out, const RadioTextRule& rule, const QString& text, int channel, int item)
{
    // Only the first refused character is reported.
    const auto refused = std::find_if(text.begin(), text.end(), [&rule](QChar c) { return !rule.allowed(c); });
    if (refused != text.end()) {
        Add(out, Severity::Error, channel, rule.field,
            QStringLiteral("%1 \"%2\" holds %3, %4").arg(rule.what, Shown(text), CharText(*refused), rule.refusal), item);
    }
    // Length is counted on the text as given, after any trimming the caller did.
    if (text.size() > rule.width) {
        Add(out, Severity::Error, channel, rule.field,
            QStringLiteral("%1 \"%2\" is longer than the %3 characters the radio keeps; it would get \"%4\"")
                .arg(rule.what, Shown(text))
                .arg(rule.width)
                .arg(Shown(text.left(rule.width))),
            item);
    }
}

} // namespace zw7j::check_parts
