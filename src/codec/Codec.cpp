/*
 * Chains the part encoders into one image for a write and the part decoders into one data set
 * after a read.
 */
#include "codec/Codec.h"

namespace zw7j {

void ClearImage(CloneImage& image)
{
    image.fill(0);
}

bool EncodeImage(CloneImage& image, DataCopy& working, uint8_t radioTypeCode, Prompter& prompter,
    const DescribeRefusal& describe)
{
    // Whatever the encoders leave out must reach the radio as zero.
    ClearImage(image);
    if (!EncodeChannels(image, working, prompter, describe))
        return false;
    // Settings are tried even though banks follow, and the banks are still encoded when the
    // settings fail; the result then reports that failure.
    const bool optionsEncoded = EncodeSettings(image, working.header.Options, radioTypeCode, prompter, describe);
    // Can change the data set's bank table, which is why working is not const.
    EncodeBanks(image, working.header.Banks);
    return optionsEncoded;
}

void DecodeImage(const CloneImage& image, DataCopy& working, uint8_t radioTypeCode,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults)
{
    DecodeSettings(image, working.header.Options);
    DecodeChannels(image, working, radioTypeCode, pChannelDefaults);
    DecodeBanks(image, working.header.Banks);
}

} // namespace zw7j
