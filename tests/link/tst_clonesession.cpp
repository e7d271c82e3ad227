// The read and write exchange against the virtual radio in this process, faults included.

#include "LinkTestRig.h"

#include "lang/BuiltInTexts.h"
#include "link/CloneSession.h"
#include "link/DemoRadioTransport.h"
#include "link/VirtualRadio.h"

#include <QtTest>
#include <memory>

using namespace zw7j;
using namespace linktest;
using Answer = Prompter::Answer;

namespace {

// The session's own answer timeout; every timing check below accepts a gap in the window from
// kWaitMs - kEarlyMs up to, but not including, kWaitMs + kLateMs.
constexpr int kWaitMs = CloneSession::kWaitMs;
// Timers fire late on a busy machine, never early.
constexpr int kEarlyMs = 5;
// The late margin is much wider than the early one because a loaded machine can delay a timer by a
// lot but can never fire it ahead of time.
constexpr int kLateMs = 250;

// Turns a block index into the address the virtual radio logs for that block. For example, block 5
// becomes kCloneFirstBlock + 5 * kCloneBlockSize.
int BlockAddress(int block)
{
    return kCloneFirstBlock + block * kCloneBlockSize;
}

// A port whose opening fails for a given reason.
class UnopenableTransport final : public Transport {
public:
    // The default device name applies only when a test does not pass one. The "no port chosen" row
    // passes an empty name instead.
    explicit UnopenableTransport(OpenFailure failure, QString device = QStringLiteral("/dev/ttyNOWHERE"))
        : m_failure(failure), m_device(std::move(device)) {}
    // Every call reports the failure it was built with. The "other" row of portThatWillNotOpen
    // expects this detail word to appear in the message.
    OpenResult open() override { return {m_failure, QStringLiteral("refused")}; }
    // Everything else reports a closed port that moves no data, so no byte can reach anything even
    // if the session went on after the failure.
    void close() override {}
    bool isOpen() const override { return false; }
    void clear() override {}
    bool write(const QByteArray&) override { return false; }
    qint64 bytesAvailable() const override { return 0; }
    QByteArray readAll() override { return {}; }
    QString portName() const override { return m_device; }

private:
    OpenFailure m_failure;
    QString m_device;
};

// One exchange: the program state, the scripted user, the radio and the session between them.
struct Rig {
    // The radio starts with a data set that differs from the program's, encoded with type code 0,
    // so a read visibly changes state. The snapshots are taken only after the file is set up, so
    // verifyUnchanged compares against this configured file.
    Rig()
    {
        radioCopy = OtherDataSet(state.data.working);
        radio->setImage(Encoded(radioCopy, 0));
        // The prompter stamps each question with the radio's clock, so question times and log
        // times can be subtracted from each other directly.
        prompter.clock = [radio = radio] { return radio->elapsedMs(); };
        // The lambdas capture this, so a Rig must stay where it was built; every test keeps it as
        // a local.
        QObject::connect(&session, &CloneSession::progressChanged, [this](int percent) { progress << percent; });
        QObject::connect(&session, &CloneSession::closeProgress, [this] { ++progressClosed; });
        file.CurrentFileName = QStringLiteral("mine.dat");
        file.IsUntitled = false;
        state.file = file;
        before = state.data;
        identityBefore = state.identity;
    }

    // Runs a read or a write from the command to its outcome. False when it failed or never
    // got past the confirmation.
    bool run(CloneSession::Mode mode, QList<Answer> answers = {Answer::Ok})
    {
        // Answers are used in order: the first one answers the confirmation, and any later ones
        // answer the questions that follow, such as retry or stop.
        prompter.answers = answers;
        auto transport = std::make_unique<DemoRadioTransport>(radio);
        // Ownership of the transport passes to RunExchange. The DemoRadioTransport keeps the radio
        // alive through the shared pointer.
        return RunExchange(session, mode, std::move(transport));
    }

    // Returns the request kind of every frame the radio received, in arrival order, without
    // addresses. Tests use it to compare the whole sequence, including PROGRAM, identity and END.
    QList<Request> requests() const
    {
        QList<Request> kinds;
        for (const auto& r : radio->log())
            kinds << r.request;
        return kinds;
    }
    // Returns both read and write block frames at one address, for example to count resends of
    // block 7. The pointers point into the radio's log and are only read after the exchange has
    // finished.
    QList<const VirtualRadio::Received*> blockRequests(int address) const
    {
        QList<const VirtualRadio::Received*> found;
        for (const auto& r : radio->log()) {
            if ((r.request == Request::ReadBlock || r.request == Request::WriteBlock) && r.address == address)
                found << &r;
        }
        return found;
    }
    // Every block asked for or written in order, each once: nothing skipped, nothing repeated.
    QList<int> blockAddresses() const
    {
        QList<int> addresses;
        for (const auto& r : radio->log()) {
            if (r.request == Request::ReadBlock || r.request == Request::WriteBlock)
                addresses << r.address;
        }
        return addresses;
    }
    // Lists blocks 0 to kCloneBlockCount - 1 in ascending order, which is the sequence a clean
    // exchange covers. A skipped or repeated block therefore shows up as a list mismatch.
    static QList<int> AllBlockAddresses()
    {
        QList<int> addresses;
        for (int block = 0; block < kCloneBlockCount; ++block)
            addresses << BlockAddress(block);
        return addresses;
    }

