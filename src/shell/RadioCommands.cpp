#include "shell/RadioCommands.h"

#include "core/Prompter.h"
#include "interchange/RadioCompare.h"
#include "lang/TextIds.h"
#include "link/CloneSession.h"
#include "link/EncodingRefusalText.h"
#include "link/ExchangeKeeping.h"
#include "link/TransportFactory.h"
#include "shell/FileCommands.h"

#include <QFileInfo>
#include <utility>

namespace zw7j {

RadioCommands::RadioCommands(AppState& state, Prompter& prompter, FileCommands& files, CloneSession& session,
    TransportFactory& factory, RunProgress runProgress, std::function<void()> showDataSet,
    std::function<void(const QString&)> showStatus, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_prompter(prompter)
    , m_files(files)
    , m_session(session)
    , m_factory(factory)
    , m_runProgress(std::move(runProgress))
    , m_showDataSet(std::move(showDataSet))
    , m_showStatus(std::move(showStatus))
{
    connect(&m_session, &CloneSession::dataSetReplaced, this, [this] { m_showDataSet(); });
    keepWhenEnded(m_session, [this](const QString& image) { m_keptImage = image; });
    connect(&m_session, &CloneSession::finished, this, &RadioCommands::ExchangeFinished);
}

void RadioCommands::keepWhenEnded(CloneSession& session, std::function<void(const QString&)> kept)
{
    connect(&session, &CloneSession::ended, this, [this, &session, kept](int exchangeMode, bool success) {
        const KeptExchange result = KeepExchange(session, CloneSession::Mode(exchangeMode), success);
        if (!result.warnings.isEmpty())
            m_showStatus(result.warnings.join(QLatin1Char(' ')));
        if (kept)
            kept(result.backupPath);
    });
}

void RadioCommands::setShowLog(std::function<void(const ExchangeLog&)> showLog)
{
    m_showLog = std::move(showLog);
    m_session.setShowLog(m_showLog);
}

void RadioCommands::forgetRead()
{
    m_workingCopyRead = false;
    m_readImage.reset();
}

void RadioCommands::ReadFromRadio()
{
    if (!m_files.ChangesSavedOrDiscarded())
        return;
    if (!m_session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    m_exchangeMode = CloneSession::Read;
    m_runProgress(m_session, CloneSession::Read);
}

void RadioCommands::WriteToRadio()
{
    if (!m_beforeWrite())
        return;
    // A working copy read here holds what the radio held; any other may be all the user has.
    bool keepCopy = !m_workingCopyRead;
    const QString checkBox = m_state.texts.LanguageText(TextId::Message::KeepCopyFirst);
    if (!PrepareWrite([&](const QString& question) {
            return m_prompter.askWithCheckBox(question, Prompter::Icon::Question, Prompter::Buttons::OkCancel, checkBox, keepCopy)
                == Prompter::Answer::Ok;
        }))
        return;
    m_copyBeforeWrite = m_readImage;
    if (keepCopy) {
        // The port goes to the read first; the write opens it again and asks once more.
        m_session.Cancel();
        m_copyBeforeWrite = KeepRadioCopy();
        if (!m_copyBeforeWrite)
            return;
        const QString kept = m_state.texts.LanguageText(TextId::Message::CopyKept).arg(QFileInfo(*m_copyBeforeWrite).fileName());
        if (!PrepareWrite([&](const QString& question) {
                return m_prompter.ask(question + QStringLiteral("\r\n") + kept, Prompter::Icon::Question, Prompter::Buttons::OkCancel)
                    == Prompter::Answer::Ok;
            }))
            return;
    }
    m_session.setPutRightLine(m_state.texts.LanguageText(
        m_copyBeforeWrite ? TextId::Message::PutRightWithCopy : TextId::Message::PutRightNoCopy));
    m_exchangeMode = CloneSession::Write;
    m_runProgress(m_session, CloneSession::Write);
}

bool RadioCommands::PrepareWrite(const std::function<bool(const QString&)>& confirm)
{
    m_session.setConfirmation(confirm);
    const bool prepared = m_session.PrepareWrite(m_factory.make(m_state.settings));
    m_session.setConfirmation({});
    return prepared;
}

std::optional<QString> RadioCommands::KeepRadioCopy()
{
    // The read fills a state of its own: the data set, its identity, file name and modified
    // state stay as a write leaves them.
    AppState radioState = m_state;
    CloneSession copy(radioState, m_prompter);
    copy.setQuietSuccess(true);
    copy.setCheckIdentityAsWrite(true);
    // The write question has just been answered.
    copy.setConfirmation([](const QString&) { return true; });
    copy.setShowLog(m_showLog);
    if (!copy.PrepareRead(m_factory.make(m_state.settings)))
        return std::nullopt;
    QString kept;
    keepWhenEnded(copy, [&kept](const QString& image) { kept = image; });
    bool read = false;
    connect(&copy, &CloneSession::finished, this, [&read](bool success) { read = success; });
    m_runProgress(copy, CloneSession::Read);
    if (!read)
        return std::nullopt;
    if (kept.isEmpty()) {
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::CopyNotKept), Prompter::Icon::Warning);
        return std::nullopt;
    }
    return kept;
}

void RadioCommands::ExchangeFinished(bool success)
{
    const int mode = std::exchange(m_exchangeMode, 0);
    const QString kept = std::exchange(m_keptImage, QString());
    if (mode == CloneSession::Read && success) {
        m_workingCopyRead = true;
        m_readImage = kept.isEmpty() ? std::nullopt : std::optional<QString>(kept);
    }
    if (mode == CloneSession::Write && m_session.writeStoppedEarly() && m_copyBeforeWrite)
        m_offerCopy(*m_copyBeforeWrite);
}

void RadioCommands::CompareWithRadio()
{
    // The read fills a state of its own: the working copy, its file and identity stay as they are.
    AppState radioState = m_state;
    CloneSession session(radioState, m_prompter);
    // The list says how the read went.
    session.setQuietSuccess(true);
    session.setExchangeName(QStringLiteral("compare"));
    session.setShowLog(m_showLog);
    if (!session.PrepareRead(m_factory.make(m_state.settings)))
        return;
    keepWhenEnded(session);
    bool readDone = false;
    QObject::connect(&session, &CloneSession::finished, &session, [&readDone](bool success) { readDone = success; });
    m_runProgress(session, CloneSession::Read);
    if (!readDone)
        return;
    const auto differences = zw7j::CompareWithRadio(m_state.data.working, session.image(),
        session.radio().RadioTypeCode, m_state.PChannelDefaults, m_prompter, RefusalDescriber(m_state.texts));
    if (!differences)
        return;
    const LanguageTexts& texts = m_state.texts;
    ListDifferences(texts, m_prompter, m_showDifferences, texts.LanguageText(TextId::Dialog::CompareTitle), [&texts](qsizetype lines) {
        return lines == 0 ? texts.LanguageText(TextId::Message::RadioSame) : texts.LanguageText(TextId::Message::RadioDiffers).arg(lines);
    }, *differences, texts.LanguageText(TextId::Message::CompareOnlyInWorkingCopy),
        texts.LanguageText(TextId::Message::CompareOnlyInRadio));
}

} // namespace zw7j
