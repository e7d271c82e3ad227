#pragma once

namespace zw7j::report {

// Language texts of the printed channel list.
constexpr int kTitleText = 8900;
constexpr int kMemoryChannelsText = 4410;
constexpr int kScanLimitsText = 4411;
constexpr int kBanksText = 4412;
constexpr int kFunctionSettingsText = 4413;
constexpr int kPageOfText = 4414;       // "Page %1 of %2"
constexpr int kPairText = 4415;
constexpr int kLowerText = 4416;
constexpr int kUpperText = 4417;
constexpr int kBankText = 4418;
constexpr int kNoChannelsText = 4419;
constexpr int kChannelText = 3006;

} // namespace zw7j::report
