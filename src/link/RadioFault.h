#pragma once
#include "link/CloneFrames.h"

#include <QString>
#include <optional>

namespace zw7j {

// A way for the virtual radio to misbehave, for tests and for trying the program.
struct RadioFault {
    enum class Kind {
        Silent,         // no answer (the cable still echoes)
        BadChecksum,    // a read block whose checksum is wrong
        WrongAddress,   // a read block of the next address
        WrongLength,    // a read block whose length byte is not 16
        StrayByte,      // one extra byte in front of the answer
        Resend,         // 0x0A to a write block: "send it again"
        Gone,           // the radio goes away for good
    };
    enum class Target { Any, Program, Ident, Block, End };
    static constexpr int kAlways = 0;

    Kind kind = Kind::Silent;
    Target target = Target::Any;
    int block = -1;     // with Target::Block: the block index 0-531, or -1 for any block
    int times = 1;      // how many answers it spoils; kAlways for every one

    bool AppliesTo(Request request, int blockIndex) const;
};

// KIND[@WHERE][:N], as the simulator takes it (see kRadioFaultHelp).
std::optional<RadioFault> ParseRadioFault(const QString& text);
extern const char* const kRadioFaultHelp;

} // namespace zw7j
