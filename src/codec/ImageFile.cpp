#include "codec/ImageFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace zw7j {

std::optional<CloneImage> ReadImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than an image shows a file that is too long.
    const QByteArray bytes = file.read(kCloneImageSize + 1);
    if (bytes.size() != kCloneImageSize)
        return std::nullopt;
    CloneImage image{};
    std::transform(bytes.begin(), bytes.end(), image.begin(), [](char c) { return static_cast<uint8_t>(c); });
    return image;
}

bool WriteImageFile(const QString& path, const CloneImage& image)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(image.data()), kCloneImageSize) == kCloneImageSize
        && file.commit();
}

} // namespace zw7j
