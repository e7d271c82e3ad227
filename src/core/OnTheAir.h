#pragma once
#include "core/DataSet.h"

#include <compare>
#include <cstdint>

namespace zw7j {

// What a channel does on the air, and nothing else: the frequency it receives on, the one it
// transmits on (a split channel's own, or the receive frequency moved by shift and offset), its
// bandwidth, its squelch type and the tones or codes that squelch type uses. Two channels with
// the same OnTheAir cannot be told apart by anyone listening or calling; their names, power,
// scan and step, and a tone the squelch type leaves unused, do not count. Which tones count:
//   Off       none                     R-Tone    the decode tone
//   T-Tone    the encode tone          TSQL      both tones
//   REV TN    the decode tone          DCS       both codes
//   PAGER     none of the channel's own (the pager's tones are settings)
// Skipping duplicates in a merge, the check's same-channel warning and the compare's moved
// channels all judge by this one rule.
struct OnTheAir {
    static constexpr int16_t kUnused = -1;

    int64_t receive = 0;        // 10 Hz units
    int64_t transmit = 0;       // 10 Hz units
    int16_t bandwidth = 0;
    int16_t squelch = 0;
    int16_t encodeTone = kUnused;
    int16_t decodeTone = kUnused;
    int16_t encodeCode = kUnused;
    int16_t decodeCode = kUnused;

    auto operator<=>(const OnTheAir&) const = default;
};

// A channel held outside a data set, with its transmit frequency (split when it differs from
// the receive frequency).
OnTheAir OnTheAirOf(const ChannelRecord& row, double freTx);
// The channel in `slot` of a data set, transmitting as the grid shows it.
OnTheAir OnTheAirOf(const DataCopy& copy, int slot);

bool SameOnTheAir(const ChannelRecord& a, double freTxA, const ChannelRecord& b, double freTxB);

} // namespace zw7j