    // The data set, its file and identity are exactly as they were before the exchange.
    void verifyUnchanged() const
    {
        // An empty difference text means the two sets are equal. On a mismatch, QCOMPARE prints
        // the text, which says where the sets differ.
        QCOMPARE(DifferenceBetween(state.data.working, before.working), QString());
        QCOMPARE(DifferenceBetween(state.data.SavedCopy, before.SavedCopy), QString());
        QCOMPARE(state.file.CurrentFileName, file.CurrentFileName);
        QCOMPARE(state.file.IsUntitled, file.IsUntitled);
        QCOMPARE(state.identity.SupportedModel, identityBefore.SupportedModel);
        QCOMPARE(state.identity.BandVariant, identityBefore.BandVariant);
    }

    // Members are initialised in declaration order, so state and prompter exist before session
    // takes references to them.
    AppState state = NewState();
    ScriptedPrompter prompter;
    std::shared_ptr<VirtualRadio> radio = std::make_shared<VirtualRadio>();
    CloneSession session{state, prompter};
    DataCopy radioCopy;
    DataSet before;
    RadioIdentity identityBefore;
    FileState file;
    QList<int> progress;
    int progressClosed = 0;
};

// Builds the expected model refusal: the built-in text followed by the PC's model and the radio's
// model, each on its own CRLF-separated line.
QString ModelRefusal(const QString& pc, const QString& radio)
{
    return BuiltInText::ModelTypeWrong + QStringLiteral("\r\nPC is ") + pc + QStringLiteral("\r\nRadio is ") + radio;
}

} // namespace

// QFETCH needs these types registered with the meta-type system to carry them in data-driven rows.
Q_DECLARE_METATYPE(zw7j::RadioFault)
Q_DECLARE_METATYPE(zw7j::Transport::OpenFailure)

class TestCloneSession : public QObject {
    Q_OBJECT

private slots:
    void readReplacesDataSet();
    void writeSendsEncodedDataSet();
    void portThatWillNotOpen_data();
    void portThatWillNotOpen();
    void declinedConfirmationSendsNothing();
    void silentRadio_data();
    void silentRadio();
    void spoiledAnswerIsAskedForAgain_data();
    void spoiledAnswerIsAskedForAgain();
    void refusedIdentity_data();
    void refusedIdentity();
    void failedEncodingWritesNothing();
    void resendRequestRepeatsBlockAtOnce_data();
    void resendRequestRepeatsBlockAtOnce();
    void unacknowledgedEndStillSucceeds();
    void retryResumesWithFailedBlock_data();
    void retryResumesWithFailedBlock();
    void radioThatGoesAway_data();
    void radioThatGoesAway();
    void portLostWhileAMessageIsOpen_data();
    void portLostWhileAMessageIsOpen();
    void cancelMidTransfer_data();
    void cancelMidTransfer();
    void cancelBeforeStartGivesPortBack();
};

// A full read must replace the working set with the decoded radio image, mark it unmodified, reset
// the file to an untitled "new.dat", and adopt the radio's model and type code.
void TestCloneSession::readReplacesDataSet()
{
    Rig rig;
    rig.radio->setTypeCode(2);
    // A read takes a "QN-80K" radio whatever model the data set was for, and adopts it.
    rig.state.identity.SupportedModel = QStringLiteral("QN-62B");
    // The expected set is decoded before the run because the run replaces rig.state.data.working,
    // which Decoded takes as its base.
    const DataCopy expected = Decoded(rig.radio->image(), rig.state.data.working, 2, rig.state);

    QVERIFY(rig.run(CloneSession::Read));

    QCOMPARE(rig.prompter.texts(), QStringList({BuiltInText::ConfirmRead, kReadDone}));
    QCOMPARE(rig.blockAddresses(), Rig::AllBlockAddresses());
    QCOMPARE(Transferred(rig.session.image()), Transferred(rig.radio->image()));
    QCOMPARE(DifferenceBetween(rig.state.data.working, expected), QString());
    // Spot-checks one decoded field of the first row, alongside the full comparison above.
    QCOMPARE(rig.state.data.working.rows[0].FreRx, 145.525);
    QVERIFY(!rig.state.data.IsModified(rig.state.identity.BandVariant));
    QCOMPARE(rig.state.file.CurrentFileName, QStringLiteral("new.dat"));
    QVERIFY(rig.state.file.IsUntitled);
    QCOMPARE(rig.state.identity.SupportedModel, QStringLiteral("QN-80K"));
    QCOMPARE(rig.state.identity.ModelName, QStringLiteral("ZW-7J"));
    QCOMPARE(rig.session.radio().RadioTypeCode, uint8_t(2));

    // Progress must report each percent from 0 to 99 exactly once and in order. It never reports
    // 100, and closeProgress fires once.
    QList<int> everyPercent;
    for (int percent = 0; percent <= 99; ++percent)
        everyPercent << percent;
    QCOMPARE(rig.progress, everyPercent);
    QCOMPARE(rig.progressClosed, 1);
    QCOMPARE(rig.session.ExchangeMode(), 0);
    QCOMPARE(rig.session.ExchangeState(), 0);
    QVERIFY(!rig.session.isRunning());
}

