/*
 * Maps field names, as the records and JSON name them, to ChannelFieldId numbers by a linear
 * search of a fixed fifteen-entry table.
 */
#include "core/ChannelFieldNames.h"

#include "core/ChannelFieldRules.h"

#include <array>
#include <utility>

namespace zw7j {

namespace {

constexpr std::array<std::pair<const char*, int>, 15> kChannelFieldNames{{
    {"FreRx", FieldFreRx}, {"FreTx", FieldFreTx}, {"Offset", FieldOffset}, {"OffsetMode", FieldOffsetMode},
    {"DUP", FieldDup}, {"DeCTCSS", FieldDeCtcss}, {"EnCTCSS", FieldEnCtcss}, {"DeCDCSS", FieldDeDcs},
    {"EnCDCSS", FieldEnDcs}, {"Name", FieldName}, {"Power", FieldPower}, {"Scan", FieldScan}, {"WN", FieldWn},
    {"Step", FieldStep}, {"SQLType", FieldSqlType},
}};

} // namespace

int ChannelFieldIdOfName(const QString& name)
{
    for (const auto& [fieldName, id] : kChannelFieldNames) {
        // The match is exact and case-sensitive. An unknown name falls through to 0, which no
        // field id uses.
        if (name == QLatin1String(fieldName))
            return id;
    }
    return 0;
}

} // namespace zw7j
