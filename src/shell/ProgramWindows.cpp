#include "shell/ProgramWindows.h"

#include "core/Prompter.h"
#include "files/NewDataSet.h"
#include "shell/MainWindow.h"
#include "shell/WidgetPrompter.h"

#include <algorithm>

namespace zw7j {

namespace {

// How far a new window sits from the one it was opened from, so both can be seen.
constexpr int kCascadePixels = 32;

} // namespace

// The window is destroyed before its prompter and its state, which it refers to.
struct ProgramWindows::Member : QObject {
    using QObject::QObject;

    std::unique_ptr<AppState> state;
    std::unique_ptr<Prompter> prompter;
    std::unique_ptr<MainWindow> window;
};

ProgramWindows::ProgramWindows(AppState started, MakePrompter makePrompter, QObject* parent)
    : QObject(parent)
    , m_started(std::move(started))
    , m_makePrompter(std::move(makePrompter))
    , m_transports(m_started)
{
}

ProgramWindows::~ProgramWindows() = default;

MainWindow& ProgramWindows::openWindow(const MainWindow* beside)
{
    auto* member = new Member(this);
    member->state = std::make_unique<AppState>(m_started);
    if (m_windowsOpened++ > 0) {
        NewDataSet(*member->state);
        member->state->file = FileState{};
    }
    member->prompter = m_makePrompter();
    member->window = std::make_unique<MainWindow>(*member->state, *member->prompter);
    MainWindow& window = *member->window;
    if (auto* boxes = dynamic_cast<WidgetPrompter*>(member->prompter.get()))
        boxes->setMainWindow(&window);
    window.joinProgram(*this);
    connect(&window, &MainWindow::closed, this, [this, &window] { forget(&window); });
    m_members.push_back(member);
    if (beside)
        window.move(beside->pos() + QPoint(kCascadePixels, kCascadePixels));
    window.show();
    return window;
}

bool ProgramWindows::closeAll()
{
    // Closing one window may forget it while the loop runs: walk a copy.
    for (MainWindow* window : windows()) {
        if (!window->close())
            return false;
    }
    return true;
}

std::vector<MainWindow*> ProgramWindows::windows() const
{
    std::vector<MainWindow*> open;
    for (const Member* member : m_members) {
        if (member->window->isVisible())
            open.push_back(member->window.get());
    }
    return open;
}

ProgramWindows::Member& ProgramWindows::memberOf(const MainWindow& window) const
{
    return **std::find_if(m_members.begin(), m_members.end(),
        [&](const Member* member) { return member->window.get() == &window; });
}

Prompter& ProgramWindows::prompterOf(const MainWindow& window) const
{
    return *memberOf(window).prompter;
}

AppState& ProgramWindows::stateOf(const MainWindow& window) const
{
    return *memberOf(window).state;
}

void ProgramWindows::shareSettings(const MainWindow& changed)
{
    m_started.settings = memberOf(changed).state->settings;
    for (Member* member : m_members)
        member->state->settings = m_started.settings;
}

void ProgramWindows::forget(MainWindow* window)
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
        [&](const Member* member) { return member->window.get() == window; });
    if (found == m_members.end())
        return;
    // The window's close (File › Exit perhaps, asking the next window meanwhile) is still on the
    // stack: the window goes once control is back in the loop that closed it.
    (*found)->deleteLater();
    m_members.erase(found);
}

} // namespace zw7j
