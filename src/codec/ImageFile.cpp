#include "codec/ImageFile.h"

#include "storage/RegularFileRead.h"

#include <algorithm>

namespace zw7j {

std::optional<CloneImage> ReadImageFile(const QString& path)
{
    // One byte more than an image shows a file that is too long.
    const auto bytes = ReadRegularFile(path, kCloneImageSize + 1);
    if (!bytes || bytes->size() != kCloneImageSize)
        return std::nullopt;
    CloneImage image{};
    std::transform(bytes->begin(), bytes->end(), image.begin(), [](char c) { return static_cast<uint8_t>(c); });
    return image;
}

FileWriteResult WriteImageFile(const QString& path, const CloneImage& image)
{
    return WriteFileSafely(path, QByteArrayView(image.data(), qsizetype(image.size())));
}

} // namespace zw7j
