// The protocol's frames and the checks on what comes back, without any port.

#include "link/CloneFrames.h"
#include "link/RadioFault.h"

#include <QtTest>

using namespace zw7j;

// Lets AnswerKind serve as a column type in answerChecks_data.
Q_DECLARE_METATYPE(zw7j::AnswerKind)

namespace {

// Expected frames are written as hex digits so they read byte for byte as they go over the line.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestCloneFrames : public QObject {
    Q_OBJECT

private slots:
    void blockFrameOfZeros();
    void answerChecks_data();
    void answerChecks();
    void parseIdent_data();
    void parseIdent();
    void faultSyntax_data();
    void faultSyntax();
};

void TestCloneFrames::blockFrameOfZeros()
{
    const CloneImage zeros{};
    const QByteArray frame = BuildBlockFrame(zeros, kCloneFirstBlock);
    // The frame is a command byte, the address 0x0010 high byte first, the length 0x10, sixteen
    // data bytes, a checksum and 0x06. For zeros the checksum is 0x00 + 0x10 + 0x10 = 0x20.
    QCOMPARE(frame, Hex("57001010") + QByteArray(16, '\0') + Hex("2006"));
    QVERIFY(VerifyChecksum(frame, 1));

    CloneImage image{};
    image[kCloneLastBlock] = 0xAB;
    image[kCloneLastBlock + 15] = 0x01;
    const QByteArray last = BuildBlockFrame(image, kCloneLastBlock);
    QCOMPARE(last.left(4), Hex("57214010"));
    // The checksum is the low byte of the sum of the address, length and data bytes: 0x21 + 0x40 +
    // 0x10 + 0xAB + 0x01 = 0x11D, so 0x1D.
    QCOMPARE(uint8_t(last[20]), uint8_t((0x21 + 0x40 + 0x10 + 0xAB + 0x01) & 0xFF));
    // A read request is the same four-byte header, with another command byte and no data.
    QCOMPARE(ReadBlockRequest(kCloneLastBlock), Hex("52214010"));
}

// Each row gives ClassifyAnswer the bytes received, the length of the echo of what was sent, and
// the block address 0x20 that is expected. A block frame is 4 + 16 + 1 + 1 = 22 bytes, which is
// why the resend row skips a 22-byte echo and the read rows skip 4.
void TestCloneFrames::answerChecks_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("echoLength");
    QTest::addColumn<AnswerKind>("kind");

    CloneImage image{};
    image[0x20] = 0x42;
    const QByteArray readRequest = ReadBlockRequest(0x20);
    const QByteArray block = BuildBlockFrame(image, 0x20);
    // Copies the frame and sets one byte: index 3 is the length, 20 the checksum and 21 the
    // closing 0x06.
    const auto withByte = [](QByteArray bytes, int index, char value) {
        bytes[index] = value;
        return bytes;
    };

    QTest::newRow("END acknowledged") << Hex("454e4406") << 3 << AnswerKind::Ack;
    QTest::newRow("send the block again") << block + Hex("0a") << 22 << AnswerKind::ResendRequest;
    QTest::newRow("PROGRAM acknowledged") << QByteArray("PROGRAMQX\x06") << 7 << AnswerKind::ProgramAck;
    QTest::newRow("identity") << Hex("02") + BuildIdentFrame("QN-80K", 0, "V100", 0) << 1 << AnswerKind::Ident;
    QTest::newRow("block") << readRequest + block << 4 << AnswerKind::ReadBlock;
    // The answer is also checked against the address that was asked for, 0x20.
    QTest::newRow("block of another address") << readRequest + BuildBlockFrame(image, 0x30) << 4 << AnswerKind::None;
    QTest::newRow("block with a bad checksum") << readRequest + withByte(block, 20, 0x00) << 4 << AnswerKind::None;
    QTest::newRow("block of length 15") << readRequest + withByte(block, 3, 0x0F) << 4 << AnswerKind::None;
    QTest::newRow("block without its 0x06") << readRequest + withByte(block, 21, 0x00) << 4 << AnswerKind::None;
    // One byte too many, after the frame or before it, makes the answer unclassified, so the whole
    // answer must match exactly.
    QTest::newRow("stray byte after a block") << readRequest + block + Hex("00") << 4 << AnswerKind::None;
    QTest::newRow("stray byte before an acknowledge") << Hex("454e440006") << 3 << AnswerKind::None;
    QTest::newRow("something else") << Hex("454e4415") << 3 << AnswerKind::None;
}

void TestCloneFrames::answerChecks()
{
    QFETCH(QByteArray, received);
    QFETCH(int, echoLength);
    QFETCH(AnswerKind, kind);
    QCOMPARE(ClassifyAnswer(received, echoLength, 0x20), kind);
}

