#include "link/CloneSession.h"

#include "codec/Codec.h"
#include "core/Prompter.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "link/CloneIdentity.h"
#include "link/EncodingRefusalText.h"
#include "link/PortOpenMessage.h"

#include <algorithm>
#include <utility>

namespace zw7j {

namespace {
// 8512 - 16 + 1: the last block shows 99 %, never 100.
constexpr int kProgressSpan = kCloneLastBlock - kCloneFirstBlock + 1;

int SilenceCauseText(ExchangeLog::Silence silence)
{
    switch (silence) {
    case ExchangeLog::Silence::NoEcho: return TextId::Message::SilenceNoEcho;
    case ExchangeLog::Silence::EchoOnly: return TextId::Message::SilenceNotInCloneMode;
    case ExchangeLog::Silence::StoppedPartWay: break;
    }
    return TextId::Message::SilenceLostPartWay;
}

QString LogOutcome(bool success, bool cancelled, const QString& reason)
{
    const QString words = success ? QStringLiteral("succeeded") : cancelled ? QStringLiteral("cancelled")
                                                                            : QStringLiteral("failed");
    return reason.isEmpty() ? words : words + QStringLiteral(" (") + QString(reason).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) + QLatin1Char(')');
}
}

CloneSession::CloneSession(AppState& state, Prompter& prompter, QObject* parent)
    : CloneSession(state, prompter, std::make_unique<ClockWaitTimer>(kWaitMs), parent)
{
}

CloneSession::CloneSession(AppState& state, Prompter& prompter, std::unique_ptr<WaitTimer> waitTimer, QObject* parent)
    : QObject(parent), m_state(state), m_prompter(prompter), m_waitTimer(std::move(waitTimer))
{
    connect(m_waitTimer.get(), &WaitTimer::expired, this, &CloneSession::OnWaitTimeout);
    RefillSends();
}

CloneSession::~CloneSession()
{
    if (m_transport) {
        m_transport->disconnect(this);
        m_transport->close();
    }
}

bool CloneSession::PrepareRead(std::unique_ptr<Transport> transport)
{
    return Prepare(Read, std::move(transport));
}

bool CloneSession::PrepareWrite(std::unique_ptr<Transport> transport)
{
    return Prepare(Write, std::move(transport));
}

bool CloneSession::Prepare(Mode mode, std::unique_ptr<Transport> transport)
{
    if (m_running || !transport)
        return false;
    AdoptTransport(std::move(transport));
    m_exchangeMode = mode;
    if (!OpenPort()) {
        m_exchangeMode = Idle;
        return false;
    }
    QString question = mode == Read ? BuiltInText::ConfirmRead : BuiltInText::ConfirmWrite;
    // What to do at the radio, as a line of its own under the question.
    if (const QString steps = m_state.texts.LanguageText(TextId::Message::CloneModeSteps); !steps.isEmpty())
        question += QStringLiteral("\r\n") + steps;
    if (m_prompter.ask(question, Prompter::Icon::Question, Prompter::Buttons::OkCancel) != Prompter::Answer::Ok) {
        m_transport->close();
        m_exchangeMode = Idle;
        return false;
    }
    ClearImage(m_image);
    m_imageEncoded = mode == Write;
    return true;
}

void CloneSession::AdoptTransport(std::unique_ptr<Transport> transport)
{
    if (m_transport) {
        m_transport->disconnect(this);
        m_transport->close();
    }
    m_transport = std::move(transport);
    // A loss is handled on the next turn of the event loop, never in the middle of a send; a
    // report from a transport that has since been replaced is ignored.
    const int generation = ++m_transportGeneration;
    connect(m_transport.get(), &Transport::readyRead, this, &CloneSession::OnReadyRead);
    connect(m_transport.get(), &Transport::failed, this, [this, generation](const QString& reason) {
        if (generation == m_transportGeneration)
            OnTransportFailed(reason);
    }, Qt::QueuedConnection);
}

