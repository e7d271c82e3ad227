#include "core/ChannelFind.h"

#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/Frequency.h"

namespace zw7j {

namespace {

// The text looked for in names, spelt as a name spells it: each letter the radio cannot show in
// its plain letters ("Zürich" finds the "Zurich" an import made of it); every other character
// stays, so that it finds nothing rather than something else.
QString NameLookedFor(const QString& text)
{
    QString spelt;
    for (QChar c : text) {
        const QString plain = PlainSpelling(c);
        spelt += plain.isEmpty() ? QString(c) : plain;
    }
    return spelt;
}

bool ChannelMatches(const DataCopy& copy, int chNum, const QString& text, const QString& name)
{
    const int slot = copy.FindRow(chNum);
    if (slot < 0)
        return false;
    const ChannelRecord& row = copy.rows[slot];
    // Only the memory and PMS channels carry a name.
    if (chNum <= kLastBankChannel && ShowName(row.Name).contains(name, Qt::CaseInsensitive))
        return true;
    return FormatFrequency(row.FreRx).startsWith(text);
}

} // namespace

std::optional<int> FindChannel(const DataCopy& copy, const QString& text, int from, bool forward)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    const QString name = NameLookedFor(wanted);
    const int step = forward ? 1 : -1;
    int chNum = from;
    for (int looked = 0; looked < kLastFindableChannel; ++looked) {
        chNum += step;
        if (chNum > kLastFindableChannel)
            chNum = 1;
        else if (chNum < 1)
            chNum = kLastFindableChannel;
        if (ChannelMatches(copy, chNum, wanted, name))
            return chNum;
    }
    return std::nullopt;
}

std::optional<int> ChannelOfTypedLabel(const QString& text)
{
    const QString typed = text.trimmed();
    for (int chNum = 1; chNum <= kLastFindableChannel; ++chNum) {
        if (ChannelLabel(chNum).compare(typed, Qt::CaseInsensitive) == 0)
            return chNum;
    }
    return std::nullopt;
}

} // namespace zw7j