// The radio starts fully erased to 0xFF, so bytes the write does not send keep a recognisable
// value. Type code 1 is used for both the radio and the expected encoding.
void TestCloneSession::writeSendsEncodedDataSet()
{
    Rig rig;
    CloneImage erased;
    erased.fill(0xFF);
    rig.radio->setImage(erased);
    rig.radio->setTypeCode(1);
    rig.state.data.working = OtherDataSet(rig.state.data.working);
    // The snapshot is retaken after the working set is replaced, so verifyUnchanged checks the
    // data that was actually written.
    rig.before = rig.state.data;
    const bool modifiedBefore = rig.state.data.IsModified(rig.state.identity.BandVariant);
    const CloneImage expected = Encoded(rig.state.data.working, 1);

    QVERIFY(rig.run(CloneSession::Write));

    QCOMPARE(rig.prompter.texts(), QStringList({BuiltInText::ConfirmWrite, kWriteDone}));
    QCOMPARE(rig.blockAddresses(), Rig::AllBlockAddresses());
    QCOMPARE(Transferred(rig.radio->image()), Transferred(expected));
    QCOMPARE(rig.radio->image()[0], uint8_t(0xFF));     // the first 16 bytes never travel
    rig.verifyUnchanged();
    QCOMPARE(rig.state.data.IsModified(rig.state.identity.BandVariant), modifiedBefore);
    QCOMPARE(rig.progress.last(), 99);
}

// Each row pairs a failure kind with one word that the explanatory second line must contain. The
// permission advice differs on Linux.
void TestCloneSession::portThatWillNotOpen_data()
{
    QTest::addColumn<Transport::OpenFailure>("failure");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("advice");     // a word of the sentence after text 2002

    const QString device = QStringLiteral("/dev/ttyUSB3");
    QTest::newRow("no such port") << Transport::OpenFailure::NotFound << device << QStringLiteral("cable");
    QTest::newRow("other") << Transport::OpenFailure::Other << device << QStringLiteral("refused");
    QTest::newRow("not allowed") << Transport::OpenFailure::PermissionDenied << device
#ifdef Q_OS_LINUX
                                 << QStringLiteral("dialout");
#else
                                 << QStringLiteral("administrator");
#endif
    QTest::newRow("in use") << Transport::OpenFailure::Busy << device << QStringLiteral("Another program");
    // An empty device name with NotFound is its own case: the advice points to the port setting
    // rather than the cable.
    QTest::newRow("no port chosen") << Transport::OpenFailure::NotFound << QString() << QStringLiteral("Comm Port");
}

// A port that will not open must produce exactly one two-line message, with no confirmation. It
// must also leave no exchange behind for SendProgram to start.
void TestCloneSession::portThatWillNotOpen()
{
    QFETCH(Transport::OpenFailure, failure);
    QFETCH(QString, device);
    QFETCH(QString, advice);
    Rig rig;

    // PrepareWrite is called directly instead of run, so the test can see that no confirmation
    // question came first.
    QVERIFY(!rig.session.PrepareWrite(std::make_unique<UnopenableTransport>(failure, device)));

    QCOMPARE(rig.prompter.asked.size(), 1);     // no confirmation question
    const QStringList lines = rig.prompter.asked.first().text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), kPortText);
    QCOMPARE(lines.size(), 2);
    // The sentence names the device the user chose, so a wrong choice shows at once.
    QVERIFY2(lines.last().contains(advice) && lines.last().contains(device), qPrintable(lines.last()));
    QCOMPARE(rig.session.ExchangeMode(), 0);
    rig.session.SendProgram();
    QVERIFY(!rig.session.isRunning());
}

// Declining the confirmation must leave the port closed, keep the state untouched, and keep
// SendProgram from sending anything.
void TestCloneSession::declinedConfirmationSendsNothing()
{
    Rig rig;
    auto transport = std::make_unique<DemoRadioTransport>(rig.radio);
    // A plain pointer to the transport is kept before ownership moves to the session, so the
    // port's state can be checked afterwards.
    const Transport* port = transport.get();
    rig.prompter.answers = {Answer::Cancel};

    QVERIFY(!rig.session.PrepareRead(std::move(transport)));

    QVERIFY(!port->isOpen());
    QCOMPARE(rig.session.ExchangeMode(), 0);
    rig.session.SendProgram();
    QVERIFY(rig.radio->log().isEmpty());
    rig.verifyUnchanged();
}

