/*
 * Trims and pads the blank-padded fixed-width texts of the data model.
 */
#include "values/FixedText.h"

namespace zw7j {

QString TrimFixedText(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    QString trimmed = text.left(end);
    // Blanks are stripped before the NUL cut, so "AB \0 " keeps "AB ".
    const qsizetype nul = trimmed.indexOf(QChar(0));
    return nul < 0 ? trimmed : trimmed.left(nul);
}

QString PadFixedText(const QString& text, int width, QChar pad)
{
    return text.left(width).leftJustified(width, pad);
}

} // namespace zw7j
