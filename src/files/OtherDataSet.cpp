/*
 * Reads another data set from a file, trying a clone image before a data file. A file of exactly
 * the image size that reads as an image is decoded over a copy of the working data, with type code
 * 0. Any other file is read as a data file of the supported model, and a reason is reported when
 * that read fails.
 */
#include "files/OtherDataSet.h"

#include "codec/Codec.h"
#include "codec/ImageFile.h"
#include "files/DataFile.h"

#include <QFileInfo>

namespace zw7j {

OtherDataSet ReadOtherDataSet(const QString& path, const AppState& state)
{
    OtherDataSet result;
    const QFileInfo file(path);
    if (file.isFile() && file.size() == kCloneImageSize) {
        if (const std::optional<CloneImage> image = ReadImageFile(path)) {
            result.copy = state.data.working;
            DecodeImage(*image, *result.copy, 0, state.PChannelDefaults);
            return result;
        }
    }
    DataFileRead read = ReadDataFile(path, kSupportedModel);
    if (read.copy)
        result.copy = std::move(read.copy);
    else
        result.failure = ReadFailure(path, read);
    return result;
}

} // namespace zw7j
