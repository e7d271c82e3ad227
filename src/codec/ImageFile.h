#pragma once
#include "codec/CloneImage.h"
#include "storage/SafeFileWrite.h"

#include <QString>
#include <optional>

namespace zw7j {

// A clone image kept in a file of its own: exactly 8528 bytes, nothing else.
std::optional<CloneImage> ReadImageFile(const QString& path);
// The same, with why the file is no image when it is not: the system's words, or its size.
struct ImageFileRead {
    std::optional<CloneImage> image;
    QString whyNot;     // set exactly when `image` is empty
};
ImageFileRead ReadImageFileOrWhy(const QString& path);
// Written safely (WriteFileSafely): a failed write leaves the old file whole and says why.
FileWriteResult WriteImageFile(const QString& path, const CloneImage& image);

} // namespace zw7j
