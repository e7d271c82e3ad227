#pragma once
#include <cstdint>

namespace zw7j {

// The codes a channel's choice fields store: the position in the field's choice list. They are
// the values of the .dat record and of show --json, so they never change.

// DUP: the transmit frequency lies Offset above or below the receive frequency, or on it.
enum ShiftCode : int16_t { ShiftPlus = 0, ShiftMinus = 1, ShiftSimplex = 2 };

// OffsetMode: the transmit frequency follows from the shift, or is a split frequency of its own.
enum OffsetModeCode : int16_t { OffsetModeShift = 0, OffsetModeSplit = 1 };

// SQLType: what the radio sends and listens for (tone or digital code).
enum SquelchCode : int16_t {
    SquelchOff = 0,
    SquelchRTone = 1,       // tone on receive only
    SquelchTTone = 2,       // tone on transmit only
    SquelchTsql = 3,        // tone squelch both ways
    SquelchRevTone = 4,     // reverse tone: mutes while the tone is heard
    SquelchDcs = 5,         // digital coded squelch both ways
    SquelchPager = 6,
};

// Power: transmit power.
enum PowerCode : int16_t { PowerLow = 0, PowerMid = 1, PowerHigh = 2 };

// WN: the channel's bandwidth, wide or narrow FM.
enum BandwidthCode : int16_t { BandwidthWide = 0, BandwidthNarrow = 1 };

// Scan: whether the memory scan stops on the channel.
enum ScanCode : int16_t { ScanSkip = 0, ScanInclude = 1 };

} // namespace zw7j
