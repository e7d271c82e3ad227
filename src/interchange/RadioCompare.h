#pragma once
#include "codec/CloneImage.h"
#include "codec/Codec.h"
#include "core/DataSet.h"
#include "interchange/DataSetDiff.h"

#include <array>
#include <optional>

namespace zw7j {

class Prompter;

// What the radio holds against what a write of `copy` would send it. Both images are read back
// into data sets over `copy` the way a read does, so the list names channels and settings
// rather than bytes; bytes that differ without any such difference are listed as byte ranges.
// Empty exactly when the radio's image equals the image a write would send. Nothing when the
// data set cannot be encoded (the prompter has said why, with the line `describe` gives).
std::optional<QList<Difference>> CompareWithRadio(const DataCopy& copy, const CloneImage& radioImage,
    uint8_t radioTypeCode, const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults, Prompter& prompter,
    const DescribeRefusal& describe = {});

} // namespace zw7j