void TestCloneSession::silentRadio_data()
{
    QTest::addColumn<RadioFault>("fault");
    QTest::addColumn<QList<Request>>("requests");

    // Block -1 marks targets that have no block. kAlways keeps the radio silent for every send.
    const auto silent = [](RadioFault::Target target, int block = -1) {
        return RadioFault{RadioFault::Kind::Silent, target, block, RadioFault::kAlways};
    };
    // Each row expects the unanswered request to appear exactly three times at the end of the log,
    // after whatever was answered before it.
    QTest::newRow("PROGRAM") << silent(RadioFault::Target::Program) << QList<Request>(3, Request::Program);
    QTest::newRow("identity") << silent(RadioFault::Target::Ident)
                              << QList<Request>{Request::Program, Request::Ident, Request::Ident, Request::Ident};
    QTest::newRow("first block") << silent(RadioFault::Target::Block, 0)
                                 << (QList<Request>{Request::Program, Request::Ident} + QList<Request>(3, Request::ReadBlock));
}

// The answers confirm the read and then decline the retry question, so the read fails after the
// third unanswered send.
void TestCloneSession::silentRadio()
{
    QFETCH(RadioFault, fault);
    QFETCH(QList<Request>, requests);
    Rig rig;
    rig.radio->addFault(fault);

    QVERIFY(!rig.run(CloneSession::Read, {Answer::Ok, Answer::Cancel}));

    // Exactly three sends of the request the radio does not answer, 300 ms apart, then the question.
    QCOMPARE(rig.requests(), requests);
    const auto& log = rig.radio->log();
    const qsizetype last = log.size() - 1;
    // Checks the two gaps between the final three sends. For the PROGRAM row, last is 2, so it
    // checks log[1] against log[0] and log[2] against log[1].
    for (qsizetype i = last - 1; i <= last; ++i) {
        const qint64 gap = log[i].atMs - log[i - 1].atMs;
        QVERIFY2(gap >= kWaitMs - kEarlyMs && gap < kWaitMs + kLateMs, qPrintable(QString::number(gap)));
    }
    QCOMPARE(rig.prompter.texts(), QStringList({BuiltInText::ConfirmRead, kRetryText, kReadFailed}));
    // asked[1] is the retry question, since asked[0] is the confirmation. It must come one full
    // wait after the last send, once that send's timeout has expired.
    const qint64 askedAfter = rig.prompter.asked[1].atMs - log[last].atMs;
    QVERIFY2(askedAfter >= kWaitMs - kEarlyMs && askedAfter < kWaitMs + kLateMs, qPrintable(QString::number(askedAfter)));
    QCOMPARE(rig.prompter.asked[1].buttons, Prompter::Buttons::RetryCancel);
    rig.verifyUnchanged();
    QCOMPARE(rig.session.ExchangeMode(), 0);
}

// Each fault spoils exactly one answer (a count of 1). The request column is an int so that it can
// be compared with int(r.request).
void TestCloneSession::spoiledAnswerIsAskedForAgain_data()
{
    QTest::addColumn<RadioFault>("fault");
    QTest::addColumn<int>("request");   // the Request asked for twice
    QTest::addColumn<int>("address");

    const auto atBlock = [](RadioFault::Kind kind) {
        return RadioFault{kind, RadioFault::Target::Block, 5, 1};
    };
    QTest::newRow("bad checksum") << atBlock(RadioFault::Kind::BadChecksum) << int(Request::ReadBlock) << BlockAddress(5);
    QTest::newRow("wrong address") << atBlock(RadioFault::Kind::WrongAddress) << int(Request::ReadBlock) << BlockAddress(5);
    QTest::newRow("wrong length") << atBlock(RadioFault::Kind::WrongLength) << int(Request::ReadBlock) << BlockAddress(5);
    QTest::newRow("stray byte before a block") << atBlock(RadioFault::Kind::StrayByte) << int(Request::ReadBlock) << BlockAddress(5);
    // The identity frame is logged at address 0, which is why this row matches on 0.
    QTest::newRow("stray byte before the identity")
        << RadioFault{RadioFault::Kind::StrayByte, RadioFault::Target::Ident, -1, 1} << int(Request::Ident) << 0;
}

// One spoiled answer is not taken as the answer. The same request is sent again after a full wait,
// and the read then completes normally.
void TestCloneSession::spoiledAnswerIsAskedForAgain()
{
    QFETCH(RadioFault, fault);
    QFETCH(int, request);
    QFETCH(int, address);
    Rig rig;
    rig.radio->addFault(fault);

    QVERIFY(rig.run(CloneSession::Read));

    QList<const VirtualRadio::Received*> asked;
    for (const auto& r : rig.radio->log()) {
        if (int(r.request) == request && r.address == address)
            asked << &r;
    }
    QCOMPARE(asked.size(), 2);
    const qint64 gap = asked[1]->atMs - asked[0]->atMs;
    QVERIFY2(gap >= kWaitMs - kEarlyMs && gap < kWaitMs + kLateMs, qPrintable(QString::number(gap)));
    QCOMPARE(rig.radio->log().size(), 3 + kCloneBlockCount + 1);   // PROGRAM, identity, blocks, END, one repeat
    QCOMPARE(Transferred(rig.session.image()), Transferred(rig.radio->image()));
    QCOMPARE(rig.prompter.texts().last(), kReadDone);
}

