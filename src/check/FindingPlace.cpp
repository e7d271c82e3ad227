#include "check/FindingPlace.h"

#include "core/ChannelFieldRules.h"

#include <array>
#include <utility>

namespace zw7j {

namespace {

// The `show --json` names of the channel fields and the grid columns that edit them.
constexpr std::array<std::pair<const char*, int>, 15> kChannelColumns{{
    {"FreRx", FieldFreRx}, {"FreTx", FieldFreTx}, {"Offset", FieldOffset}, {"OffsetMode", FieldOffsetMode},
    {"DUP", FieldDup}, {"DeCTCSS", FieldDeCtcss}, {"EnCTCSS", FieldEnCtcss}, {"DeCDCSS", FieldDeDcs},
    {"EnCDCSS", FieldEnDcs}, {"Name", FieldName}, {"Power", FieldPower}, {"Scan", FieldScan}, {"WN", FieldWn},
    {"Step", FieldStep}, {"SQLType", FieldSqlType},
}};

// The fields the DTMF dialog edits.
constexpr std::array<const char*, 4> kDtmfFields{"DtmfMode", "DtmfDelay", "DtmfSpeed", "DtmfMemories"};

int ColumnOf(const QString& field)
{
    for (const auto& [name, column] : kChannelColumns) {
        if (field == QLatin1String(name))
            return column;
    }
    return 0;
}

} // namespace

FindingPlace PlaceOf(const Finding& finding)
{
    if (finding.field == QLatin1String("Banks"))
        return {FindingHolder::Banks, finding.channel, 0, finding.item};
    if (finding.channel != kNoChannel)
        return {FindingHolder::ChannelCell, finding.channel, ColumnOf(finding.field), 0};
    for (const char* name : kDtmfFields) {
        if (finding.field == QLatin1String(name))
            return {FindingHolder::DtmfMemories, kNoChannel, 0, finding.item};
    }
    return {FindingHolder::FunctionSettings, kNoChannel, 0, finding.item};
}

} // namespace zw7j
