#pragma once
// Pairs of memory channels that are, or are not, the same on the air: each squelch type against
// each tone and code field, each other field that counts or does not, a derived against a split
// transmit frequency, and a channel typed into an empty row against its copy imported from CSV.
// The merge's skip duplicates, the check's same-channel warning and the compare's moved channels
// are all tested over this one table.

#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"

#include "core/ChannelFieldRules.h"
#include "interchange/CsvExchange.h"
#include "lang/LanguageTexts.h"

#include <QString>
#include <array>
#include <vector>

struct ChannelPair {
    QString name;
    zw7j::ChannelRecord a;
    double txA;
    zw7j::ChannelRecord b;
    double txB;
    bool sameOnTheAir;
};

// Receives on 146.52, transmits 0.6 below it, every tone and code set to one of its own.
inline zw7j::ChannelRecord PairChannel(int16_t squelch)
{
    zw7j::ChannelRecord row = ChannelRow(1, 146.52);
    row.DUP = zw7j::ShiftMinus;
    row.Offset = 0.6;
    row.SQLType = squelch;
    row.EnCTCSS = 12;
    row.DeCTCSS = 13;
    row.EnCDCSS = 5;
    row.DeCDCSS = 6;
    return row;
}

// A channel typed into an empty row (New's defaults, then its receive frequency typed), and the
// channel the CSV export of it reads back as.
inline ChannelPair TypedAndImported()
{
    const zw7j::BandLimits limits;
    const zw7j::LanguageTexts texts;
    ScriptedPrompter prompter;
    zw7j::DataCopy typed;
    zw7j::StoreRxText(zw7j::ChannelEditContext{typed, limits, prompter, texts}, 1, QStringLiteral("145.5"));
    const zw7j::CsvImport imported = zw7j::ChannelsFromCsv(zw7j::ExportCsv(typed, limits).text, zw7j::DataCopy(), limits);
    const zw7j::CsvChannel& copy = imported.channels.at(0);
    return {QStringLiteral("typed channel and its imported copy"), typed.rows[0], typed.FreTx[0], copy.row, copy.FreTx, true};
}

inline std::vector<ChannelPair> OnTheAirPairs()
{
    using namespace zw7j;
    struct ToneField {
        const char* name;
        int16_t ChannelRecord::*member;
    };
    const std::array<ToneField, 4> tones{{{"encode tone", &ChannelRecord::EnCTCSS}, {"decode tone", &ChannelRecord::DeCTCSS},
        {"encode code", &ChannelRecord::EnCDCSS}, {"decode code", &ChannelRecord::DeCDCSS}}};
    struct Squelch {
        const char* name;
        int16_t type;
        std::array<bool, 4> uses;   // encode tone, decode tone, encode code, decode code
    };
    const std::array<Squelch, 7> squelches{{
        {"Off", SquelchOff, {false, false, false, false}},
        {"R-Tone", SquelchRTone, {false, true, false, false}},
        {"T-Tone", SquelchTTone, {true, false, false, false}},
        {"TSQL", SquelchTsql, {true, true, false, false}},
        {"REV TN", SquelchRevTone, {false, true, false, false}},
        {"DCS", SquelchDcs, {false, false, true, true}},
        {"PAGER", SquelchPager, {false, false, false, false}},
    }};
    std::vector<ChannelPair> pairs;
    for (const Squelch& squelch : squelches) {
        for (std::size_t field = 0; field < tones.size(); ++field) {
            const ChannelRecord a = PairChannel(squelch.type);
            ChannelRecord b = a;
            b.*tones[field].member += 1;
            pairs.push_back({QStringLiteral("%1, other %2").arg(QLatin1String(squelch.name), QLatin1String(tones[field].name)),
                a, a.FreRx, b, b.FreRx, !squelch.uses[field]});
        }
    }

    using Change = void (*)(ChannelRecord&, double& tx);
    const auto vary = [&pairs](const char* name, int16_t squelch, Change change, bool same) {
        const ChannelRecord a = PairChannel(squelch);
        ChannelRecord b = a;
        double tx = b.FreRx;
        change(b, tx);
        pairs.push_back({QLatin1String(name), a, a.FreRx, b, tx, same});
    };
    // Each of these counts on the air alone.
    vary("other receive frequency, transmitting alike", SquelchTsql, [](ChannelRecord& b, double& tx) {
        b.FreRx = 146.53;
        b.Offset = 0.61;
        tx = b.FreRx;
    }, false);
    vary("other shift", SquelchTsql, [](ChannelRecord& b, double&) { b.DUP = ShiftPlus; }, false);
    vary("other offset", SquelchTsql, [](ChannelRecord& b, double&) { b.Offset = 0.5; }, false);
    vary("split onto another frequency", SquelchTsql, [](ChannelRecord&, double& tx) { tx = 145.0; }, false);
    vary("other bandwidth", SquelchTsql, [](ChannelRecord& b, double&) { b.WN = BandwidthNarrow; }, false);
    vary("R-Tone and REV TN on the same decode tone", SquelchRTone, [](ChannelRecord& b, double&) { b.SQLType = SquelchRevTone; }, false);
    vary("Off and PAGER", SquelchOff, [](ChannelRecord& b, double&) { b.SQLType = SquelchPager; }, false);
    // None of these does.
    vary("split onto the derived frequency", SquelchTsql, [](ChannelRecord& b, double& tx) {
        b.DUP = ShiftSimplex;
        b.OffsetMode = OffsetModeSplit;
        tx = 145.92;
    }, true);
    vary("receive frequency within 10 Hz", SquelchTsql, [](ChannelRecord& b, double& tx) {
        b.FreRx = 146.520001;
        tx = b.FreRx;
    }, true);
    vary("other name, power, scan and step", SquelchTsql, [](ChannelRecord& b, double&) {
        b.Name = QStringLiteral("OTHER ");
        b.Power = PowerLow;
        b.Scan = ScanInclude;
        b.Step = 3;
    }, true);
    pairs.push_back(TypedAndImported());
    return pairs;
}