// Modes 1 and 2 are cast to CloneSession::Mode, meaning read and write. Padding is the byte that
// fills out the radio's identity.
void TestCloneSession::refusedIdentity_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<char>("padding");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("messages");   // after the confirmation
    QTest::addColumn<int>("warnings");           // how many of them carry the warning icon

    const QByteArray ours = "QN-80K";
    const QByteArray v100 = "V100";
    const QString modelWrong = ModelRefusal(QStringLiteral("ZW-7J"), QStringLiteral("ZW-7C"));
    // The version sent below carries a NUL byte, which does not appear in the expected text.
    const QString versionWrong = BuiltInText::VersionWrong + QStringLiteral("\r\nPC is V100\r\nRadio is V10");
    const QString bandWrong = BuiltInText::FrequencysWrong;

    QTest::newRow("read, another model") << 1 << QByteArray("QN-62B") << '\xFF' << v100 << 0
                                         << QStringList{modelWrong, kReadFailed} << 0;
    // The literal is split so that \0 and the following 0 do not merge into one octal escape. The
    // explicit length keeps the NUL, which the char-pointer constructor would stop at.
    QTest::newRow("read, another version") << 1 << ours << '\0' << QByteArray("V1\0" "0", 4) << 0
                                           << QStringList{versionWrong, kReadFailed} << 0;
    QTest::newRow("read, band plan 1") << 1 << ours << '\0' << v100 << 1 << QStringList{bandWrong, kReadFailed} << 1;
    QTest::newRow("write, another model") << 2 << QByteArray("QN-62B") << '\0' << v100 << 0
                                          << QStringList{modelWrong, kWriteFailed} << 0;
    QTest::newRow("write, another version") << 2 << ours << '\0' << QByteArray("V1\0" "0", 4) << 0
                                            << QStringList{versionWrong, kWriteFailed} << 0;
    QTest::newRow("write, band 1") << 2 << ours << '\0' << v100 << 1 << QStringList{bandWrong, kWriteFailed} << 1;
    // With both model and band wrong, a write shows both refusals before the failure, and only the
    // band refusal carries the warning icon.
    QTest::newRow("write, another model and band") << 2 << QByteArray("QN-62B") << '\xFF' << v100 << 1
                                                   << QStringList{modelWrong, bandWrong, kWriteFailed} << 1;
}

// A refused identity must stop after PROGRAM and the identity request: no block is sent, no END is
// sent, and neither the radio's image nor the program's state changes.
void TestCloneSession::refusedIdentity()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, model);
    QFETCH(char, padding);
    QFETCH(QByteArray, version);
    QFETCH(int, band);
    QFETCH(QStringList, messages);
    QFETCH(int, warnings);
    Rig rig;
    rig.radio->setModelCode(model);
    rig.radio->setIdentPadding(padding);
    rig.radio->setVersion(version);
    rig.radio->setBandVariant(uint8_t(band));
    const CloneImage radioImage = rig.radio->image();

    QVERIFY(!rig.run(CloneSession::Mode(mode)));

    // Drops the confirmation, then keeps only the first line of a band refusal and the whole of
    // every other text. For example, a band refusal with "\r\nX" after it is cut down to the
    // refusal line.
    QStringList shown = rig.prompter.texts().mid(1);
    // The read's band refusal says which band plan the radio has on a line of its own.
    for (QString& text : shown)
        text = text.section(QStringLiteral("\r\n"), 0, text.startsWith(BuiltInText::FrequencysWrong) ? 0 : -1);
    QCOMPARE(shown, messages);
    QCOMPARE(rig.prompter.count(Prompter::Icon::Warning), warnings);
    QCOMPARE(rig.requests(), QList<Request>({Request::Program, Request::Ident}));   // no block, no END
    QCOMPARE(Transferred(rig.radio->image()), Transferred(radioImage));
    rig.verifyUnchanged();
}

// A value that cannot be encoded must fail the write after the identity check but before any
// block. The request list therefore stops at Ident.
void TestCloneSession::failedEncodingWritesNothing()
{
    Rig rig;
    rig.state.data.working.rows[0].Power = 300;     // has no place in its byte
    rig.before = rig.state.data;
    const CloneImage radioImage = rig.radio->image();

    QVERIFY(!rig.run(CloneSession::Write));

    QCOMPARE(rig.prompter.texts(),
        QStringList({BuiltInText::ConfirmWrite, QStringLiteral("SetCommDataByFrequencyError"), kWriteFailed}));
    QCOMPARE(rig.requests(), QList<Request>({Request::Program, Request::Ident}));
    QCOMPARE(Transferred(rig.radio->image()), Transferred(radioImage));
    rig.verifyUnchanged();
}

// The radio asks for block 7 again `times` times, so the block is sent times + 1 times. With
// kAlways, the session gives up at the tenth send.
void TestCloneSession::resendRequestRepeatsBlockAtOnce_data()
{
    QTest::addColumn<int>("times");     // how often the radio asks for block 7 again
    QTest::addColumn<int>("sends");     // of block 7
    QTest::addColumn<QStringList>("messages");   // after the confirmation

    QTest::newRow("three times") << 3 << 4 << QStringList{kWriteDone};
    QTest::newRow("nine times") << 9 << 10 << QStringList{kWriteDone};
    // The tenth request in a row is a failed block, as silence would be, and said to be what it is.
    const QString asked = kBlockAskedTooOften.arg(8);
    QTest::newRow("without end") << int(RadioFault::kAlways) << 10
                                 << QStringList{asked + QLatin1Char(' ') + kCheckRetry,
                                        kWriteFailed + QStringLiteral("\r\n") + asked + QStringLiteral("\r\n") + kWriteStoppedEarly};
}

