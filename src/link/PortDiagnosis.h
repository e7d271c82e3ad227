#pragma once
#include "lang/LanguageTexts.h"
#include "link/PortSystem.h"
#include "link/Transport.h"

#include <QList>

namespace zw7j {

// The program that probes new USB serial adapters (and holds them meanwhile), and the braille
// display driver that claims some adapter chips for itself.
inline const QString kModemProber = QStringLiteral("ModemManager");
inline const QString kBrailleDriver = QStringLiteral("brltty");
// The virtual radio keeps the pseudo-terminal it made: it is the radio at the other end, never a
// program to close.
inline const QString kVirtualRadio = QStringLiteral("zw7j-radio-sim");

// What the port layer said of a port that would not open, made exact from what the system tells:
// a path that leads nowhere has gone; one that is not a terminal is not a serial device (one
// whose kind cannot be told, because it may not be opened, is judged by its permissions); the
// port layer says "no permission" also for a port another program holds, so the device's mode
// and the user's groups tell the two apart; a holder is named from its lock file or, among this
// user's programs, from who has it open. Joining a group is advised only where the group may
// read and write the device, the user is not in it yet and it is not root's; else the result
// says who may use the device.
Transport::OpenResult DiagnoseOpenFailure(const PortSystem& system, const QString& path, const Transport::OpenResult& failed);

// Whether the user may read and write the device, by its owner, group and mode.
bool MayUseDevice(const PortSystem& system, const DeviceFacts& device);

// The checks of `zw7j-cli doctor` on a device path, in order, each with ok or the problem and its
// fix, ending at the first problem; then notes on programs that often hold new adapters. The
// last check opens the port through `transport` and closes it again.
struct PortCheck {
    enum class Verdict { Ok, Problem, Note };
    Verdict verdict;
    QString text;
};
QList<PortCheck> ExaminePort(const PortSystem& system, const LanguageTexts& texts, const QString& path, Transport& transport);
// True when no check found a problem: the port can be used.
bool PortUsable(const QList<PortCheck>& checks);

} // namespace zw7j
