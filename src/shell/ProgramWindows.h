#pragma once
#include "core/AppState.h"
#include "link/TransportFactory.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace zw7j {

class MainWindow;
class Prompter;

// The program's main windows. Each holds a data set of its own (with its undo history, caption,
// file and findings); what belongs to the user rather than to a data set — the port, the window
// placement, the recent files — is one set for all of them. One radio exchange runs at a time:
// there is one radio and one cable. The program ends when the last window has closed.
class ProgramWindows : public QObject {
    Q_OBJECT
public:
    // Makes the prompter of a new window (the GUI's message boxes, a test's script).
    using MakePrompter = std::function<std::unique_ptr<Prompter>()>;

    // `started` is the state the start-up steps made; every window after the first copies its
    // program folder, language, radio identity and settings and starts with a new data set.
    ProgramWindows(AppState started, MakePrompter makePrompter, QObject* parent = nullptr);
    ~ProgramWindows() override;

    // Opens and shows a window. The first holds the start-up data set; a later one a new data set,
    // placed a little below and right of `beside` when given.
    MainWindow& openWindow(const MainWindow* beside = nullptr);
    // Closes every window in turn, each with its own save question; the first that stays open
    // (Cancel, a save that did not happen) stops the rest. True when all have closed.
    bool closeAll();

    std::vector<MainWindow*> windows() const;
    // The prompter and the state of `window`.
    Prompter& prompterOf(const MainWindow& window) const;
    AppState& stateOf(const MainWindow& window) const;

    // True while a window exchanges data with the radio.
    bool exchangeRunning() const { return m_exchangeRunning; }
    void setExchangeRunning(bool running) { m_exchangeRunning = running; }
    // The radio every window talks to (the demo radio is one for all of them).
    TransportFactory& transports() { return m_transports; }
    // The settings `changed` holds now become every window's settings.
    void shareSettings(const MainWindow& changed);

private:
    struct Member;
    Member& memberOf(const MainWindow& window) const;
    void forget(MainWindow* window);

    AppState m_started;
    MakePrompter m_makePrompter;
    TransportFactory m_transports;
    std::vector<Member*> m_members;     // children of this object
    int m_windowsOpened = 0;
    bool m_exchangeRunning = false;
};

} // namespace zw7j
