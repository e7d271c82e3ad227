#pragma once
#include "core/AppState.h"

#include <QObject>
#include <functional>

namespace zw7j {

class CloneSession;
class FileCommands;
class Prompter;
class TransportFactory;

// The read and write commands: the save question before a read, the port and the confirmation
// (through the session), then the progress window, which runs the exchange. A successful read
// shows the new data set before its closing message.
class RadioCommands : public QObject {
    Q_OBJECT
public:
    // Shows the progress window for the mode (1 read, 2 write) until the exchange has ended.
    using ShowProgress = std::function<void(int exchangeMode)>;

    RadioCommands(AppState& state, FileCommands& files, CloneSession& session, TransportFactory& factory,
        ShowProgress showProgress, std::function<void()> showDataSet, QObject* parent = nullptr);

    void ReadFromRadio();
    void WriteToRadio();
    // Runs first in a write; false stops it before the question and the port.
    void setBeforeWrite(std::function<bool()> beforeWrite) { m_beforeWrite = std::move(beforeWrite); }

private:
    AppState& m_state;
    FileCommands& m_files;
    CloneSession& m_session;
    TransportFactory& m_factory;
    ShowProgress m_showProgress;
    std::function<void()> m_showDataSet;
    std::function<bool()> m_beforeWrite = [] { return true; };
};

} // namespace zw7j
