#pragma once
#include "link/CloneSession.h"

#include <QString>
#include <QStringList>

namespace zw7j {

// What an exchange left behind and what of it was kept in the backup folder.
struct KeptExchange {
    QString backupPath;     // the image of a successful read or write; empty when none was kept
    QString logPath;        // the exchange's log; empty when none was kept
    QStringList warnings;   // what could not be kept, each with why; a warning never fails the exchange
};

// Keeps what an exchange of `mode` (a read, a verify and a compare are reads) leaves behind: the
// image of a successful one with the radio's identity beside it, and the log of every one. Both
// programs present the result; neither keeps anything itself.
KeptExchange KeepExchange(const CloneSession& session, CloneSession::Mode mode, bool success);

} // namespace zw7j
