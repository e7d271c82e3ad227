/*
 * Maps a model code to a display name. The code is trimmed with TrimFixedText and looked up by
 * exact, case-sensitive match in a fixed six-entry table; any other code yields "Unknown".
 */
#include "core/ModelTable.h"

#include "values/FixedText.h"

#include <array>
#include <utility>

namespace zw7j {

namespace {
constexpr std::array<std::pair<const char*, const char*>, 6> kModels{{
    {"QN-62B", "ZW-7C"},
    {"QN-68D", "ZW-7E"},
    {"QN-79G", "ZW-83"},
    {"J-906", "ZW-91"},
    {"QN-57H", "ZW-46"},
    {"QN-80K", "ZW-7J"},
}};
}

QString ModelNameFromCode(const QString& modelCode)
{
    const QString code = TrimFixedText(modelCode);
    for (const auto& [knownCode, name] : kModels) {
        if (code == QLatin1String(knownCode))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("Unknown");
}

} // namespace zw7j
