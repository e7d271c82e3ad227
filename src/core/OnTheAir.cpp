#include "core/OnTheAir.h"

#include "core/TransmitFrequency.h"
#include "values/Frequency.h"

#include <array>

namespace zw7j {

namespace {

// Which of the four tone and code fields a squelch type sends or listens for.
struct UsedTones {
    bool encodeTone;
    bool decodeTone;
    bool encodeCode;
    bool decodeCode;
};

constexpr std::array<UsedTones, SquelchPager + 1> kUsedTones{{
    /* Off    */ {false, false, false, false},
    /* R-Tone */ {false, true, false, false},
    /* T-Tone */ {true, false, false, false},
    /* TSQL   */ {true, true, false, false},
    /* REV TN */ {false, true, false, false},
    /* DCS    */ {false, false, true, true},
    /* PAGER  */ {false, false, false, false},
}};

// A squelch type the radio does not know may use any of them: all four count.
constexpr UsedTones kUnknownSquelch{true, true, true, true};

OnTheAir Build(const ChannelRecord& row, double transmit)
{
    const UsedTones used = row.SQLType >= 0 && row.SQLType < static_cast<int>(kUsedTones.size())
        ? kUsedTones[static_cast<std::size_t>(row.SQLType)] : kUnknownSquelch;
    OnTheAir air;
    air.receive = ToTenHertzUnits(row.FreRx);
    air.transmit = ToTenHertzUnits(transmit);
    air.bandwidth = row.WN;
    air.squelch = row.SQLType;
    air.encodeTone = used.encodeTone ? row.EnCTCSS : OnTheAir::kUnused;
    air.decodeTone = used.decodeTone ? row.DeCTCSS : OnTheAir::kUnused;
    air.encodeCode = used.encodeCode ? row.EnCDCSS : OnTheAir::kUnused;
    air.decodeCode = used.decodeCode ? row.DeCDCSS : OnTheAir::kUnused;
    return air;
}

} // namespace

OnTheAir OnTheAirOf(const ChannelRecord& row, double freTx)
{
    return Build(row, TransmitFrequencyOf(row, freTx));
}

OnTheAir OnTheAirOf(const DataCopy& copy, int slot)
{
    return Build(copy.rows[slot], TransmitFrequency(copy, slot));
}

bool SameOnTheAir(const ChannelRecord& a, double freTxA, const ChannelRecord& b, double freTxB)
{
    return OnTheAirOf(a, freTxA) == OnTheAirOf(b, freTxB);
}

} // namespace zw7j
