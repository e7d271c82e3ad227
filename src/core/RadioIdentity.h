#pragma once
#include "values/Bands.h"

#include <QString>
#include <cstdint>

namespace zw7j {

// The radio the data set belongs to: the supported model at start-up, the radio's own identity
// after a read.
struct RadioIdentity {
    QString SupportedModel = QStringLiteral("QN-80K");
    QString ModelName = QStringLiteral("ZW-7J");
    QString BandText = kBandTextVariant0;
    int16_t BandVariant = 0;
    BandLimits limits;
};

inline const QString kSupportedModel = QStringLiteral("QN-80K");
inline const QString kExpectedVersion = QStringLiteral("V100");

} // namespace zw7j
