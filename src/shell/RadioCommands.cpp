#include "shell/RadioCommands.h"

#include "link/CloneSession.h"
#include "link/TransportFactory.h"
#include "shell/FileCommands.h"

namespace zw7j {

RadioCommands::RadioCommands(AppState& state, FileCommands& files, CloneSession& session, TransportFactory& factory,
    ShowProgress showProgress, std::function<void()> showDataSet, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_files(files)
    , m_session(session)
    , m_factory(factory)
    , m_showProgress(std::move(showProgress))
    , m_showDataSet(std::move(showDataSet))
{
    connect(&m_session, &CloneSession::finished, this, &RadioCommands::onFinished);
}

void RadioCommands::mnuProRead_Click()
{
    // Yes goes on whatever the save did.
    if (m_files.AskSaveChanges() == FileCommands::SaveChoice::Cancel)
        return;
    if (!m_session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    m_runningMode = CloneSession::Read;
    m_showProgress(CloneSession::Read);
    m_runningMode = CloneSession::Idle;
}

void RadioCommands::MnuProWrite_Click()
{
    if (!m_session.PrepareWrite(m_factory.make(m_state.settings)))
        return;
    m_runningMode = CloneSession::Write;
    m_showProgress(CloneSession::Write);
    m_runningMode = CloneSession::Idle;
}

void RadioCommands::onFinished(bool success)
{
    if (success && m_runningMode == CloneSession::Read)
        m_showDataSet();
}

} // namespace zw7j
