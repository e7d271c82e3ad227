/*
 * Compares the radio by encoding the copy the way a write would, then comparing bytes, then
 * comparing both images decoded back into data sets.
 */
#include "interchange/RadioCompare.h"

#include "codec/Codec.h"

#include <algorithm>

namespace zw7j {

std::optional<QList<Difference>> CompareWithRadio(const DataCopy& copy, const CloneImage& radioImage,
    uint8_t radioTypeCode, const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults, Prompter& prompter,
    const DescribeRefusal& describe)
{
    // Encoding is given its own copy, so the caller's copy stays as it was passed.
    DataCopy toEncode = copy;
    CloneImage written{};
    if (!EncodeImage(written, toEncode, radioTypeCode, prompter, describe))
        return std::nullopt;
    // The cable carries everything from the first block on; the bytes before it never reach the radio.
    if (std::equal(written.begin() + kCloneFirstBlock, written.end(), radioImage.begin() + kCloneFirstBlock))
        return QList<Difference>{};

    // Both images are decoded over the same copy, so settings that no image carries agree and
    // never show up as differences.
    DataCopy wouldHold = copy;
    DecodeImage(written, wouldHold, radioTypeCode, pChannelDefaults);
    DataCopy holds = copy;
    DecodeImage(radioImage, holds, radioTypeCode, pChannelDefaults);
    QList<Difference> differences = CompareDataCopies(wouldHold, holds);
    // When the decoded sets agree but the bytes differ, the list falls back to byte ranges.
    if (differences.isEmpty())
        differences = CompareImages(written, radioImage);
    return differences;
}

} // namespace zw7j
