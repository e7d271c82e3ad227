#pragma once
#include "values/ChannelChoices.h"
#include "values/ChannelNumbers.h"

#include <QString>
#include <array>
#include <cstdint>

namespace zw7j {

constexpr int kReservedChannelWords = 7;

// One channel. Choice fields hold the 0-based position in their choice list (the enums of
// values/ChannelChoices.h). The field names are those of the .dat record and of show --json.
struct ChannelRecord {
    int16_t ChNum = 0;
    int16_t InUse = 0;      // 1: the row holds a channel
    int16_t Scan = 0;       // ScanChoice
    double FreRx = 0.0;     // MHz
    double Offset = 0.0;    // MHz: the offset of the transmit frequency
    int16_t Power = 0;      // PowerLevel
    int16_t EnCTCSS = 0;    // encode (transmit) CTCSS tone: position in CtcssList
    int16_t DeCTCSS = 0;    // decode (receive) CTCSS tone
    int16_t EnCDCSS = 0;    // encode DCS code: position in DcsList
    int16_t DeCDCSS = 0;    // decode DCS code
    int16_t OffsetMode = 0; // OffsetModeChoice
    int16_t DUP = 0;        // ShiftDirection: plus, minus or simplex
    int16_t WN = 0;         // wide/narrow: Bandwidth
    int16_t Step = 0;       // tuning step: position in StepList
    int16_t SQLType = 0;    // squelch type: SquelchType
    QString Name = QString(kNameWidth, QLatin1Char(' '));
    std::array<int16_t, kReservedChannelWords> Reserved{};

    bool operator==(const ChannelRecord&) const = default;
};

} // namespace zw7j
