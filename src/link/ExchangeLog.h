#pragma once
#include "link/CloneFrames.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace zw7j {

// Why a request goes out: the first time, asked again after a bad or missing answer (`count`
// of `limit`), or sent again because the radio asked for it (its 0x0A; `count` in a row).
struct RequestSending {
    enum class Why { First, AskedAgain, RadioAsked };
    Why why = Why::First;
    int count = 0;
    int limit = 0;
};

// What crossed the cable in one exchange, kept in memory while the exchange runs (a paced read
// must not wait for a disk) and turned into text afterwards: for the user to look at, and to send
// to someone who can help. While the exchange runs only the bytes and a few numbers are kept: the
// words are formed when the text is asked for, so logging costs the exchange next to nothing. The
// text never shows the radio's password.
class ExchangeLog {
public:
    // Which cause fits an exchange in which the radio fell silent.
    enum class Silence {
        NoEcho,         // not even the cable's echo came back: the cable or the port
        EchoOnly,       // the echo, but the radio never answered: it is not in clone mode
        StoppedPartWay, // the radio answered, then stopped: the connection was lost
    };
    using Sending = RequestSending;

    // `operation` "read" or "write" (a verify and a compare are reads).
    void Start(const QString& operation, const QString& port, const QDateTime& when = QDateTime::currentDateTime());
    // A request for the block at `blockAddress` (that of the last block for PROGRAM and the others).
    void Sent(Request request, int blockAddress, const QByteArray& bytes, Sending sending = {});
    // What came back after a request of `echoLength` bytes: `taken` is the kind of answer the
    // exchange went on with, AnswerKind::None for bytes it did not take.
    void Received(Request request, int blockAddress, int echoLength, const QByteArray& bytes, AnswerKind taken);
    // No answer was taken within `waitMs` of the request.
    void TimedOut(Request request, int blockAddress, int waitMs);
    void Note(const QString& what);
    void Finish(const QString& outcome);

    bool isEmpty() const { return m_operation.isEmpty(); }
    QString operation() const { return m_operation; }
    QDateTime started() const { return m_started; }
    QString outcome() const { return m_outcome; }
    Silence CauseOfSilence() const;

    // The whole log as text, one line per frame or event, the password masked.
    QString Text() const;

private:
    enum class Kind { Sent, Received, TimedOut, Note };
    struct Entry {
        qint64 atMs;            // from the start of the exchange
        Kind kind;
        Request request;
        int blockAddress;
        QByteArray bytes;       // as they crossed, echo included; empty for an event
        int echoLength = 0;     // received: the length of the request, whose echo comes first
        AnswerKind taken = AnswerKind::None;
        Sending sending;
        int waitMs = 0;         // a timeout: how long it waited
        QString note;           // a note's words
    };

    qint64 Now() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }
    QString EntryText(const Entry& entry, const QByteArray& lastSent) const;

    QString m_operation;
    QString m_port;
    QDateTime m_started;
    QElapsedTimer m_clock;
    QList<Entry> m_entries;
    QString m_outcome;
};

} // namespace zw7j