bool CloneSession::OpenPort()
{
    m_waitTimer->stop();
    m_exchangeState = StateIdle;
    m_blockAddress = 0;  // so the first block asked for is 0x0010
    if (m_transport->isOpen())
        m_transport->close();
    RefillSends();
    const Transport::OpenResult opened = m_transport->open();
    if (!opened.ok()) {
        m_prompter.message(PortOpenFailureText(m_state.texts, opened, m_transport->portName()));
        return false;
    }
    m_lastProgress = 0;
    return true;
}

void CloneSession::RefillSends()
{
    m_programSendsLeft = kSendsPerRequest;
    m_identSendsLeft = kSendsPerRequest;
    m_blockSendsLeft.fill(kSendsPerRequest);
    m_resendRequests = 0;
}

void CloneSession::SendProgram()
{
    if (m_running || (m_exchangeMode != Read && m_exchangeMode != Write) || !m_transport)
        return;
    m_running = true;
    m_endedInSilence = false;
    const QString name = !m_exchangeName.isEmpty() ? m_exchangeName
        : m_exchangeMode == Read                   ? QStringLiteral("read")
                                                   : QStringLiteral("write");
    m_log.Start(name, m_transport->portName());
    StartProgram();
}

void CloneSession::StartProgram()
{
    if (!m_transport->isOpen()) {
        const Transport::OpenResult opened = m_transport->open();
        if (!opened.ok()) {
            m_prompter.message(PortOpenFailureText(m_state.texts, opened, m_transport->portName()));
            FinishExchange(false);
            return;
        }
    }
    m_lastProgress = 0;
    m_exchangeState = ProgramSent;
    SendRequest(Request::Program, frame::kProgramRequest.toByteArray());
}

void CloneSession::SendIdentRequest()
{
    SendRequest(Request::Ident, frame::kIdentRequest.toByteArray());
}

void CloneSession::StartBlockPhase()
{
    if (m_blockAddress < kCloneFirstBlock) {
        NextBlock();
        return;
    }
    // Restarted after Retry: the block that failed comes first, so none is left out.
    UpdateProgress();
    SendCurrentBlock();
}

void CloneSession::NextBlock()
{
    m_blockAddress += kCloneBlockSize;
    m_resendRequests = 0;
    if (m_blockAddress <= kCloneLastBlock)
        UpdateProgress();
    SendCurrentBlock();
}

void CloneSession::SendCurrentBlock()
{
    if (m_blockAddress > kCloneLastBlock) {
        m_exchangeState = ClosingAfterSuccess;
        SendEnd();
    } else if (m_exchangeMode == Read) {
        SendRequest(Request::ReadBlock, ReadBlockRequest(m_blockAddress));
    } else {
        SendRequest(Request::WriteBlock, BuildBlockFrame(m_image, m_blockAddress));
    }
}

void CloneSession::SendEnd()
{
    SendRequest(Request::End, frame::kEndRequest.toByteArray());
}

void CloneSession::SendRequest(Request request, const QByteArray& bytes)
{
    // A listener to the progress may have cancelled the exchange.
    if (!m_running)
        return;
    m_request = request;
    m_echoLength = static_cast<int>(bytes.size());
    m_waitTimer->start();
    m_threshold = m_echoLength + RuleOf(request).answerLength;
    m_log.Sent(request, m_blockAddress, bytes, SendingOf(request));
    m_radioAskedAgain = false;
    m_transport->clear();
    if (!m_transport->write(bytes)) {
        // The port's own words, whatever went wrong: a failure without a reason helps nobody.
        const QString error = m_transport->writeError();
        FinishExchange(false, !error.isEmpty() ? error
                                               : QStringLiteral("The port %1 could not be written to.").arg(m_transport->portName()));
    }
}

ExchangeLog::Sending CloneSession::SendingOf(Request request) const
{
    using Why = ExchangeLog::Sending::Why;
    if (m_radioAskedAgain)
        return {Why::RadioAsked, m_resendRequests, kResendRequestsPerBlock - 1};
    const int block = (m_blockAddress - kCloneFirstBlock) / kCloneBlockSize;
    int sendsLeft = kSendsPerRequest;
    if (request == Request::Program)
        sendsLeft = m_programSendsLeft;
    else if (request == Request::Ident)
        sendsLeft = m_identSendsLeft;
    else if ((request == Request::ReadBlock || request == Request::WriteBlock) && block >= 0 && block < kCloneBlockCount)
        sendsLeft = m_blockSendsLeft[size_t(block)];
    if (sendsLeft >= kSendsPerRequest)
        return {};
    return {Why::AskedAgain, kSendsPerRequest - sendsLeft, kSendsPerRequest - 1};
}

