#pragma once
#include <QString>

namespace zw7j {

// The model name shown to the user for a radio's model code; "Unknown" for any other code.
// The code is compared exactly, after TrimFixedText.
QString ModelNameFromCode(const QString& modelCode);

} // namespace zw7j
