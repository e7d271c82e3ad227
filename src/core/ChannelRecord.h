#pragma once
#include "values/ChannelNumbers.h"

#include <QString>
#include <array>
#include <cstdint>

namespace zw7j {

constexpr int kReservedChannelWords = 7;

// One channel. Choice fields hold the 0-based position in their choice list.
struct ChannelRecord {
    int16_t ChNum = 0;
    int16_t InUse = 0;
    int16_t Scan = 0;
    double FreRx = 0.0;     // MHz
    double Offset = 0.0;    // MHz
    int16_t Power = 0;
    int16_t EnCTCSS = 0;
    int16_t DeCTCSS = 0;
    int16_t EnCDCSS = 0;
    int16_t DeCDCSS = 0;
    int16_t OffsetMode = 0;
    int16_t DUP = 0;        // 0 Plus, 1 Minus, 2 Simplex
    int16_t WN = 0;
    int16_t Step = 0;
    int16_t SQLType = 0;
    QString Name = QString(kNameWidth, QLatin1Char(' '));
    std::array<int16_t, kReservedChannelWords> Reserved{};

    bool operator==(const ChannelRecord&) const = default;
};

} // namespace zw7j