void CloneSession::OnReadyRead()
{
    // An answer is awaited only while the wait timer runs (not while a message is open), and
    // it arrives in pieces: nothing is looked at before the whole answer can be there.
    if (!m_running || !m_waitTimer->isActive() || !m_transport->isOpen()
        || m_transport->bytesAvailable() < m_threshold)
        return;
    OnAnswer(m_transport->readAll());
}

void CloneSession::OnAnswer(const QByteArray& received)
{
    const AnswerKind answer = ClassifyAnswer(received, m_echoLength, m_blockAddress);
    const auto accepted = RuleOf(m_request).accepted;
    // Anything else is dropped; the wait timer then repeats the request.
    if (answer == AnswerKind::None || std::find(accepted.begin(), accepted.end(), answer) == accepted.end()) {
        m_log.Received(m_request, m_blockAddress, m_echoLength, received, AnswerKind::None);
        return;
    }
    m_log.Received(m_request, m_blockAddress, m_echoLength, received, answer);
    switch (answer) {
    case AnswerKind::Ack:
    case AnswerKind::ProgramAck:
        AdvanceAfterAnswer();
        break;
    case AnswerKind::ResendRequest:
        // The radio's own request: the same block at once, without counting it as a failure,
        // unless the radio never stops asking.
        m_waitTimer->stop();
        if (++m_resendRequests < kResendRequestsPerBlock) {
            m_radioAskedAgain = true;
            SendCurrentBlock();
        } else
            GiveUpOrRestart(false, m_state.texts.LanguageText(TextId::Message::BlockAskedTooOften)
                                       .arg((m_blockAddress - kCloneFirstBlock) / kCloneBlockSize + 1));
        break;
    case AnswerKind::Ident:
        OnIdent(received);
        break;
    case AnswerKind::ReadBlock:
        StoreReadBlock(m_image, received, m_echoLength, m_blockAddress);
        AdvanceAfterAnswer();
        break;
    case AnswerKind::None:
        break;
    }
}

void CloneSession::OnIdent(const QByteArray& received)
{
    m_waitTimer->stop();
    m_radio = *ParseIdent(received, m_echoLength);
    // The encoder and the checks may show messages; a port lost meanwhile is dealt with after them.
    m_asking = true;
    if (m_exchangeMode == Write) {
        // Built now because the settings depend on the radio's type code, and from a copy
        // because a write never changes the data set.
        DataCopy working = m_state.data.working;
        ClearImage(m_image);
        m_imageEncoded = EncodeImage(m_image, working, m_radio.RadioTypeCode, m_prompter, RefusalDescriber(m_state.texts));
    }
    const bool accepted = CheckIdent(m_radio, m_exchangeMode, m_state.identity, m_prompter);
    m_asking = false;
    if (EndIfLostDuringQuestion() || !m_running)
        return;
    // An image the encoder could not finish is never sent: the radio keeps what it has.
    if (!accepted || (m_exchangeMode == Write && !m_imageEncoded)) {
        FinishExchange(false);
        return;
    }
    AdvanceAfterAnswer();
}

void CloneSession::AdvanceAfterAnswer()
{
    m_waitTimer->stop();
    switch (m_exchangeState) {
    case ProgramSent:
        m_exchangeState = IdentRequested;
        emit progressChanged(0);
        SendIdentRequest();
        break;
    case IdentRequested:
        m_exchangeState = BlockPhase;
        StartBlockPhase();
        break;
    case BlockPhase:
        NextBlock();
        break;
    case ClosingForRestart:
        StartProgram();
        break;
    case ClosingAfterSuccess:
        FinishExchange(true);
        break;
    default:
        break;
    }
}

