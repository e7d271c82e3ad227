#pragma once
#include <QString>

namespace zw7j {

// What an encoder shows when a value has no place in the image.
inline const QString kFrequencyEncodingError = QStringLiteral("SetCommDataByFrequencyError");
inline const QString kOptionEncodingError = QStringLiteral("SetCommDataByOptionError");

} // namespace zw7j