// Cancel is only used when the retry question appears. The run succeeds exactly when the last
// message reports the write done.
void TestCloneSession::resendRequestRepeatsBlockAtOnce()
{
    QFETCH(int, times);
    QFETCH(int, sends);
    QFETCH(QStringList, messages);
    Rig rig;
    rig.radio->addFault({RadioFault::Kind::Resend, RadioFault::Target::Block, 7, times});
    // The expected image uses type code 0, the same code the rig's constructor gives the radio's
    // image.
    const CloneImage expected = Encoded(rig.state.data.working, 0);

    QCOMPARE(rig.run(CloneSession::Write, {Answer::Ok, Answer::Cancel}), messages.last() == kWriteDone);

    QCOMPARE(rig.prompter.texts().mid(1), messages);
    const auto frames = rig.blockRequests(BlockAddress(7));
    QCOMPARE(frames.size(), sends);
    // A resend request is answered immediately: all sends of block 7 fall within less than one
    // timeout.
    QVERIFY(frames.last()->atMs - frames.first()->atMs < kWaitMs - kEarlyMs);   // no waiting for the timer
    if (messages.last() == kWriteDone) {
        QCOMPARE(rig.blockRequests(BlockAddress(8)).size(), 1);
        QCOMPARE(Transferred(rig.radio->image()), Transferred(expected));
    } else {
        // When the write fails, the next block never goes out, and the retry question offers Retry
        // and Cancel.
        QCOMPARE(rig.blockRequests(BlockAddress(8)).size(), 0);
        QCOMPARE(rig.prompter.asked[1].buttons, Prompter::Buttons::RetryCancel);
    }
}

// When END goes unanswered, the session waits out one timeout and then reports success, since
// every block has already been transferred.
void TestCloneSession::unacknowledgedEndStillSucceeds()
{
    Rig rig;
    rig.radio->addFault({RadioFault::Kind::Silent, RadioFault::Target::End, -1, 1});

    QVERIFY(rig.run(CloneSession::Read));

    QCOMPARE(rig.requests().last(), Request::End);
    const qint64 finishedAfter = rig.prompter.asked.last().atMs - rig.radio->log().last().atMs;
    QVERIFY2(finishedAfter >= kWaitMs - kEarlyMs && finishedAfter < kWaitMs + kLateMs,
        qPrintable(QString::number(finishedAfter)));
    QCOMPARE(rig.prompter.texts().last(), kReadDone);
    QCOMPARE(Transferred(rig.session.image()), Transferred(rig.radio->image()));
}

// kFailing is a block index: block 100 partway through, or block 0 at the very start.
void TestCloneSession::retryResumesWithFailedBlock_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kFailing");
    QTest::newRow("read") << 1 << 100;
    QTest::newRow("write") << 2 << 100;
    QTest::newRow("read, first block") << 1 << 0;
    QTest::newRow("write, first block") << 2 << 0;
}

// The block stays silent for three sends. After the retry question is answered with Retry, its
// next send is answered, and the exchange finishes.
void TestCloneSession::retryResumesWithFailedBlock()
{
    QFETCH(int, mode);
    QFETCH(int, kFailing);
    Rig rig;
    rig.radio->addFault({RadioFault::Kind::Silent, RadioFault::Target::Block, kFailing, 3});
    const CloneImage toWrite = Encoded(rig.state.data.working, 0);

    QVERIFY(rig.run(CloneSession::Mode(mode), {Answer::Ok, Answer::Retry}));

    QCOMPARE(rig.prompter.texts().mid(1), QStringList({kRetryText, mode == 1 ? kReadDone : kWriteDone}));
    QList<int> expectedBlocks = Rig::AllBlockAddresses();
    // Inserts three extra copies at the failed block's position, so it appears four times in a
    // row. For kFailing 0, the list starts with block 0 four times, then block 1.
    expectedBlocks.insert(kFailing, 3, BlockAddress(kFailing));  // three sends before the question, one after
    QCOMPARE(rig.blockAddresses(), expectedBlocks);
    // The restart goes through END, PROGRAM and the identity before the failed block again.
    const QList<Request> requests = rig.requests();
    const Request block = mode == 1 ? Request::ReadBlock : Request::WriteBlock;
    // The slice skips PROGRAM, the identity request, kFailing good blocks and the three failed
    // sends. The next four requests must be END, PROGRAM, the identity request and the failed
    // block again.
    QCOMPARE(requests.mid(2 + kFailing + 3, 4), QList<Request>({Request::End, Request::Program, Request::Ident, block}));
    if (mode == 1)
        QCOMPARE(Transferred(rig.session.image()), Transferred(rig.radio->image()));
    else
        QCOMPARE(Transferred(rig.radio->image()), Transferred(toWrite));
    QVERIFY(rig.progress.last() == 99 && !rig.progress.contains(100));
}