void CloneSession::OnWaitTimeout()
{
    // What came of the request is in the log, however little it was: the echo alone tells the
    // cable works and the radio is not listening. The next send drops it anyway.
    if (m_transport && m_transport->isOpen() && m_transport->bytesAvailable() > 0) {
        m_log.Received(m_request, m_blockAddress, m_echoLength, m_transport->readAll(), AnswerKind::None);
    }
    m_log.TimedOut(m_request, m_blockAddress, kWaitMs);
    switch (m_exchangeState) {
    case ProgramSent:
        if (--m_programSendsLeft > 0)
            StartProgram();
        else
            GiveUpOrRestart(true);
        break;
    case IdentRequested:
        if (--m_identSendsLeft > 0)
            SendIdentRequest();
        else
            GiveUpOrRestart(true);
        break;
    case BlockPhase: {
        const int block = (m_blockAddress - kCloneFirstBlock) / kCloneBlockSize;
        if (block < 0 || block >= kCloneBlockCount)
            FinishExchange(false);
        else if (--m_blockSendsLeft[block] > 0)
            SendCurrentBlock();
        else
            GiveUpOrRestart(false);
        break;
    }
    case ClosingForRestart:
        m_endedInSilence = true;
        if (AskRetry())
            SendEnd();
        else
            FinishExchange(false);
        break;
    case ClosingAfterSuccess:
        // The radio need not acknowledge END.
        FinishExchange(true);
        break;
    default:
        break;
    }
}

void CloneSession::GiveUpOrRestart(bool portClosedForQuestion, const QString& trouble)
{
    if (portClosedForQuestion)
        m_transport->close();
    m_endedInSilence = trouble.isEmpty();
    if (!AskRetry(trouble)) {
        FinishExchange(false, trouble);
        return;
    }
    if (portClosedForQuestion) {
        const Transport::OpenResult opened = m_transport->open();
        if (!opened.ok()) {
            m_prompter.message(PortOpenFailureText(m_state.texts, opened, m_transport->portName()));
            FinishExchange(false);
            return;
        }
    }
    RefillSends();
    m_endedInSilence = false;
    m_exchangeState = ClosingForRestart;
    SendEnd();
}

bool CloneSession::AskRetry(const QString& trouble)
{
    m_asking = true;
    const QString question = trouble.isEmpty()
        ? m_state.texts.LanguageText(TextId::Message::NoAnswerRetry)
        : trouble + QLatin1Char(' ') + m_state.texts.LanguageText(TextId::Message::CheckCableRetry);
    const Prompter::Answer answer = m_prompter.ask(question, Prompter::Icon::None, Prompter::Buttons::RetryCancel);
    m_asking = false;
    m_log.Note(answer == Prompter::Answer::Retry ? QStringLiteral("the user chose Retry: END, then the exchange starts over")
                                                 : QStringLiteral("the user chose Cancel"));
    if (EndIfLostDuringQuestion())
        return false;
    return m_running && answer == Prompter::Answer::Retry;
}

bool CloneSession::AgreesToStopWriting()
{
    // The exchange holds still while the user decides: an answer that arrives meanwhile waits in
    // the port's buffer and is taken when the exchange goes on.
    const bool waiting = m_waitTimer->isActive();
    m_waitTimer->stop();
    m_asking = true;
    const Prompter::Answer answer = m_prompter.ask(m_state.texts.LanguageText(TextId::Message::StopWriting),
        Prompter::Icon::Warning, Prompter::Buttons::YesNo);
    m_asking = false;
    if (EndIfLostDuringQuestion() || !m_running)
        return false;
    if (answer == Prompter::Answer::Yes)
        return true;
    if (waiting) {
        m_waitTimer->start();
        OnReadyRead();
    }
    return false;
}

bool CloneSession::EndIfLostDuringQuestion()
{
    if (!m_lostDuringQuestion)
        return false;
    FinishExchange(false, *std::exchange(m_lostDuringQuestion, std::nullopt));
    return true;
}

void CloneSession::OnTransportFailed(const QString& reason)
{
    if (!m_running)
        return;
    m_log.Note(QStringLiteral("the port failed: ") + reason);
    if (m_asking) {
        m_lostDuringQuestion = reason;
        return;
    }
    // Every block is across and END has gone out: a radio that hangs up now (as it may once it
    // leaves clone mode) has done all it had to, as one that does not acknowledge END has.
    if (m_exchangeState == ClosingAfterSuccess) {
        FinishExchange(true);
        return;
    }
    FinishExchange(false, reason);
}

