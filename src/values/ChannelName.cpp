#include "values/ChannelName.h"

#include "values/ChannelNumbers.h"
#include "values/FixedText.h"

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
    QString name;
    for (qsizetype i = 0; i < bytes.size() && i < kRadioNameLength; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[i]);
        if (!IsNameChar(byte))
            break;
        name.append(QLatin1Char(static_cast<char>(byte)));
    }
    return name;
}

} // namespace zw7j
