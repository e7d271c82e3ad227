#pragma once
#include "link/CloneFrames.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace zw7j {

// What crossed the cable in one exchange, kept in memory while the exchange runs (a paced read
// must not wait for a disk) and turned into text afterwards: for the user to look at, and to send
// to someone who can help. The text never shows the radio's password.
class ExchangeLog {
public:
    enum class Direction { Sent, Received, Event };
    struct Entry {
        qint64 atMs;        // from the start of the exchange
        Direction direction;
        QByteArray bytes;   // as they crossed, echo included; empty for an event
        QString what;
        bool accepted = false;  // a received answer the exchange went on with
    };
    // Which cause fits an exchange in which the radio fell silent.
    enum class Silence {
        NoEcho,         // not even the cable's echo came back: the cable or the port
        EchoOnly,       // the echo, but the radio never answered: it is not in clone mode
        StoppedPartWay, // the radio answered, then stopped: the connection was lost
    };

    // `operation` "read" or "write" (a verify and a compare are reads).
    void Start(const QString& operation, const QString& port, const QDateTime& when = QDateTime::currentDateTime());
    void Sent(const QByteArray& bytes, const QString& what);
    void Received(const QByteArray& bytes, const QString& what, bool accepted);
    void Note(const QString& what);
    void Finish(const QString& outcome);

    bool isEmpty() const { return m_operation.isEmpty(); }
    QString operation() const { return m_operation; }
    QDateTime started() const { return m_started; }
    QString outcome() const { return m_outcome; }
    const QList<Entry>& entries() const { return m_entries; }
    Silence CauseOfSilence() const;

    // The whole log as text, one line per frame or event, the password masked.
    QString Text() const;

private:
    qint64 Now() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }

    QString m_operation;
    QString m_port;
    QDateTime m_started;
    QElapsedTimer m_clock;
    QList<Entry> m_entries;
    QString m_outcome;
};

// The words the log uses for the PC's requests and the radio's answers. Blocks are counted from 1.
QString DescribeRequest(Request request, int blockAddress);
QString DescribeAnswer(AnswerKind answer, const QByteArray& received, int echoLength, int blockAddress);
// Why an answer was not taken: the echo alone, a wrong checksum, another address, …
QString DescribeRejectedAnswer(Request request, const QByteArray& received, int echoLength, int blockAddress);

// The bytes in hex, with the password and the checksum of the block that holds it as "**".
QString MaskedHex(const QByteArray& bytes);

} // namespace zw7j
