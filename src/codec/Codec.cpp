#include "codec/Codec.h"

namespace zw7j {

void ClearCommData(CloneImage& image)
{
    image.fill(0);
}

bool SetCommData(CloneImage& image, DataCopy& working, uint8_t radioTypeCode, Prompter& prompter)
{
    // Whatever the encoders leave out must reach the radio as zero.
    ClearCommData(image);
    if (!SetCommDataByFrequency(image, working, prompter))
        return false;
    const bool optionsEncoded = SetCommDataByOption(image, working.header.Options, radioTypeCode, prompter);
    SetCommDataByBank(image, working.header.Banks);
    return optionsEncoded;
}

void SetDataByCommData(const CloneImage& image, DataCopy& working, uint8_t radioTypeCode,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults)
{
    SetOptionByCommData(image, working.header.Options);
    SetFrequencyByCommData(image, working, radioTypeCode, pChannelDefaults);
    SetBankByCommData(image, working.header.Banks);
}

} // namespace zw7j
