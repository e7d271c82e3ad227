/*
 * Implements `edit`, which changes chosen fields and bank memberships of a list of channels, and
 * `sort`, which reorders memory channels by frequency, name or number. Both parse their arguments
 * with ParseEditArguments and check every value before IN is opened, so a bad value never touches
 * a file. They then read IN after a read-only startup, change the working copy, and save it to OUT
 * once the output guard's WriteRefusal allows it. Edit reports on standard error what it could not
 * store and which empty channels it left alone.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"

#include "core/AppState.h"
#include "core/ManyChannelChange.h"
#include "core/ChannelListText.h"
#include "core/ManyChannelArrange.h"
#include "startup/Startup.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "interchange/ManyChannelChangeNotes.h"
#include "interchange/ChannelFieldValues.h"
#include "values/ChannelLabel.h"
#include "values/EchoedText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <variant>

namespace zw7j::cli {

namespace {

// The arguments of edit and sort: IN, -o OUT and named options; the repeatable ones collect
// every value.
struct EditArguments {
    QString input;
    QString output;
    // Each optional slot is filled at most once; a second --channels or --by makes the parse fail.
    std::optional<QString> channels;
    std::optional<QString> sortBy;
    QStringList sets;
    QStringList addToBanks;
    QStringList removeFromBanks;
};

std::optional<EditArguments> ParseEditArguments(const QStringList& args, bool forSort)
{
    EditArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Fails when the slot is already filled or no value follows. On success it takes the next
        // argument by advancing the outer index `i`.
        const auto once = [&](std::optional<QString>& slot) {
            if (slot || !hasValue)
                return false;
            slot = args[++i];
            return true;
        };
        const auto repeated = [&](QStringList& values) {
            // Sort allows none of the repeatable options, so for sort they count as unknown and
            // the parse fails.
            if (!hasValue || forSort)
                return false;
            values.append(args[++i]);
            return true;
        };
        bool known = false;
        // A second "-o", or "-o" as the last argument, matches no branch (it starts with "-"), so
        // it is unknown.
        if (arg == QLatin1String("-o") && hasValue && parsed.output.isEmpty()) {
            parsed.output = args[++i];
            known = true;
        } else if (arg == QLatin1String("--channels")) {
            known = once(parsed.channels);
        } else if (arg == QLatin1String("--by") && forSort) {
            known = once(parsed.sortBy);
        } else if (arg == QLatin1String("--set")) {
            known = repeated(parsed.sets);
        } else if (arg == QLatin1String("--add-to-bank")) {
            known = repeated(parsed.addToBanks);
        } else if (arg == QLatin1String("--remove-from-bank")) {
            known = repeated(parsed.removeFromBanks);
        } else if (!arg.startsWith(QLatin1Char('-')) && parsed.input.isEmpty()) {
            parsed.input = arg;
            known = true;
        }
        if (!known)
            return std::nullopt;
    }
    // Both commands need IN and OUT. --channels and --by are checked by the callers.
    if (parsed.input.isEmpty() || parsed.output.isEmpty())
        return std::nullopt;
    return parsed;
}

// The value lists are those of the grid with the English texts the program ships, whatever
// language file lies beside it, so that scripts read the same everywhere.
LanguageTexts ShippedEnglish()
{
    // Built from empty bytes instead of the language file beside the program.
    return LanguageTexts::FromBytes(QByteArray());
}

// "FIELD=VALUE" as a request, or the usage error that names what is wrong.
ChannelFieldValueParse ParseSet(const QString& set, const LanguageTexts& english)
{
    // Splits at the first "=", so "name=a=b" gives the field "name" and the value "a=b".
    const qsizetype equals = set.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("--set needs FIELD=VALUE, not \"%1\"").arg(Echoed(set));
    return ParseChannelFieldValue(set.left(equals), set.mid(equals + 1), english);
}

std::optional<int> BankNumber(const QString& text)
{
    bool ok = false;
    const int bank = text.toInt(&ok);
    // Text that is not a whole number, or is outside 1..kBankCount, gives nullopt.
    return ok && bank >= 1 && bank <= kBankCount ? std::optional(bank) : std::nullopt;
}

std::variant<std::vector<int>, QString> ChannelsOf(const QString& list)
{
    ChannelListParse parsed = ParseChannelList(list);
    // The error comes back as plain text, so each caller can choose ValueError or UsageError.
    if (const auto* error = std::get_if<ChannelListError>(&parsed))
        return error->message;
    return std::get<std::vector<int>>(std::move(parsed));
}

constexpr std::array<std::pair<const char*, ChannelSortKey>, 3> kSortKeys{{
    {"frequency", ChannelSortKey::Frequency}, {"name", ChannelSortKey::Name}, {"number", ChannelSortKey::Number},
}};

// Reads IN into a fresh state; false (the reason on standard error) when it cannot be used.
bool OpenInput(AppState& state, const QString& path)
{
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    return OpenInputFile(state, path);
}

// "3, 5-9, L1": channels ascending, runs of consecutive numbers as ranges.
QString ChannelRanges(const std::vector<int>& chNums)
{
    QStringList parts;
    // Needs chNums in ascending order. Each pass takes the longest run of consecutive numbers from
    // i and jumps past it. For example, {3,5,6,7,9} gives "3, 5-7, 9".
    for (std::size_t i = 0; i < chNums.size();) {
        std::size_t last = i;
        while (last + 1 < chNums.size() && chNums[last + 1] == chNums[last] + 1)
            ++last;
        parts << (last == i ? ChannelLabel(chNums[i]) : ChannelLabel(chNums[i]) + QLatin1Char('-') + ChannelLabel(chNums[last]));
        i = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

int RunEdit(const QStringList& args)
{
    const QString usage = QStringLiteral("edit needs IN.dat -o OUT.dat --channels LIST and at least one of "
        "--set FIELD=VALUE, --add-to-bank N, --remove-from-bank N");
    const std::optional<EditArguments> parsed = ParseEditArguments(args, false);
    // An edit must name its channels and at least one change.
    if (!parsed || !parsed->channels
        || (parsed->sets.isEmpty() && parsed->addToBanks.isEmpty() && parsed->removeFromBanks.isEmpty()))
        return UsageError(usage);
    auto channels = ChannelsOf(*parsed->channels);
    if (const auto* error = std::get_if<QString>(&channels))
        return ValueError(*error);

    const LanguageTexts english = ShippedEnglish();
    ManyChannelChangeRequest request;
    for (const QString& set : parsed->sets) {
        auto field = ParseSet(set, english);
        if (const auto* error = std::get_if<QString>(&field))
            return ValueError(*error);
        const ManyChannelFieldValue value = std::get<ManyChannelFieldValue>(field);
        // A second --set for a field already requested is refused, even when the values are the
        // same.
        for (const ManyChannelFieldValue& earlier : request.fields) {
            if (earlier.fieldId == value.fieldId)
                return ValueError(QStringLiteral("%1 is set twice").arg(ManyChannelFieldName(value.fieldId)));
        }
        request.fields.push_back(value);
    }
    // One loop handles both lists; the flag says whether the bank is joined (true) or left
    // (false). A bank named in both lists is refused as named twice.
    for (const auto& [texts, member] : {std::pair{&parsed->addToBanks, true}, std::pair{&parsed->removeFromBanks, false}}) {
        for (const QString& text : *texts) {
            const std::optional<int> bank = BankNumber(text);
            if (!bank)
                return ValueError(QStringLiteral("bank \"%1\" is not a bank number 1-10").arg(Echoed(text)));
            for (const BankMembership& earlier : request.banks) {
                if (earlier.bank == *bank)
                    return ValueError(QStringLiteral("bank %1 is named twice").arg(*bank));
            }
            request.banks.push_back({*bank, member});
        }
    }

    const DataFileGuard output(parsed->output);
    AppState state;
    // An IN that cannot be read gives status 2, as RunEdit's declared contract states.
    if (!OpenInput(state, parsed->input))
        return kUsage;
    const std::vector<int>& chosen = std::get<std::vector<int>>(channels);
    // Empty channels are collected before the change, so the list reflects IN.
    std::vector<int> empty;
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(empty),
        [&](int chNum) { return !state.data.working.RowExists(chNum); });
    const ManyChannelChangeReport report = ApplyManyChannelChange(state.data.working, state.identity.limits, english,
        chosen, request);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    // A failed save also gives 2: nothing was written.
    if (!SaveOutputFile(state, parsed->output))
        return kUsage;
    // Notes are printed only after OUT is saved, so they describe a file that exists.
    for (const QString& line : ManyChannelChangeNoteLines(state.data.working, report, english))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    // Nothing is asked of an empty channel, so it does not fail the command; it is not passed
    // over unseen either.
    if (!empty.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("Empty, so left as they were: %1").arg(ChannelRanges(empty))));
    }
    // Any note makes the status 1 even though OUT was written. Empty channels alone do not.
    return report.notes.empty() ? kOk : kFailed;
}

int RunSort(const QStringList& args)
{
    const std::optional<EditArguments> parsed = ParseEditArguments(args, true);
    if (!parsed || !parsed->sortBy)
        return UsageError(QStringLiteral("sort needs IN.dat -o OUT.dat --by frequency|name|number and at most --channels LIST"));
    std::optional<ChannelSortKey> key;
    // Matching ignores case, so "Name" works. There is no break, but the three names differ, so at
    // most one matches.
    for (const auto& [name, sortKey] : kSortKeys) {
        if (parsed->sortBy->compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            key = sortKey;
    }
    if (!key)
        return UsageError(QStringLiteral("--by takes frequency, name or number, not \"%1\"").arg(Echoed(*parsed->sortBy)));
    // Without --channels, every memory channel takes part in the sort.
    std::vector<int> positions = AllMemoryChannels();
    if (parsed->channels) {
        auto channels = ChannelsOf(*parsed->channels);
        if (const auto* error = std::get_if<QString>(&channels))
            return UsageError(*error);
        positions = std::get<std::vector<int>>(std::move(channels));
        // Only the last position is compared with kLastMemoryChannel, which needs the parsed list
        // to be ascending.
        if (positions.back() > kLastMemoryChannel)
            return UsageError(QStringLiteral("sort --channels takes memory channels 1-200 only, not %1")
                .arg(ChannelLabel(positions.back())));
    }

    const DataFileGuard output(parsed->output);
    AppState state;
    if (!OpenInput(state, parsed->input))
        return kUsage;
    // Channels are reordered only among the listed positions.
    SortChannels(state.data.working, positions, *key);
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    return SaveOutputFile(state, parsed->output) ? kOk : kUsage;
}

} // namespace zw7j::cli
