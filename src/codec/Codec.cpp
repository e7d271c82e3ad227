#include "codec/Codec.h"

namespace zw7j {

void ClearCommData(CloneImage& image) { image.fill(0); }
bool SetCommData(CloneImage&, DataCopy&, uint8_t, Prompter&) { return false; }
bool SetCommDataByFrequency(CloneImage&, const DataCopy&, Prompter&) { return false; }
bool SetCommDataByOption(CloneImage&, const OptionSettings&, uint8_t, Prompter&) { return false; }
void SetCommDataByBank(CloneImage&, BankTable&) {}
void SetDataByCommData(const CloneImage&, DataCopy&, uint8_t, const std::array<ChannelRecord, kPKeyCount>&) {}
void SetOptionByCommData(const CloneImage&, OptionSettings&) {}
void SetFrequencyByCommData(const CloneImage&, DataCopy&, uint8_t, const std::array<ChannelRecord, kPKeyCount>&) {}
void SetBankByCommData(const CloneImage&, BankTable&) {}

} // namespace zw7j
