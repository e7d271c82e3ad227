#pragma once
#include <cstdint>

namespace zw7j {

// What a channel's choice fields store: the position of the choice in the field's choice list.
// They are the values of the .dat record and of show --json, so they never change.

// DUP: the transmit frequency lies Offset above or below the receive frequency, or on it.
enum ShiftDirection : int16_t { ShiftPlus = 0, ShiftMinus = 1, ShiftSimplex = 2 };

// OffsetMode: the transmit frequency follows from the shift and offset, or is a split frequency of its own.
enum OffsetModeChoice : int16_t { OffsetModeShift = 0, OffsetModeSplit = 1 };

// SQLType: what the radio sends and listens for (a CTCSS tone or a DCS code).
enum SquelchType : int16_t {
    SquelchOff = 0,
    SquelchRTone = 1,       // tone on receive only
    SquelchTTone = 2,       // tone on transmit only
    SquelchTsql = 3,        // tone squelch both ways
    SquelchRevTone = 4,     // reverse tone: mutes while the tone is heard
    SquelchDcs = 5,         // digital coded squelch both ways
    SquelchPager = 6,
};

// Power: transmit power.
enum PowerLevel : int16_t { PowerLow = 0, PowerMid = 1, PowerHigh = 2 };

// WN: the channel's bandwidth, wide or narrow FM.
enum Bandwidth : int16_t { BandwidthWide = 0, BandwidthNarrow = 1 };

// Scan: whether the memory scan stops on the channel.
enum ScanChoice : int16_t { ScanSkip = 0, ScanInclude = 1 };

} // namespace zw7j
