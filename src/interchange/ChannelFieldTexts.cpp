#include "interchange/ChannelFieldTexts.h"

#include "values/FixedText.h"
#include "values/ChoiceLists.h"
#include "values/Frequency.h"

namespace zw7j {

namespace {

const QStringList& PowerWords()
{
    static const QStringList words{QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")};
    return words;
}

const QStringList& ScanWords()
{
    static const QStringList words{QStringLiteral("Skip"), QStringLiteral("Scan")};
    return words;
}

const QStringList& OffsetModeWords()
{
    static const QStringList words{QStringLiteral("Shift"), QStringLiteral("Split")};
    return words;
}

// Six decimals show every frequency of the 10 Hz grid exactly.
QString Mhz(double value)
{
    return QString::number(value, 'f', 6);
}

} // namespace

QString ChoiceText(const QStringList& list, int position)
{
    return position >= 0 && position < list.size() ? list.at(position) : QString::number(position);
}

QString PowerWord(int power)
{
    return ChoiceText(PowerWords(), power);
}

QString ScanWord(int scan)
{
    return ChoiceText(ScanWords(), scan);
}

const std::array<ChannelFieldText, 15> kChannelFieldTexts{{
    {"FreRx", [](const ChannelRecord& r, double) { return Mhz(r.FreRx); }},
    {"FreTx", [](const ChannelRecord&, double freTx) { return Mhz(freTx); }},
    {"Offset", [](const ChannelRecord& r, double) { return Mhz(r.Offset); }},
    {"OffsetMode", [](const ChannelRecord& r, double) { return ChoiceText(OffsetModeWords(), r.OffsetMode); }},
    {"DUP", [](const ChannelRecord& r, double) { return ChoiceText(DupList(), r.DUP); }},
    {"EnCTCSS", [](const ChannelRecord& r, double) { return ChoiceText(CtcssList(), r.EnCTCSS); }},
    {"DeCTCSS", [](const ChannelRecord& r, double) { return ChoiceText(CtcssList(), r.DeCTCSS); }},
    {"EnCDCSS", [](const ChannelRecord& r, double) { return ChoiceText(DcsList(), r.EnCDCSS); }},
    {"DeCDCSS", [](const ChannelRecord& r, double) { return ChoiceText(DcsList(), r.DeCDCSS); }},
    {"Power", [](const ChannelRecord& r, double) { return PowerWord(r.Power); }},
    {"Scan", [](const ChannelRecord& r, double) { return ScanWord(r.Scan); }},
    {"WN", [](const ChannelRecord& r, double) { return ChoiceText(WnList(), r.WN); }},
    {"Step", [](const ChannelRecord& r, double) { return ChoiceText(StepList(), r.Step); }},
    {"SQLType", [](const ChannelRecord& r, double) { return ChoiceText(SqlTypeList(), r.SQLType); }},
    {"Name", [](const ChannelRecord& r, double) { return QLatin1Char('"') + TrimFixedText(r.Name) + QLatin1Char('"'); }},
}};

} // namespace zw7j
