/*
 * Splits "IN -o OUT [OPTION VALUE]" into its parts and gives nothing when an argument is repeated,
 * unknown or incomplete.
 */
#include "InOutArguments.h"

namespace zw7j::cli {

std::optional<InOutArguments> ParseInOut(const QStringList& args, const QString& extraOption)
{
    InOutArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // A trailing or second -o falls through to the last branch, so "a -o" gives nothing.
        if (arg == QLatin1String("-o") && hasValue && parsed.output.isEmpty())
            parsed.output = args[++i];
        else if (!extraOption.isEmpty() && arg == extraOption && hasValue && !parsed.extra)
            parsed.extra = args[++i];
        else if (!arg.startsWith(QLatin1Char('-')) && parsed.input.isEmpty())
            parsed.input = arg;
        else
            return std::nullopt;
    }
    if (parsed.input.isEmpty() || parsed.output.isEmpty())
        return std::nullopt;
    return parsed;
}

} // namespace zw7j::cli
