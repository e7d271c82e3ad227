/*
 * Loads and saves a clone image as a file holding exactly the image's bytes. ReadImageFileOrWhy
 * does the reading and explains any refusal, ReadImageFile keeps only the image, and
 * WriteImageFile hands the bytes to WriteFileSafely.
 */
#include "codec/ImageFile.h"

#include "storage/RegularFileRead.h"

#include <algorithm>

namespace zw7j {

ImageFileRead ReadImageFileOrWhy(const QString& path)
{
    // One byte more than an image shows a file that is too long.
    const RegularFileBytes file = ReadRegularFileOrWhy(path, kCloneImageSize + 1);
    if (!file.bytes)
        return {std::nullopt, file.whyNot};
    const QByteArray& bytes = *file.bytes;
    // The read asked for at most kCloneImageSize + 1 bytes, so a larger count can only mean a
    // longer file. The message therefore says "more than" instead of a size it never counted.
    if (bytes.size() != kCloneImageSize) {
        return {std::nullopt, QStringLiteral("not a clone image: %1 bytes where an image has %2")
                .arg(bytes.size() > kCloneImageSize ? QStringLiteral("more than %1").arg(kCloneImageSize) : QString::number(bytes.size()))
                .arg(kCloneImageSize)};
    }
    CloneImage image{};
    std::transform(bytes.begin(), bytes.end(), image.begin(), [](char c) { return static_cast<uint8_t>(c); });
    return {image, QString()};
}

std::optional<CloneImage> ReadImageFile(const QString& path)
{
    return ReadImageFileOrWhy(path).image;
}

FileWriteResult WriteImageFile(const QString& path, const CloneImage& image)
{
    return WriteFileSafely(path, QByteArrayView(image.data(), qsizetype(image.size())));
}

} // namespace zw7j