bool CloneSession::Cancel()
{
    if (!m_running) {
        // Prepared but never started: nothing was sent, so only the port is given back.
        if (m_transport && m_transport->isOpen())
            m_transport->close();
        m_exchangeMode = Idle;
        return false;
    }
    // Another question is open: the close box waits for it.
    if (m_asking)
        return true;
    // Once a block has gone out, stopping leaves the radio with part of the new memory.
    const bool blocksSent = m_blockAddress >= kCloneFirstBlock;
    if (m_exchangeMode == Write && blocksSent && !AgreesToStopWriting())
        return true;
    // A radio in clone mode is told it is over; its answer is not awaited.
    m_log.Note(QStringLiteral("the user stopped the exchange"));
    if ((m_exchangeState == IdentRequested || m_exchangeState == BlockPhase) && m_transport->isOpen()) {
        m_transport->clear();
        m_transport->write(frame::kEndRequest.toByteArray());
        m_log.Sent(Request::End, m_blockAddress, frame::kEndRequest.toByteArray());
    }
    FinishExchange(Outcome::Cancelled);
    return true;
}

void CloneSession::UpdateProgress()
{
    const int percent = (m_blockAddress - kCloneFirstBlock) * 100 / kProgressSpan;
    if (percent != m_lastProgress) {
        m_lastProgress = percent;
        emit progressChanged(percent);
    }
}

void CloneSession::FinishExchange(bool success, const QString& reason)
{
    FinishExchange(success ? Outcome::Succeeded : Outcome::Failed, reason);
}

void CloneSession::FinishExchange(Outcome outcome, const QString& reason)
{
    if (!m_running)
        return;
    const bool success = outcome == Outcome::Succeeded;
    // A write stopped once a block has gone out leaves the radio with part of the new memory.
    const bool writeStoppedEarly = m_exchangeMode == Write && !success && m_blockAddress >= kCloneFirstBlock;
    m_writeStoppedEarly = writeStoppedEarly;
    m_running = false;
    emit closeProgress();
    m_waitTimer->stop();
    if (m_transport->isOpen())
        m_transport->close();

    const int mode = m_exchangeMode;
    int textId = TextId::Message::WriteFailed;
    if (mode == Read && success) {
        AdoptRadioIdentity(m_state.identity, m_radio);
        DecodeImage(m_image, m_state.data.working, m_radio.RadioTypeCode, m_state.PChannelDefaults);
        m_state.file.CurrentFileName = BuiltInText::UntitledFileName;
        m_state.file.IsUntitled = true;
        m_state.data.CommitToSaved(m_state.identity);
        textId = TextId::Message::ReadDone;
    } else if (success) {
        textId = TextId::Message::WriteDone;
    } else if (outcome == Outcome::Cancelled) {
        textId = mode == Read ? TextId::Message::ReadCancelled : TextId::Message::WriteCancelled;
    } else if (mode == Read) {
        textId = TextId::Message::ReadFailed;
    }
    m_exchangeState = StateIdle;
    m_exchangeMode = Idle;
    // The window shows what was read before it says so.
    if (mode == Read && success)
        emit dataSetReplaced();

    QString text = m_state.texts.LanguageText(textId);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    if (outcome == Outcome::Failed && m_endedInSilence) {
        if (const QString cause = m_state.texts.LanguageText(SilenceCauseText(m_log.CauseOfSilence())); !cause.isEmpty())
            text += QStringLiteral("\r\n") + cause;
    }
    if (writeStoppedEarly)
        text += QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::WriteStoppedEarly);
    m_log.Finish(LogOutcome(success, outcome == Outcome::Cancelled, reason));
    emit ended(mode, success);
    const QString showLog = m_state.texts.LanguageText(TextId::Message::ShowLog);
    if (outcome == Outcome::Failed && m_showLog && !showLog.isEmpty()) {
        if (m_prompter.messageOffering(text, showLog))
            m_showLog(m_log);
    } else if (!(success && m_quietSuccess)) {
        m_prompter.message(text);
    }
    emit finished(success);
}

} // namespace zw7j
