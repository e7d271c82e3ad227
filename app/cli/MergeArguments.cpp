/*
 * Reads the merge options from a command's arguments and leaves the rest for the command.
 * TakeMergeOptions walks the arguments once, pulling out --skip-duplicates and the three options
 * that take a value. It refuses repeats and out-of-range values, and then checks --from against
 * the mode. ParseMergeCommandLine wraps it and prints the usage error.
 */
#include "MergeArguments.h"
#include "CliCommands.h"

#include "values/ChannelNumbers.h"

namespace zw7j::cli {

namespace {

std::optional<BankChoice> BankChoiceOf(const QString& text)
{
    if (text == QLatin1String("target"))
        return BankChoice{BankChoice::Target, 0};
    if (text == QLatin1String("source"))
        return BankChoice{BankChoice::Source, 0};
    if (text == QLatin1String("none"))
        return BankChoice{BankChoice::None, 0};
    bool isNumber = false;
    const int bank = text.toInt(&isNumber);
    // For example, "3" gives One with bank 3, while "0" or "x" gives nothing.
    if (isNumber && bank >= 1 && bank <= kBankCount)
        return BankChoice{BankChoice::One, bank};
    return std::nullopt;
}

} // namespace

std::optional<MergeOptions> TakeMergeOptions(QStringList& args, QString& error)
{
    MergeOptions options;
    // seen holds the options already taken, so a repeat is refused; rest keeps every other
    // argument in its order.
    QStringList seen;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool flag = arg == QLatin1String("--skip-duplicates");
        const bool withValue = arg == QLatin1String("--mode") || arg == QLatin1String("--from") || arg == QLatin1String("--banks");
        if (!flag && !withValue) {
            // Unknown arguments, even ones starting with '-', are left for the command rather than
            // refused here.
            rest << arg;
            continue;
        }
        if (seen.contains(arg)) {
            error = QStringLiteral("%1 is given twice").arg(arg);
            return std::nullopt;
        }
        seen << arg;
        if (flag) {
            options.skipDuplicates = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(arg);
            return std::nullopt;
        }
        // The value is taken even if it starts with '-', so "--mode --from" checks "--from" as a
        // mode.
        const QString value = args[++i];
        bool valid = true;
        if (arg == QLatin1String("--mode")) {
            valid = value == QLatin1String("free") || value == QLatin1String("location");
            // The mode is set before its check, but an invalid value returns below, so a wrong
            // Location never leaves the function.
            options.mode = value == QLatin1String("free") ? MergeMode::Free : MergeMode::Location;
        } else if (arg == QLatin1String("--from")) {
            options.firstFreePlace = value.toInt(&valid);
            // --from 0 fails the range check, and --from x fails toInt.
            valid = valid && options.firstFreePlace >= 1 && options.firstFreePlace <= kLastMemoryChannel;
        } else if (const std::optional<BankChoice> banks = BankChoiceOf(value)) {
            options.banks = *banks;
        } else {
            valid = false;
        }
        if (!valid) {
            error = QStringLiteral("%1 %2 is not allowed: %3").arg(arg, value,
                arg == QLatin1String("--mode") ? QStringLiteral("free or location")
                : arg == QLatin1String("--from") ? QStringLiteral("a memory channel 1-200")
                                                 : QStringLiteral("target, source, none or a bank 1-10"));
            return std::nullopt;
        }
    }
    // This is checked after the loop so the order does not matter: "--from 5 --mode free" passes
    // either way round.
    if (seen.contains(QStringLiteral("--from")) && options.mode != MergeMode::Free) {
        error = QStringLiteral("--from goes with --mode free");
        return std::nullopt;
    }
    // args is replaced only on success; on any error it keeps every argument.
    args = rest;
    return options;
}

std::optional<MergeCommandLine> ParseMergeCommandLine(const QString& command, const QStringList& args)
{
    // rest starts as a full copy of args, and TakeMergeOptions cuts it down in place.
    MergeCommandLine parsed{{}, args};
    QString error;
    const std::optional<MergeOptions> options = TakeMergeOptions(parsed.rest, error);
    if (!options) {
        UsageError(command + QStringLiteral(": ") + error);
        return std::nullopt;
    }
    parsed.options = *options;
    return parsed;
}

} // namespace zw7j::cli
