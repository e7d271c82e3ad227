#pragma once
#include <QString>
#include <variant>
#include <vector>

namespace zw7j {

// A list of memory and PMS limit channels as people type it: entries separated by commas, each a
// channel or a range "FIRST-LAST" of channels, where a channel is a memory number (1-200) or a
// PMS label (L1, U1 … L10, U10, without regard to case): "1-5,9,L1-U2". Blanks around entries are
// allowed. The channels come out ascending, each once.
struct ChannelListError {
    QString message;    // names the entry that is wrong
};
using ChannelListParse = std::variant<std::vector<int>, ChannelListError>;

ChannelListParse ParseChannelList(const QString& text);

} // namespace zw7j