void TestCloneFrames::parseIdent_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("type");

    // The last argument of BuildIdentFrame is the byte that pads the text fields; both padding
    // bytes must parse the same way.
    QTest::newRow("padded with 0x00") << BuildIdentFrame("QN-80K", 0, "V100", 2, '\0') << true
                                      << QStringLiteral("QN-80K") << 0 << QStringLiteral("V100") << 2;
    QTest::newRow("padded with 0xFF") << BuildIdentFrame("QN-80K", 1, "V100", 0, '\xFF') << true
                                      << QStringLiteral("QN-80K") << 1 << QStringLiteral("V100") << 0;
    // A zero byte inside the version is dropped, giving "V10", while in the model the first zero
    // byte ends the text.
    QTest::newRow("version with a gap") << BuildIdentFrame("QN-80K", 0, QByteArray("V1\0" "0", 4), 0) << true
                                        << QStringLiteral("QN-80K") << 0 << QStringLiteral("V10") << 0;
    QTest::newRow("model cut at the first blank byte") << BuildIdentFrame(QByteArray("QN\0" "80K", 6), 0, "V100", 0)
                                                       << true << QStringLiteral("QN") << 0 << QStringLiteral("V100") << 0;
    // The frame is cut to 15 bytes and a zero byte is added, so it keeps its length but loses the
    // closing 0x06.
    QTest::newRow("no final 0x06") << BuildIdentFrame("QN-80K", 0, "V100", 0).left(15) + Hex("00") << false
                                   << QString() << 0 << QString() << 0;
    QTest::newRow("not an identity") << QByteArray(1, 'J') + BuildIdentFrame("QN-80K", 0, "V100", 0).mid(1) << false
                                     << QString() << 0 << QString() << 0;
    QTest::newRow("one byte too many") << BuildIdentFrame("QN-80K", 0, "V100", 0) + Hex("06") << false
                                       << QString() << 0 << QString() << 0;
}

void TestCloneFrames::parseIdent()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, valid);
    // The leading 0x02 stands for a one-byte echo, which the second argument tells ParseIdent to
    // skip.
    const auto ident = ParseIdent(Hex("02") + frame, 1);
    QCOMPARE(ident.has_value(), valid);
    if (!valid)
        return;
    QTEST(ident->RadioModelCode, "model");
    QTEST(int(ident->RadioBandVariant), "band");
    QTEST(ident->RadioVersion, "version");
    QTEST(int(ident->RadioTypeCode), "type");
    // The band text is expected exactly when the band variant is 0.
    QCOMPARE(ident->RadioBandText.isEmpty(), ident->RadioBandVariant != 0);
}

// Fault texts take the form kind[@place][:times]. A missing count gives 1, a missing block gives
// -1, and a bare "gone" targets any block.
void TestCloneFrames::faultSyntax_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("times");

    using K = RadioFault::Kind;
    using T = RadioFault::Target;
    QTest::newRow("silent for ever") << QStringLiteral("silent:0") << true << int(K::Silent) << int(T::Any) << -1 << 0;
    QTest::newRow("bad checksum at a block") << QStringLiteral("badsum@12") << true << int(K::BadChecksum) << int(T::Block) << 12 << 1;
    QTest::newRow("resend twice") << QStringLiteral("resend@3:2") << true << int(K::Resend) << int(T::Block) << 3 << 2;
    QTest::newRow("END unanswered") << QStringLiteral("silent@end") << true << int(K::Silent) << int(T::End) << -1 << 1;
    QTest::newRow("gone at any block") << QStringLiteral("gone") << true << int(K::Gone) << int(T::Block) << -1 << 1;
    // A block-level kind has no meaning at PROGRAM, so this text is rejected even though each part
    // is known on its own.
    QTest::newRow("block kind at PROGRAM") << QStringLiteral("resend@program") << false << 0 << 0 << 0 << 0;
    QTest::newRow("block past the end") << QStringLiteral("badsum@532") << false << 0 << 0 << 0 << 0;
    QTest::newRow("unknown place") << QStringLiteral("gone@nowhere") << false << 0 << 0 << 0 << 0;
    QTest::newRow("unknown kind") << QStringLiteral("mumble") << false << 0 << 0 << 0 << 0;
}

void TestCloneFrames::faultSyntax()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto fault = ParseRadioFault(text);
    QCOMPARE(fault.has_value(), valid);
    if (!valid)
        return;
    QTEST(int(fault->kind), "kind");
    QTEST(int(fault->target), "target");
    QTEST(fault->block, "block");
    QTEST(fault->times, "times");
}

QTEST_GUILESS_MAIN(TestCloneFrames)
#include "tst_cloneframes.moc"
