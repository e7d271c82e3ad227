#pragma once
#include "core/AppState.h"

#include <QObject>
#include <functional>

namespace zw7j {

class CloneSession;
class ExchangeLog;
class FileCommands;
class Prompter;
class TransportFactory;

// The commands that talk to the radio: read and write (the save question before a read, the port
// and the confirmation through the session, then the progress window, which runs the exchange; a
// successful read shows the new data set before its closing message), and the comparison of the
// working copy with what the radio holds. Whatever an exchange leaves behind is kept when it
// ends; what could not be kept is said in the status bar. No widgets: dialogs go through the
// prompter, the progress window through `showProgress`.
class RadioCommands : public QObject {
    Q_OBJECT
public:
    // Shows the progress window for `session` (mode 1 read, 2 write) until its exchange has ended.
    using ShowProgress = std::function<void(CloneSession& session, int exchangeMode)>;

    RadioCommands(AppState& state, Prompter& prompter, FileCommands& files, CloneSession& session,
        TransportFactory& factory, ShowProgress showProgress, std::function<void()> showDataSet,
        std::function<void(const QString&)> showStatus, QObject* parent = nullptr);

    void ReadFromRadio();
    void WriteToRadio();
    // Reads the radio into a copy of its own and lists where it differs from the working copy,
    // which stays as it is: one question before the read, then the list.
    void CompareWithRadio();
    // Runs first in a write; false stops it before the question and the port.
    void setBeforeWrite(std::function<bool()> beforeWrite) { m_beforeWrite = std::move(beforeWrite); }
    // What the compare's failure message runs for Show Log.
    void setShowLog(std::function<void(const ExchangeLog&)> showLog) { m_showLog = std::move(showLog); }

private:
    // Keeps what `session`'s exchange left behind as it ends, and says what could not be kept.
    void keepWhenEnded(CloneSession& session);

    AppState& m_state;
    Prompter& m_prompter;
    FileCommands& m_files;
    CloneSession& m_session;
    TransportFactory& m_factory;
    ShowProgress m_showProgress;
    std::function<void()> m_showDataSet;
    std::function<void(const QString&)> m_showStatus;
    std::function<bool()> m_beforeWrite = [] { return true; };
    std::function<void(const ExchangeLog&)> m_showLog;
};

} // namespace zw7j
