#pragma once
#include "core/AppState.h"
#include "files/ImageBackup.h"

#include <functional>

class QWidget;

namespace zw7j {

class ChannelChangeTeller;
class EditHistory;
class ExchangeLog;
class Prompter;

// The way back to what the radio held, and the exchange logs: File › Restore from Backup…,
// the offer of the image last read after a write that went wrong, Help › Exchange Logs… and the
// failure message's Show Log.
class BackupCommands {
public:
    BackupCommands(AppState& state, Prompter& prompter, EditHistory& history, QWidget& window,
        std::function<void()> showDataSet, std::function<void(const QString&)> showStatus, const ChannelChangeTeller& teller);

    // Lists the backups newest first; the one opened becomes the working copy.
    void RestoreFromBackup();
    // Makes a backup the working copy as a read of that radio would, untitled, as one undo step,
    // and tells when the backup was made. False when it cannot be opened (the user was told why).
    bool Restore(const ImageBackup& backup);
    // After a write that failed or was stopped once blocks had gone out: offers the copy of what
    // the radio held before (the backup at `path`) as the working copy.
    void OfferCopy(const QString& path);
    void ShowExchangeLogs();
    void ShowLog(const ExchangeLog& log);

private:
    void ShowLogText(const QString& where, const QString& text);
    void SaveLogText(const QString& text);

    AppState& m_state;
    Prompter& m_prompter;
    EditHistory& m_history;
    QWidget& m_window;
    std::function<void()> m_showDataSet;
    std::function<void(const QString&)> m_showStatus;
    const ChannelChangeTeller& m_teller;
};

} // namespace zw7j
