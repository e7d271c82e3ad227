#pragma once
#include "codec/CloneImage.h"

#include <QString>
#include <optional>

namespace zw7j {

// A clone image kept in a file of its own: exactly 8528 bytes, nothing else.
std::optional<CloneImage> ReadImageFile(const QString& path);
// Through a temporary file renamed over the target, so a failed write leaves the old file whole.
bool WriteImageFile(const QString& path, const CloneImage& image);

} // namespace zw7j
