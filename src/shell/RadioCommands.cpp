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
    connect(&m_session, &CloneSession::dataSetReplaced, this, [this] { m_showDataSet(); });
}

void RadioCommands::ReadFromRadio()
{
    if (!m_files.ChangesSavedOrDiscarded())
        return;
    if (!m_session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    m_showProgress(CloneSession::Read);
}

void RadioCommands::WriteToRadio()
{
    if (!m_beforeWrite())
        return;
    if (!m_session.PrepareWrite(m_factory.make(m_state.settings)))
        return;
    m_showProgress(CloneSession::Write);
}

} // namespace zw7j
