/*
 * Maps channel numbers to the grid's row labels and back. ChannelLabel picks a label by the
 * number's range. ChannelFromLabel trims the text and branches on its first character. It then
 * reads the number after that character with WholeNumber, or matches the VFO and home labels
 * through SpecialChannelOf. Anything it cannot read falls back to channel 1.
 */
#include "values/ChannelLabel.h"

#include "values/ChannelNumbers.h"

#include "values/FixedText.h"

#include <QRegularExpression>
#include <array>
#include <optional>

namespace zw7j {

namespace {

constexpr int kFallbackChannel = 1;

// Labels of channels 221-228 in channel-number order.
constexpr std::array<const char*, 8> kSpecialLabels{
    "VFO-A-V", "VFO-A-U", "VFO-B-FM", "VFO-B-V", "VFO-B-U", "H-FM", "H-V", "H-U"};

// A text of decimal digits only (no sign, no blanks).
std::optional<int> WholeNumber(const QString& text)
{
    // At most six digits, so toInt cannot overflow an int; leading zeros are accepted ("007" gives
    // 7).
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

int SpecialChannelOf(const QString& label, int first, int last)
{
    for (int chNum = first; chNum <= last; ++chNum) {
        // Index 0 of kSpecialLabels is channel 221, so first and last must both lie within
        // 221-228.
        if (label == QLatin1String(kSpecialLabels[chNum - kFirstVfoChannel]))
            return chNum;
    }
    return kFallbackChannel;
}

} // namespace

QString ChannelLabel(int chNum)
{
    if (chNum >= 1 && chNum < kFirstLimitChannel)
        return QString::number(chNum);
    if (chNum >= kFirstLimitChannel && chNum <= kLastBankChannel) {
        // Both limits of a pair share one number: 201 gives (201 - 199) / 2 = 1 and, being odd,
        // "L1"; 202 gives 3 / 2 = 1, "U1"; 220 gives "U10".
        const int pair = (chNum - 199) / 2;
        return QLatin1String(chNum % 2 == 1 ? "L" : "U") + QString::number(pair);
    }
    if (chNum >= kFirstVfoChannel && chNum < kFirstPChannel)
        return QLatin1String(kSpecialLabels[chNum - kFirstVfoChannel]);
    if (chNum >= kFirstPChannel && chNum <= kMaxChannels)
        return QLatin1Char('P') + QString::number(chNum - 228);
    return QStringLiteral("Unknown");
}

int ChannelFromLabel(const QString& label)
{
    const QString text = TrimFixedText(label);
    if (text.isEmpty())
        return kFallbackChannel;
    // Read once for every letter case. The number is not range-checked, so "U15" gives 230.
    const std::optional<int> numberAfterLetter = WholeNumber(text.mid(1));
    switch (text.at(0).unicode()) {
    case 'U':
        return numberAfterLetter ? 200 + 2 * *numberAfterLetter : kFallbackChannel;
    case 'L':
        return numberAfterLetter ? 199 + 2 * *numberAfterLetter : kFallbackChannel;
    case 'V':
        return SpecialChannelOf(text, 221, 225);
    case 'H':
        return SpecialChannelOf(text, 226, 228);
    case 'P':
        return numberAfterLetter ? 228 + *numberAfterLetter : kFallbackChannel;
    default: {
        const std::optional<int> number = WholeNumber(text);
        return number ? *number : kFallbackChannel;
    }
    }
}

} // namespace zw7j
