/*
 * Saves what a finished exchange leaves behind and gathers the saved paths and every failure to
 * save into one KeptExchange. The image, with the radio's identity, is kept only after a success;
 * the log is kept whenever one was started.
 */
#include "link/ExchangeKeeping.h"

#include "files/ExchangeLogFiles.h"
#include "files/ImageBackup.h"

namespace zw7j {

KeptExchange KeepExchange(const CloneSession& session, CloneSession::Mode mode, bool success)
{
    KeptExchange kept;
    if (success) {
        const RadioIdent& radio = session.radio();
        const BackupIdentity identity{radio.RadioModelCode, radio.RadioVersion, radio.RadioBandVariant, radio.RadioTypeCode};
        // The mode only picks the label passed with the image: "write" for Write and "read" for
        // every other mode.
        const ImageBackupResult backup = KeepImageBackup(session.image(),
            mode == CloneSession::Write ? QStringLiteral("write") : QStringLiteral("read"), identity);
        kept.backupPath = backup.path;
        if (!backup.ok())
            kept.warnings << backup.error;
    }
    // isEmpty checks the operation set by Start, so an exchange whose log was never started writes
    // no log file.
    if (const ExchangeLog& log = session.log(); !log.isEmpty()) {
        const KeptExchangeLog logFile = KeepExchangeLog(log.Text(), log.operation(), log.started());
        kept.logPath = logFile.path;
        if (!logFile.ok())
            kept.warnings << logFile.error;
    }
    return kept;
}

} // namespace zw7j
