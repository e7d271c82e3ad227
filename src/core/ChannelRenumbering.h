#pragma once
#include "core/DataSet.h"

#include <QString>
#include <array>
#include <cstdint>

namespace zw7j {

// Where the memory and PMS limit channels (1-220) go when channels move: each keeps its number,
// takes a new one, or is removed. The channels above 220 never move. The caller keeps the new
// numbers distinct from each other and from the numbers of channels that stay.
class ChannelRenumbering {
public:
    ChannelRenumbering();

    void Move(int from, int to);
    void Remove(int chNum);
    // The new number of `chNum`: itself when it stays, 0 when it is removed.
    int NewNumber(int chNum) const;
    bool MovesNothing() const;

private:
    std::array<int16_t, kLastBankChannel + 1> m_newNumber{};
};

// Applies a renumbering to the data set: each row takes its channel's new number (a removed
// channel's row goes, the others keep their slots), and everything that names a channel follows
// it: the bank slots (a removed channel's slots empty), the channel of each programmable key in
// "Channel" mode (a removed channel's key keeps its number, as a single delete leaves it), and the
// scan setting's PMS pair, which follows its two limits to their new pair and goes back to "Band"
// when they are removed or no longer form a pair.
void RenumberChannels(DataCopy& copy, const ChannelRenumbering& renumbering);

// What an operation on many channels did: changed the data set, or was refused whole with a
// message for the user and changed nothing.
struct ManyChannelResult {
    bool changed = false;
    QString refusal;    // empty unless refused
};

} // namespace zw7j
