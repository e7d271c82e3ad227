#pragma once
#include <QString>

namespace zw7j {

// Fixed-width texts of the data model are padded with blanks. They are compared and shown
// without trailing blanks and without anything from the first NUL character on (in that order,
// so blanks standing before a NUL stay).
QString TrimFixedText(const QString& text);

// The text cut or padded with blanks to exactly `width` characters.
QString PadFixedText(const QString& text, int width, QChar pad = QLatin1Char(' '));

} // namespace zw7j
