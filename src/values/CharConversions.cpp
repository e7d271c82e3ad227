/*
 * Small text helpers: swapping DTMF symbols with hex digits, showing a byte in hex and taking a
 * file name from a path.
 */
#include "values/CharConversions.h"

#include <algorithm>

namespace zw7j {

namespace {

QString ReplaceEach(const QString& text, QChar from1, QChar to1, QChar from2, QChar to2)
{
    QString result = text;
    // One pass that checks from1 before from2. A character that has been replaced is not looked at
    // again.
    for (QChar& c : result) {
        if (c == from1)
            c = to1;
        else if (c == from2)
            c = to2;
    }
    return result;
}

} // namespace

QString DtmfToDisplay(const QString& hexDigits)
{
    return ReplaceEach(hexDigits, QLatin1Char('E'), QLatin1Char('*'), QLatin1Char('F'), QLatin1Char('#'));
}

QString DtmfToDigits(const QString& dtmfText)
{
    return ReplaceEach(dtmfText, QLatin1Char('*'), QLatin1Char('E'), QLatin1Char('#'), QLatin1Char('F'));
}

QString ByteToHex(uint8_t byte)
{
    return QStringLiteral("%1").arg(static_cast<uint>(byte), 2, 16, QLatin1Char('0')).toUpper();
}

QString FileNameOfPath(const QString& path)
{
    // lastIndexOf gives -1 for a missing separator, so the maximum is -1 only when neither occurs:
    // "a/b\c.dat" gives "c.dat".
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return separator < 0 ? path : path.mid(separator + 1);
}

} // namespace zw7j
