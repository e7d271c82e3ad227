/*
 * Runs read, write and compare against the radio through CloneSession and the progress window.
 * Read and write share the window's session, which signals when it has replaced the data set. When
 * an exchange ends, what it left is handed to KeepExchange. Compare builds a throwaway session
 * over a copy of the state and waits for it inside the progress call. It then diffs the read image
 * against the working copy and shows the result as a report.
 */
#include "shell/RadioCommands.h"

#include "core/Prompter.h"
#include "interchange/RadioCompare.h"
#include "lang/TextIds.h"
#include "link/CloneSession.h"
#include "link/EncodingRefusalText.h"
#include "link/ExchangeKeeping.h"
#include "link/TransportFactory.h"
#include "shell/FileCommands.h"

namespace zw7j {

RadioCommands::RadioCommands(AppState& state, Prompter& prompter, FileCommands& files, CloneSession& session,
    TransportFactory& factory, ShowProgress showProgress, std::function<void()> showDataSet,
    std::function<void(const QString&)> showStatus, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_prompter(prompter)
    , m_files(files)
    , m_session(session)
    , m_factory(factory)
    , m_showProgress(std::move(showProgress))
    , m_showDataSet(std::move(showDataSet))
    , m_showStatus(std::move(showStatus))
{
    // The window's callback refreshes the view whenever the shared session replaces the data set.
    connect(&m_session, &CloneSession::dataSetReplaced, this, [this] { m_showDataSet(); });
    keepWhenEnded(m_session);
}

void RadioCommands::keepWhenEnded(CloneSession& session)
{
    // Each session gets its own connection. The int mode is cast back to CloneSession::Mode, and
    // all warnings go to the status bar as one line joined by spaces.
    connect(&session, &CloneSession::ended, this, [this, &session](int exchangeMode, bool success) {
        const KeptExchange kept = KeepExchange(session, CloneSession::Mode(exchangeMode), success);
        if (!kept.warnings.isEmpty())
            m_showStatus(kept.warnings.join(QLatin1Char(' ')));
    });
}

void RadioCommands::ReadFromRadio()
{
    // A read overwrites the working copy, so unsaved changes must be saved or discarded first;
    // cancelling stops here.
    if (!m_files.ChangesSavedOrDiscarded())
        return;
    // The transport is made from the current settings. False ends the command before any progress
    // window opens.
    if (!m_session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    m_showProgress(m_session, CloneSession::Read);
}

void RadioCommands::WriteToRadio()
{
    // Runs the hook set by setBeforeWrite, which by default always returns true.
    if (!m_beforeWrite())
        return;
    if (!m_session.PrepareWrite(m_factory.make(m_state.settings)))
        return;
    m_showProgress(m_session, CloneSession::Write);
}

void RadioCommands::CompareWithRadio()
{
    // The read fills a state of its own: the working copy, its file and identity stay as they are.
    AppState radioState = m_state;
    // The local session lives only for this call; its signals die with it, so keepWhenEnded's
    // connection cannot outlast it.
    CloneSession session(radioState, m_prompter);
    // The list says how the read went.
    session.setQuietSuccess(true);
    session.setExchangeName(QStringLiteral("compare"));
    session.setShowLog(m_showLog);
    if (!session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    keepWhenEnded(session);
    // The finished signal sets this flag. showProgress blocks until the exchange has ended, so the
    // flag is final when it is checked below.
    bool readDone = false;
    QObject::connect(&session, &CloneSession::finished, &session, [&readDone](bool success) { readDone = success; });
    m_showProgress(session, CloneSession::Read);
    if (!readDone)
        return;
    // A nullopt result means the comparison did not run; an empty list means the radio and the
    // working copy match.
    const auto differences = zw7j::CompareWithRadio(m_state.data.working, session.image(),
        session.radio().RadioTypeCode, m_state.PChannelDefaults, m_prompter, RefusalDescriber(m_state.texts));
    if (!differences)
        return;
    const QString summary = differences->isEmpty() ? m_state.texts.LanguageText(TextId::Message::RadioSame)
                                                   : m_state.texts.LanguageText(TextId::Message::RadioDiffers).arg(differences->size());
    m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::CompareTitle), summary,
        DifferenceTexts(*differences, m_state.texts.LanguageText(TextId::Message::CompareOnlyInWorkingCopy),
            m_state.texts.LanguageText(TextId::Message::CompareOnlyInRadio)));
}

} // namespace zw7j
