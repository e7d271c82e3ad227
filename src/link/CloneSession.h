#pragma once
#include "codec/CloneImage.h"
#include "core/AppState.h"
#include "link/CloneFrames.h"
#include "link/ExchangeLog.h"
#include "link/Transport.h"
#include "link/WaitTimer.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zw7j {

class Prompter;

// The read and write exchange with the radio: requests, the checks on the answers, the 300 ms
// wait timer with three sends per request, the identity checks, progress and the outcome. It is
// driven by the port's data and the timer from the event loop and never waits itself.
class CloneSession : public QObject {
    Q_OBJECT
public:
    enum Mode { Idle = 0, Read = 1, Write = 2 };
    enum State {
        StateIdle = 0,
        ProgramSent = 1,
        IdentRequested = 2,
        BlockPhase = 4,
        ClosingForRestart = 45,     // END sent after Retry; its answer starts the exchange over
        ClosingAfterSuccess = 69,   // END sent after the last block
    };
    static constexpr int kWaitMs = 300;
    static constexpr int kSendsPerRequest = 3;
    // A radio that keeps asking for the same block again has failed that block.
    static constexpr int kResendRequestsPerBlock = 10;

    CloneSession(AppState& state, Prompter& prompter, QObject* parent = nullptr);
    // With a wait of the caller's own instead of the 300 ms timer.
    CloneSession(AppState& state, Prompter& prompter, std::unique_ptr<WaitTimer> waitTimer, QObject* parent = nullptr);
    ~CloneSession() override;

    // The read and write commands up to the progress window: sets ExchangeMode, OpenPort
    // (TextId::Message::PortCannotOpen on failure -> false), the confirmation question
    // (OK/Cancel; Cancel closes the port -> false), ClearImage (a write encodes the image once
    // the radio has identified itself). True when the caller should now show its progress
    // window and call SendProgram(). The modified-data question before a read belongs to the
    // caller.
    bool PrepareRead(std::unique_ptr<Transport> transport);
    bool PrepareWrite(std::unique_ptr<Transport> transport);
    // What the progress window's load does: starts the exchange.
    void SendProgram();
    // The progress window's close box: ends a running exchange as cancelled, after telling a
    // radio in clone mode that it is over. A write is stopped only when the user agrees (the
    // radio would keep a partly written memory); the exchange holds still while asked. Before
    // SendProgram it only closes the port. True when an exchange was running (its end then
    // closes the progress window).
    bool Cancel();

    // A read whose caller shows its own result (a compare) ends without "read successfully";
    // a failed or cancelled one still says so.
    void setQuietSuccess(bool quiet) { m_quietSuccess = quiet; }

    int ExchangeMode() const { return m_exchangeMode; }
    int ExchangeState() const { return m_exchangeState; }
    bool isRunning() const { return m_running; }
    const CloneImage& image() const { return m_image; }
    // The identity the radio gave in the last exchange.
    const RadioIdent& radio() const { return m_radio; }
    // What crossed the cable in the last exchange; complete once `finished` has been emitted.
    const ExchangeLog& log() const { return m_log; }
    // The failure message offers to show the log: `showLog` runs when the user takes the offer.
    void setShowLog(std::function<void(const ExchangeLog&)> showLog) { m_showLog = std::move(showLog); }
    // The last exchange was a write that failed or was stopped after a block had gone out: the
    // radio may hold part of the new memory.
    bool writeStoppedEarly() const { return m_writeStoppedEarly; }
    // What the log calls a read that serves another command ("verify", "compare").
    void setExchangeName(const QString& name) { m_exchangeName = name; }

signals:
    void progressChanged(int percent);  // 0 after PROGRAM is acknowledged, then each new block percentage
    void closeProgress();               // FinishExchange's first step, before the outcome message
    void dataSetReplaced();             // a read has replaced the data set; before the outcome message
    // The exchange is over and its log complete, before the outcome message: what it leaves
    // behind is kept now, not once the user has closed the message.
    void ended(int exchangeMode, bool success);
    void finished(bool success);        // after the outcome message

private:
    bool Prepare(Mode mode, std::unique_ptr<Transport> transport);
    void AdoptTransport(std::unique_ptr<Transport> transport);
    bool OpenPort();
    void RefillSends();

    void StartProgram();
    void SendIdentRequest();
    void StartBlockPhase();
    void NextBlock();
    void SendCurrentBlock();
    void SendEnd();
    void SendRequest(Request request, const QByteArray& bytes);
    // Why the log says `request` goes out now: for the first time, or again and why.
    ExchangeLog::Sending SendingOf(Request request) const;

    void OnReadyRead();
    void OnAnswer(const QByteArray& received);
    void OnIdent(const QByteArray& received);
    void AdvanceAfterAnswer();
    void OnWaitTimeout();
    // `trouble`: what went wrong, for the Retry question and the failure message; empty when the
    // radio did not answer.
    void GiveUpOrRestart(bool portClosedForQuestion, const QString& trouble = QString());
    bool AskRetry(const QString& trouble = QString());
    bool AgreesToStopWriting();
    // A port lost while a message was open ends the exchange now; true when it did.
    bool EndIfLostDuringQuestion();
    void OnTransportFailed(const QString& reason);
    void UpdateProgress();
    enum class Outcome { Failed, Succeeded, Cancelled };
    void FinishExchange(bool success, const QString& reason = QString());
    void FinishExchange(Outcome outcome, const QString& reason = QString());

    AppState& m_state;
    Prompter& m_prompter;
    std::unique_ptr<Transport> m_transport;
    int m_transportGeneration = 0;
    std::unique_ptr<WaitTimer> m_waitTimer;
    CloneImage m_image{};
    RadioIdent m_radio;

    int m_exchangeMode = Idle;
    int m_exchangeState = StateIdle;
    int m_blockAddress = 0;
    Request m_request = Request::Program;
    int m_echoLength = 0;
    int m_threshold = 0;
    int m_programSendsLeft = kSendsPerRequest;
    int m_identSendsLeft = kSendsPerRequest;
    std::array<int, kCloneBlockCount> m_blockSendsLeft{};
    int m_resendRequests = 0;   // 0x0A answers in a row for the current block
    bool m_radioAskedAgain = false; // the next send answers the radio's 0x0A
    int m_lastProgress = 0;
    bool m_imageEncoded = false;

    bool m_quietSuccess = false;
    ExchangeLog m_log;
    QString m_exchangeName;
    std::function<void(const ExchangeLog&)> m_showLog;
    // The exchange is ending because the radio fell silent: the message says which cause fits.
    bool m_endedInSilence = false;
    bool m_writeStoppedEarly = false;

    bool m_running = false;
    bool m_asking = false;
    std::optional<QString> m_lostDuringQuestion;
};

} // namespace zw7j
