/*
 * Turns typed channel-list text into channel numbers. The text splits at commas and each entry
 * splits at "-". ChannelOfText reads each end as a memory number or a PMS label, and every number
 * from the first end to the last is collected. ChannelNumberList then sorts the collection and
 * drops repeats. The first faulty entry stops the parse with a message that names it.
 */
#include "core/ChannelListText.h"

#include "core/ChannelNumberList.h"
#include "values/ChannelNumbers.h"
#include "values/EchoedText.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace zw7j {

namespace {

constexpr int kPmsPairs = 10;

// A memory number or a PMS label, or nothing.
std::optional<int> ChannelOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool isLimit = trimmed.startsWith(QLatin1Char('L'), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1Char('U'), Qt::CaseInsensitive);
    // A leading L or U is dropped, so "u10" leaves "10"; any other text must be digits throughout.
    const QString digits = isLimit ? trimmed.mid(1) : trimmed;
    // Digits only: no sign, no blanks inside, no "0x".
    if (digits.isEmpty() || digits.size() > 3
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At most three digits keep toInt in range. Leading zeros pass, so "007" is 7, but "0001" is
    // refused.
    const int number = digits.toInt();
    if (!isLimit)
        return number >= 1 && number <= kLastMemoryChannel ? std::optional(number) : std::nullopt;
    if (number < 1 || number > kPmsPairs)
        return std::nullopt;
    const bool upper = trimmed.front().toUpper() == u'U';
    // The L and U of a pair are neighbours: "U3" is kFirstLimitChannel + 4 + 1, and "L3" is one
    // below it.
    return kFirstLimitChannel + 2 * (number - 1) + (upper ? 1 : 0);
}

ChannelListError BadEntry(const QString& entry, const QString& why)
{
    return {QStringLiteral("channel list entry \"%1\": %2").arg(Echoed(entry.trimmed()), why)};
}

} // namespace

ChannelListParse ParseChannelList(const QString& text)
{
    const QString notAChannel = QStringLiteral("not a memory channel (1-200) or PMS label (L1-U10)");
    if (text.trimmed().isEmpty())
        return ChannelListError{QStringLiteral("the channel list is empty")};
    std::vector<int> channels;
    for (const QString& entry : text.split(QLatin1Char(','))) {
        // An entry without "-" has one part, so front and back are the same channel and the range
        // is that one channel. "5-" leaves an empty back, which is refused as not a channel.
        const QStringList ends = entry.split(QLatin1Char('-'));
        if (entry.trimmed().isEmpty())
            return BadEntry(entry, QStringLiteral("an entry is empty"));
        if (ends.size() > 2)
            return BadEntry(entry, QStringLiteral("a range has one \"-\""));
        const std::optional<int> first = ChannelOfText(ends.front());
        const std::optional<int> last = ChannelOfText(ends.back());
        if (!first)
            return BadEntry(entry, QStringLiteral("\"%1\" is %2").arg(Echoed(ends.front().trimmed()), notAChannel));
        if (!last)
            return BadEntry(entry, QStringLiteral("\"%1\" is %2").arg(Echoed(ends.back().trimmed()), notAChannel));
        if (*last < *first)
            return BadEntry(entry, QStringLiteral("the range ends before it starts"));
        for (int chNum = *first; chNum <= *last; ++chNum)
            channels.push_back(chNum);
    }
    return ChannelNumberList(channels);
}

} // namespace zw7j
