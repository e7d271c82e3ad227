#include "values/ChannelName.h"

#include "values/ChannelNumbers.h"
#include "values/FixedText.h"

#include <algorithm>

namespace zw7j {

bool IsNameChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u > 127)
        return false;
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == ' ' || u == '-'
        || u == '+' || u == '*' || u == '@' || u == '/';
}

bool IsNameChar(uint8_t byte)
{
    return IsNameChar(QChar(static_cast<char16_t>(byte)));
}

QString StoreName(const QString& typed)
{
    const QString name = PadFixedText(TrimFixedText(typed), kRadioNameLength);
    return PadFixedText(name, kNameWidth);
}

QString ShowName(const QString& field)
{
    return TrimFixedText(field).left(kRadioNameLength);
}

QString NameFromBytes(QByteArrayView bytes)
{
    const QByteArrayView stored = bytes.first(std::min<qsizetype>(bytes.size(), kRadioNameLength));
    const auto end = std::find_if_not(stored.begin(), stored.end(),
        [](char byte) { return IsNameChar(static_cast<uint8_t>(byte)); });
    return QString::fromLatin1(stored.first(end - stored.begin()));
}

} // namespace zw7j
