#pragma once
#include "core/AppState.h"
#include "shell/DifferenceList.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace zw7j {

class CloneSession;
class ExchangeLog;
class FileCommands;
class Prompter;
class TransportFactory;

// The commands that talk to the radio: read and write (the save question before a read, the port
// and the confirmation through the session, then the progress window, which runs the exchange; a
// successful read shows the new data set before its closing message), and the comparison of the
// working copy with what the radio holds. Before a write the radio's memory is first read and
// kept as a copy unless the user says otherwise, so a write that goes wrong can always be undone.
// Whatever an exchange leaves behind is kept when it ends; what could not be kept is said in the
// status bar. No widgets: dialogs go through the prompter, the progress window through
// `runProgress`.
class RadioCommands : public QObject {
    Q_OBJECT
public:
    // Runs `session` in the progress window for the mode (1 read, 2 write) until it has ended.
    using RunProgress = std::function<void(CloneSession& session, int exchangeMode)>;

    RadioCommands(AppState& state, Prompter& prompter, FileCommands& files, CloneSession& session,
        TransportFactory& factory, RunProgress runProgress, std::function<void()> showDataSet,
        std::function<void(const QString&)> showStatus, QObject* parent = nullptr);

    void ReadFromRadio();
    void WriteToRadio();
    // Reads the radio into a copy of its own and lists where it differs from the working copy,
    // which stays as it is: one question before the read, then the list.
    void CompareWithRadio();
    // Runs first in a write; false stops it before the question and the port.
    void setBeforeWrite(std::function<bool()> beforeWrite) { m_beforeWrite = std::move(beforeWrite); }
    // How the window lists the differences the compare found; without it the prompter's report does.
    void setDifferenceList(ShowDifferences show) { m_showDifferences = std::move(show); }
    // A write stopped part way offers the kept copy of what the radio held (its path).
    void setOfferCopy(std::function<void(const QString& path)> offerCopy) { m_offerCopy = std::move(offerCopy); }
    // The failure message of every exchange offers its log.
    void setShowLog(std::function<void(const ExchangeLog&)> showLog);
    // The working copy no longer is what a read in this window brought (New, Open, a backup).
    void forgetRead();

private:
    // Keeps what `session`'s exchange leaves behind as it ends, says what could not be kept, and
    // tells `kept` the image's path (empty when none was kept).
    void keepWhenEnded(CloneSession& session, std::function<void(const QString&)> kept = {});
    // Reads the radio without touching the data set and keeps its image; the image's path.
    std::optional<QString> KeepRadioCopy();
    bool PrepareWrite(const std::function<bool(const QString&)>& confirm);
    void ExchangeFinished(bool success);

    AppState& m_state;
    Prompter& m_prompter;
    FileCommands& m_files;
    CloneSession& m_session;
    TransportFactory& m_factory;
    RunProgress m_runProgress;
    std::function<void()> m_showDataSet;
    std::function<void(const QString&)> m_showStatus;
    std::function<bool()> m_beforeWrite = [] { return true; };
    std::function<void(const QString&)> m_offerCopy = [](const QString&) {};
    std::function<void(const ExchangeLog&)> m_showLog;
    ShowDifferences m_showDifferences;

    int m_exchangeMode = 0;
    // The image the window's last exchange kept, until its end is handled.
    QString m_keptImage;
    // The working copy came from a read in this window; the image that read kept.
    bool m_workingCopyRead = false;
    std::optional<QString> m_readImage;
    // What the radio held before the running write, when a copy of it is kept.
    std::optional<QString> m_copyBeforeWrite;
};

} // namespace zw7j
