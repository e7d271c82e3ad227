#pragma once
#include "codec/CloneImage.h"
#include "core/DataSet.h"

#include <QString>
#include <array>
#include <functional>

namespace zw7j {

class Prompter;

// A value the encoder could not put into the image: where it is, the stored field's name and
// the value as the data set holds it.
struct EncodingRefusal {
    enum class Place { Channel, Options, ChannelTable };
    Place place = Place::Channel;
    int channel = 0;    // Place::Channel: the channel's number
    QString field;
    QString value;
};
// How a caller words a refusal: a line of its own under the encoder's message.
using DescribeRefusal = std::function<QString(const EncodingRefusal&)>;

// Data set -> image, for a write. Each encoder reports its failure (kFrequencyEncodingError,
// kOptionEncodingError, then the line `describe` gives, when given) through the prompter and
// returns false.
void ClearImage(CloneImage& image);
// Clears the image, then encodes the channels first; settings and banks only when the channels
// encoded. False when any part failed; the caller then stops the write
// before a block is sent.
bool EncodeImage(CloneImage& image, DataCopy& working, uint8_t radioTypeCode, Prompter& prompter,
    const DescribeRefusal& describe = {});
bool EncodeChannels(CloneImage& image, const DataCopy& working, Prompter& prompter, const DescribeRefusal& describe = {});
bool EncodeSettings(CloneImage& image, const OptionSettings& options, uint8_t radioTypeCode, Prompter& prompter,
    const DescribeRefusal& describe = {});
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