void TestCloneSession::radioThatGoesAway_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<RadioFault>("gone");
    // The radio vanishes once: either at block 50, or after END when every block has already been
    // transferred.
    const RadioFault midTransfer{RadioFault::Kind::Gone, RadioFault::Target::Block, 50, 1};
    const RadioFault afterEnd{RadioFault::Kind::Gone, RadioFault::Target::End, -1, 1};
    QTest::newRow("read, mid-transfer") << 1 << midTransfer;
    QTest::newRow("write, mid-transfer") << 2 << midTransfer;
    // Every block is across and END is sent: a radio that hangs up then has done its part.
    QTest::newRow("read, after END") << 1 << afterEnd;
    QTest::newRow("write, after END") << 2 << afterEnd;
}

// Only a loss after END counts as success. Either way, the progress window closes once and the
// session returns to mode 0.
void TestCloneSession::radioThatGoesAway()
{
    QFETCH(int, mode);
    QFETCH(RadioFault, gone);
    Rig rig;
    rig.radio->addFault(gone);
    const CloneImage toWrite = Encoded(rig.state.data.working, 0);
    const bool complete = gone.target == RadioFault::Target::End;

    QCOMPARE(rig.run(CloneSession::Mode(mode)), complete);

    QCOMPARE(rig.progressClosed, 1);
    QCOMPARE(rig.session.ExchangeMode(), 0);
    QVERIFY(rig.radio->isGone());
    if (complete) {
        QCOMPARE(rig.prompter.texts().mid(1), QStringList{mode == 1 ? kReadDone : kWriteDone});
        QCOMPARE(rig.requests().last(), Request::End);
        if (mode == 1)
            QCOMPARE(DifferenceBetween(rig.state.data.working, Decoded(rig.radio->image(), rig.before.working, 0, rig.state)), QString());
        else
            QCOMPARE(Transferred(rig.radio->image()), Transferred(toWrite));
        return;
    }
    const QStringList lines = rig.prompter.texts().last().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), mode == 1 ? kReadFailed : kWriteFailed);
    // And why; a write stopped after blocks went out also says what the radio may hold now.
    QCOMPARE(lines.size(), mode == 1 ? 2 : 3);
    if (mode == 2)
        QCOMPARE(lines.last(), kWriteStoppedEarly);
    // Only the confirmation and the failure are shown; no retry is offered when the radio has
    // gone.
    QCOMPARE(rig.prompter.asked.size(), 2);
    rig.verifyUnchanged();
}

void TestCloneSession::portLostWhileAMessageIsOpen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<RadioFault>>("faults");
    QTest::addColumn<QString>("lostDuring");    // the message during which the port goes
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("messages");  // after the confirmation, first lines only
    QTest::addColumn<QList<Request>>("lastRequests");

    // The read reaches the retry question after three silent sends of block 5. The port is lost
    // while the question is open, so Retry leads to failure and no further frame is sent.
    QTest::newRow("retry question") << 1 << QByteArray("QN-80K") << 0
                                    << QList<RadioFault>{{RadioFault::Kind::Silent, RadioFault::Target::Block, 5, 3}}
                                    << kRetryText << QList<Answer>{Answer::Ok, Answer::Retry}
                                    << QStringList{kRetryText, kReadFailed}
                                    << QList<Request>(3, Request::ReadBlock);
    // A write refused for both model and band loses the port during the first refusal, yet every
    // message is still shown in turn.
    QTest::newRow("refused identity") << 2 << QByteArray("QN-62B") << 1 << QList<RadioFault>{} << BuiltInText::ModelTypeWrong
                                      << QList<Answer>{Answer::Ok}
                                      << QStringList{BuiltInText::ModelTypeWrong, BuiltInText::FrequencysWrong, kWriteFailed}
                                      << QList<Request>{Request::Program, Request::Ident};
}

// The test simulates the radio disappearing from inside a question. It checks that the session
// finishes showing the pending messages before it ends with a two-line failure.
void TestCloneSession::portLostWhileAMessageIsOpen()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, model);
    QFETCH(int, band);
    QFETCH(QList<RadioFault>, faults);
    QFETCH(QString, lostDuring);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QList<Request>, lastRequests);
    Rig rig;
    rig.radio->setModelCode(model);
    rig.radio->setBandVariant(uint8_t(band));
    for (const RadioFault& fault : faults)
        rig.radio->addFault(fault);
    // The cable is pulled while the message is open; its event loop runs as a message box's does.
    rig.prompter.onQuestion = [&](const QString& text) {
        if (text.startsWith(lostDuring)) {
            emit rig.radio->wentAway();
            // Processing events here lets the loss be handled while the question is still pending,
            // as a modal box's own event loop would allow.
            QCoreApplication::processEvents();
        }
    };

    QVERIFY(!rig.run(CloneSession::Mode(mode), answers));

    // The exchange ends only once the open messages have been answered, and says why.
    QStringList shown;
    for (const QString& text : rig.prompter.texts().mid(1))
        shown << text.section(QStringLiteral("\r\n"), 0, 0);
    QCOMPARE(shown, messages);
    // The final message has exactly one CRLF: the failure heading and its reason.
    QCOMPARE(rig.prompter.texts().last().count(QStringLiteral("\r\n")), 1);
    QCOMPARE(rig.progressClosed, 1);
    QCOMPARE(rig.requests().mid(rig.requests().size() - lastRequests.size()), lastRequests);
    QVERIFY(!rig.session.isRunning());
    rig.verifyUnchanged();
}

