#pragma once
#include <QString>

namespace zw7j {

// What an operation on many channels did: changed the data set, or was refused whole with a
// message for the user and changed nothing.
struct ManyChannelResult {
    bool changed = false;
    QString refusal;    // empty unless refused
};

} // namespace zw7j
