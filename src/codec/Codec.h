#pragma once
#include "codec/CloneImage.h"
#include "core/DataSet.h"

#include <array>

namespace zw7j {

class Prompter;

// Data set -> image, for a write. Each encoder reports its failure (kFrequencyEncodingError,
// kOptionEncodingError) through the prompter and returns false.
void ClearImage(CloneImage& image);
// Clears the image, then encodes the channels first; settings and banks only when the channels
// encoded. False when any part failed; the caller then stops the write
// before a block is sent.
bool EncodeImage(CloneImage& image, DataCopy& working, uint8_t radioTypeCode, Prompter& prompter);
bool EncodeChannels(CloneImage& image, const DataCopy& working, Prompter& prompter);
bool EncodeSettings(CloneImage& image, const OptionSettings& options, uint8_t radioTypeCode, Prompter& prompter);
// Also drops every bank entry above 220 from the table itself.
void EncodeBanks(CloneImage& image, BankTable& banks);

// Image -> data set, after a read: settings first (the channels need the P key modes), then the
// channels with their transmit frequencies, then the banks.
void DecodeImage(const CloneImage& image, DataCopy& working, uint8_t radioTypeCode,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults);
void DecodeSettings(const CloneImage& image, OptionSettings& options);
void DecodeChannels(const CloneImage& image, DataCopy& working, uint8_t radioTypeCode,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults);
void DecodeBanks(const CloneImage& image, BankTable& banks);

} // namespace zw7j
