#pragma once
#include "codec/CloneImage.h"
#include "link/CloneFrames.h"
#include "link/LinePacer.h"
#include "link/RadioFault.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

namespace zw7j {

// The radio's side of the clone protocol together with the cable's echo, over an image it holds.
// It answers PROGRAM, the identity request, read and write blocks and END; whatever it does not
// understand it ignores, as the radio does. Bytes towards the PC leave on the event loop, at
// once or paced at the line rate, never from inside receive().
class VirtualRadio : public QObject {
    Q_OBJECT
public:
    // A request as the radio took it: its kind, the block address (0 for the others) and the
    // milliseconds since the radio was made.
    struct Received {
        Request request;
        int address;
        qint64 atMs;
    };

    explicit VirtualRadio(QObject* parent = nullptr);

    void setImage(const CloneImage& image) { m_image = image; }
    const CloneImage& image() const { return m_image; }
    // The identity frame's fields. The model code is padded to its seven bytes with `padding`
    // (0x00 or 0xFF), the version bytes are sent as given (up to four).
    void setModelCode(const QByteArray& modelCode) { m_modelCode = modelCode; }
    void setVersion(const QByteArray& version) { m_version = version; }
    void setBandVariant(uint8_t bandVariant) { m_bandVariant = bandVariant; }
    void setTypeCode(uint8_t typeCode) { m_typeCode = typeCode; }
    void setIdentPadding(char padding) { m_padding = padding; }
    void setPaced(bool paced) { m_line.setPaced(paced); }
    void addFault(const RadioFault& fault) { m_faults.append(fault); }

    // Bytes the PC sent.
    void receive(const QByteArray& bytes);
    bool isGone() const { return m_gone; }
    const QList<Received>& log() const { return m_log; }
    // The clock of the log.
    qint64 elapsedMs() const { return m_clock.elapsed(); }

signals:
    void output(const QByteArray& bytes);
    // END has arrived; `blocksWritten` when write blocks were stored since the previous END.
    void endReceived(bool blocksWritten);
    // The answer to END (if any) has gone out.
    void exchangeEnded();
    void wentAway();

private:
    // Takes one request (or one byte it cannot use) off the front of the input; false when the
    // input holds only the start of a request.
    bool takeRequest();
    void answer(Request request, const QByteArray& bytes);
    QByteArray answerTo(Request request, const QByteArray& bytes, std::optional<RadioFault::Kind> fault);
    QByteArray readBlockAnswer(const QByteArray& request, std::optional<RadioFault::Kind> fault) const;
    QByteArray writeBlockAnswer(const QByteArray& frame, std::optional<RadioFault::Kind> fault);
    std::optional<RadioFault::Kind> takeFault(Request request, int blockIndex);
    void goAway();
    void onLineDrained();

    CloneImage m_image{};
    QByteArray m_modelCode = QByteArrayLiteral("QN-80K");
    QByteArray m_version = QByteArrayLiteral("V100");
    uint8_t m_bandVariant = 0;
    uint8_t m_typeCode = 0;
    char m_padding = '\0';
    QList<RadioFault> m_faults;

    LinePacer m_line;
    QByteArray m_input;
    bool m_cloneMode = false;
    bool m_blocksWritten = false;
    bool m_endPending = false;
    bool m_gone = false;
    QList<Received> m_log;
    QElapsedTimer m_clock;
};

} // namespace zw7j