// Block 54 is a block partway through. Block 0 is also tested, where the click comes while the
// first block's answer is awaited.
void TestCloneSession::cancelMidTransfer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("block");              // whose answer is awaited when the close box is clicked
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("messages");   // after the confirmation

    // A read stops without a question; a write only when the user agrees.
    QTest::newRow("read") << 1 << 54 << QList<Answer>{Answer::Ok} << QStringList{kReadCancelled};
    const QString writeStopped = kWriteCancelled + QStringLiteral("\r\n") + kWriteStoppedEarly;
    QTest::newRow("write, stopped") << 2 << 54 << QList<Answer>{Answer::Ok, Answer::Yes}
                                    << QStringList{kStopWriting, writeStopped};
    QTest::newRow("write, goes on") << 2 << 54 << QList<Answer>{Answer::Ok, Answer::No}
                                    << QStringList{kStopWriting, kWriteDone};
    // The radio may already have stored the first block.
    QTest::newRow("write, stopped at the first block") << 2 << 0 << QList<Answer>{Answer::Ok, Answer::Yes}
                                                       << QStringList{kStopWriting, writeStopped};
}

// The cancel is triggered by the radio's output that follows the request before the target block.
// That request is the identity request for block 0, otherwise the previous block's read or write
// frame.
void TestCloneSession::cancelMidTransfer()
{
    QFETCH(int, mode);
    QFETCH(int, block);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, messages);
    Rig rig;
    // The close box is clicked once the answer before `block` has arrived, so while that block's
    // answer is awaited, and the radio answers while the question is open (its event loop runs as
    // a message box's does).
    const Request before = block == 0 ? Request::Ident : mode == 1 ? Request::ReadBlock : Request::WriteBlock;
    // The identity frame is logged at address 0.
    const int beforeAddress = block == 0 ? 0 : BlockAddress(block - 1);
    bool clicked = false;
    // Using the session as the context object drops this connection if the session is destroyed
    // first. The clicked flag ensures Cancel is scheduled only once.
    QObject::connect(rig.radio.get(), &VirtualRadio::output, &rig.session, [&] {
        const VirtualRadio::Received& last = rig.radio->log().last();
        if (!clicked && last.request == before && last.address == beforeAddress) {
            clicked = true;
            // A zero-delay timer defers Cancel until control returns to the event loop, instead of
            // running it inside the radio's signal.
            QTimer::singleShot(0, &rig.session, [&] { rig.session.Cancel(); });
        }
    });
    // Waiting inside each question runs the event loop, so the awaited block answer arrives while
    // the stop question is open.
    rig.prompter.onQuestion = [](const QString&) { QTest::qWait(20); };
    const bool goesOn = messages.last() == kWriteDone;

    QCOMPARE(rig.run(CloneSession::Mode(mode), answers), goesOn);

    QCOMPARE(rig.prompter.texts().mid(1), messages);
    QCOMPARE(rig.progressClosed, 1);
    QVERIFY(!rig.session.isRunning());
    rig.verifyUnchanged();
    if (goesOn) {
        // The answer that came during the question was taken: no block twice, none left out.
        QCOMPARE(rig.blockAddresses(), Rig::AllBlockAddresses());
        return;
    }
    // A stopped exchange still sends END, and the last block in the log is the one whose answer
    // was still awaited.
    QCOMPARE(rig.requests().last(), Request::End);
    QCOMPARE(rig.blockAddresses().last(), BlockAddress(block));
    if (mode == 2)
        QCOMPARE(rig.prompter.asked[1].buttons, Prompter::Buttons::YesNo);
    // Whatever the radio still says reaches nobody.
    QTest::qWait(20);
    QCOMPARE(rig.prompter.asked.size(), messages.size() + 1);
}

// After a confirmed PrepareWrite, the port is open. Cancelling before SendProgram must close it,
// and nothing must reach the radio.
void TestCloneSession::cancelBeforeStartGivesPortBack()
{
    Rig rig;
    auto transport = std::make_unique<DemoRadioTransport>(rig.radio);
    const Transport* port = transport.get();
    rig.prompter.answers = {Answer::Ok};
    QVERIFY(rig.session.PrepareWrite(std::move(transport)));
    QVERIFY(port->isOpen());

    QVERIFY(!rig.session.Cancel());     // nothing ran: the window closes by itself

    QVERIFY(!port->isOpen());
    QCOMPARE(rig.session.ExchangeMode(), 0);
    rig.session.SendProgram();
    QVERIFY(rig.radio->log().isEmpty());
    QCOMPARE(rig.prompter.texts(), QStringList{BuiltInText::ConfirmWrite});
}

// QTEST_GUILESS_MAIN provides a core application without a GUI, which gives the timers and queued
// calls in these tests an event loop.
QTEST_GUILESS_MAIN(TestCloneSession)
#include "tst_clonesession.moc"
