// The log of an exchange: every frame and event of a faulted exchange, the masked password, and
// which cause the failure message names when the radio fell silent.

#include "LinkTestRig.h"

#include "lang/TextIds.h"
#include "link/CloneSession.h"
#include "link/DemoRadioTransport.h"
#include "link/ExchangeLog.h"
#include "link/VirtualRadio.h"

#include <QtTest>
#include <memory>

using namespace zw7j;
using namespace linktest;
using Answer = Prompter::Answer;

namespace {

// A cable that leads nowhere: it opens and takes every byte, and nothing ever comes back. With
// `writeError` set, every write fails with the system's words.
class DeadCableTransport final : public Transport {
public:
    // An empty writeError, the default, lets writes succeed while the port is open. Any non-empty
    // text makes every write fail, and writeError() hands back that same text for the session to
    // report.
    explicit DeadCableTransport(QString writeError = QString()) : m_writeError(std::move(writeError)) {}
    // Opening always succeeds with a default OpenResult. The session therefore gets past the open
    // and only then meets silence.
    OpenResult open() override { m_open = true; return {}; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void clear() override {}
    // True only while open and with no error text set; the bytes themselves are dropped.
    bool write(const QByteArray&) override { return m_open && m_writeError.isEmpty(); }
    QString writeError() const override { return m_writeError; }
    // Nothing ever becomes readable, and readAll below stays empty, so no echo or answer can reach
    // the session.
    qint64 bytesAvailable() const override { return 0; }
    QByteArray readAll() override { return {}; }
    // The error text in unmappedWriteErrorIsTold names this same path.
    QString portName() const override { return QStringLiteral("/dev/ttyNOWHERE"); }

private:
    bool m_open = false;
    QString m_writeError;
};

// Each test builds a fresh rig: a started-up state, a prompter that answers one Ok, and a virtual
// radio preloaded with the encoded working data.
struct LogRig {
    LogRig()
    {
        // Startup runs before the image is encoded at the next steps, so the radio holds whatever
        // data startup leaves in state.data.working.
        RunStartup(state, ProgramFolder());
        // One Ok confirms the exchange. Tests that expect a failure question set their own
        // answers, adding Cancel.
        prompter.answers = {Answer::Ok};
        radio->setImage(Encoded(state.data.working, 0));
    }

    // With no transport given, a DemoRadioTransport over the shared radio is used, so faults added
    // to rig.radio reach the session. Callers that pass their own transport bypass the radio
    // entirely.
    bool run(CloneSession::Mode mode, std::unique_ptr<Transport> transport = nullptr)
    {
        if (!transport)
            transport = std::make_unique<DemoRadioTransport>(radio);
        return RunExchange(session, mode, std::move(transport));
    }

    // Splits the whole log text on '\n'. Tests count matches with QStringList::filter, which
    // matches substrings, so a count of 1 means exactly one line holds that text.
    QStringList lines() const { return session.log().Text().split(QLatin1Char('\n')); }

    AppState state;
    ScriptedPrompter prompter;
    // Shared because both the rig and the demo transport hold the radio; faults added after
    // construction still act on the exchange.
    std::shared_ptr<VirtualRadio> radio = std::make_shared<VirtualRadio>();
    // Declared after state and prompter, so both are already built when the session takes
    // references to them.
    CloneSession session{state, prompter};
};

// Defaults of block -1 and times 1 give a fault with no block index that fires once. The read test
// shows the numbering: a fault at block 4 appears in the log as "block 5 at 0x0050".
RadioFault Fault(RadioFault::Kind kind, RadioFault::Target target, int block = -1, int times = 1)
{
    return RadioFault{kind, target, block, times};
}

} // namespace

class TestExchangeLog : public QObject {
    Q_OBJECT
private slots:
    void faultedReadShowsEachEvent()
    {
        LogRig rig;
        // Index 4 shows in the log as block 5 at 0x0050, and index 9 at the next step as block 10
        // at 0x00a0.
        rig.radio->addFault(Fault(RadioFault::Kind::BadChecksum, RadioFault::Target::Block, 4));
        rig.radio->addFault(Fault(RadioFault::Kind::Silent, RadioFault::Target::Block, 9));
        // The read still succeeds: each fault fires once, and the repeated request for each block
        // is answered normally.
        QVERIFY(rig.run(CloneSession::Read));

        const QStringList lines = rig.lines();
        const auto linesWith = [&](const QString& text) { return lines.filter(text).size(); };
        QCOMPARE(linesWith(QStringLiteral("PC->radio  PROGRAM: 50 52 4F 47 52 41 4D")), 1);
        QCOMPARE(linesWith(QStringLiteral("echo, PROGRAM acknowledged: 50 52 4F 47 52 41 4D 51 58 06")), 1);
        QCOMPARE(linesWith(QStringLiteral("echo and identity: model QN-80K, version V100, band 0, type code 0")), 1);
        // A read answer holds the echo and the block.
        QCOMPARE(linesWith(QStringLiteral("radio->PC  echo and block 1 at 0x0010: 52 00 10 10 57 00 10 10")), 1);
        // Block 5 comes with a wrong checksum, block 10 not at all; each is asked for once more,
        // and the log says so.
        QCOMPARE(linesWith(QStringLiteral("read request for block 5 at 0x0050: 52 00 50 10")), 1);
        QCOMPARE(linesWith(QStringLiteral("read request for block 5 at 0x0050 (asked again, 1 of 2): 52 00 50 10")), 1);
        QCOMPARE(linesWith(QStringLiteral("radio->PC  ignored: wrong checksum")), 1);
        QCOMPARE(linesWith(QStringLiteral("read request for block 10 at 0x00a0: 52 00 A0 10")), 1);
        QCOMPARE(linesWith(QStringLiteral("read request for block 10 at 0x00a0 (asked again, 1 of 2): 52 00 A0 10")), 1);
        // Two repeats in the whole read, one for each faulted block.
        QCOMPARE(linesWith(QStringLiteral("asked again")), 2);
        QCOMPARE(linesWith(QStringLiteral("ignored: the echo only, no answer: 52 00 A0 10")), 1);
        // Two timeouts, one per faulted block. The checksum-bad frame is ignored, not taken, so
        // its wait also runs out.
        QCOMPARE(linesWith(QStringLiteral("timeout: no answer taken within 300 ms")), 2);
        // Every block is requested once, plus the two repeats, giving kCloneBlockCount + 2 read
        // requests.
        QCOMPARE(linesWith(QStringLiteral("PC->radio  read request for block")), kCloneBlockCount + 2);
        QCOMPARE(linesWith(QStringLiteral("PC->radio  END")), 1);
        QVERIFY(lines.contains(QStringLiteral("Outcome: succeeded")));
        QVERIFY(lines.contains(QStringLiteral("Exchange: read")));
        QVERIFY(lines.contains(QStringLiteral("Port: demo")));
        // Every frame's time to the millisecond.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  PC->radio  PROGRAM"))
                    .match(lines.filter(QStringLiteral("PC->radio  PROGRAM")).first()).hasMatch());
    }

    void writeShowsSendAgainAndMasksThePassword()
    {
        LogRig rig;
        // The password is set only in the program's data, after the rig encoded the radio image,
        // so the write sends it.
        rig.state.data.working.header.Options.Password = QStringLiteral("7391");
        // Index 2 is logged as block 3 at 0x0030. Times 2 makes the radio ask twice, so that block
        // goes out three times: first plain, then "1 of 9" and "2 of 9".
        rig.radio->addFault(Fault(RadioFault::Kind::Resend, RadioFault::Target::Block, 2, 2));
        QVERIFY(rig.run(CloneSession::Write));

        const QString text = rig.session.log().Text();
        const QStringList lines = rig.lines();
        QCOMPARE(lines.filter(QStringLiteral("the radio's \"send again\" (0x0A) for block 3 at 0x0030")).size(), 2);
        // Sent again because the radio asked, which is not a repeat after a fault.
        QCOMPARE(lines.filter(QStringLiteral("PC->radio  block 3 at 0x0030: 57 00 30 10")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("PC->radio  block 3 at 0x0030 (sent again: the radio asked for it, 1 of 9): 57 00 30 10")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("PC->radio  block 3 at 0x0030 (sent again: the radio asked for it, 2 of 9): 57 00 30 10")).size(), 1);
        // A resend the radio asked for is logged differently from a repeat after a fault, so
        // "asked again" must not appear.
        QCOMPARE(lines.filter(QStringLiteral("asked again")).size(), 0);
        // The digits never show, nor the checksum they would give away; the log says so.
        const QStringList passwordFrame = lines.filter(QStringLiteral("PC->radio  block 515 at 0x2030"));
        // The header bytes of the password frame stay visible; only its payload is masked.
        QCOMPARE(passwordFrame.size(), 1);
        QVERIFY2(passwordFrame.first().contains(QStringLiteral("57 20 30 10 ")), qPrintable(passwordFrame.first()));
        QVERIFY(!text.contains(QStringLiteral("37 33 39 31")));
        // Five masks: the four password bytes 0x2031-0x2034 named in the note checked below, plus
        // the checksum.
        QCOMPARE(passwordFrame.first().count(QStringLiteral("**")), 5);
        // The radio's echo of the same frame is masked the same way.
        QCOMPARE(lines.filter(QStringLiteral("echo, acknowledged: 57 20 30 10")).first().count(QStringLiteral("**")), 5);
        QVERIFY(text.contains(QStringLiteral("password (image bytes 0x2031-0x2034)")));
    }

    // Whatever the radio sends back at the password's block or around it, taken or not, no log
    // holds the password: every fault of the virtual radio, in a read, a write and a verify.
    void noLogHoldsThePassword()
    {
        const QString password = QStringLiteral("9876");
        // The hex form is spaced and upper-case, the way the log prints frame bytes, so a leaked
        // dump of the digits would match.
        const QByteArray hexDigits = password.toLatin1().toHex(' ').toUpper();
        // Fault names as ParseRadioFault reads them in the form "kind@block".
        const QStringList kinds{"silent", "badsum", "wrongaddr", "wronglen", "stray", "resend", "gone"};
        // "verify" runs in Read mode; only the exchange name set on the session differs.
        const QList<std::pair<QString, CloneSession::Mode>> exchanges{
            {"read", CloneSession::Read}, {"write", CloneSession::Write}, {"verify", CloneSession::Read}};
        for (const QString& kind : kinds) {
            for (const int block : {513, 514, 515}) {
                for (const auto& [name, mode] : exchanges) {
                    LogRig rig;
                    rig.state.data.working.header.Options.Password = password;
                    // The image is encoded again after the password is set, so the radio also
                    // holds it; a read brings it back and a verify compares it.
                    rig.radio->setImage(Encoded(rig.state.data.working, 0));
                    const std::optional<RadioFault> fault = ParseRadioFault(QStringLiteral("%1@%2").arg(kind).arg(block));
                    QVERIFY(fault);
                    // Combinations where the fault cannot fire in this direction are skipped
                    // rather than run without a fault.
                    if (!fault->AppliesTo(mode == CloneSession::Write ? Request::WriteBlock : Request::ReadBlock, block))
                        continue;
                    rig.radio->addFault(*fault);
                    rig.session.setExchangeName(name);
                    QString shown;
                    // Taking offers accepts the offer to show the log, so the callback set on the
                    // next lines fills `shown`. Both the stored log and the shown one are then
                    // checked.
                    rig.prompter.takeOffers = true;
                    rig.session.setShowLog([&](const ExchangeLog& log) { shown = log.Text(); });
                    // The result is ignored: success or failure are both allowed, and only the
                    // log's contents matter.
                    rig.run(mode);
                    const QString text = rig.session.log().Text();
                    const QString where = QStringLiteral("%1@%2 in a %3:\n").arg(kind).arg(block).arg(name);
                    // Each run must record a finished outcome, whatever the fault did.
                    QVERIFY2(text.contains(QStringLiteral("Outcome: ")) && !text.contains(QStringLiteral("Outcome: unfinished")), qPrintable(where + text));
                    for (const QString& log : {text, shown}) {
                        QVERIFY2(!log.contains(QString::fromLatin1(hexDigits)) && !log.contains(password), qPrintable(where + log));
                    }
                }
            }
        }
    }

    void silentRadioNamesTheCause_data()
    {
        // The column holds a RadioFault::Target cast to int.
        QTest::addColumn<int>("fault");     // -1: a cable that leads nowhere
        QTest::addColumn<int>("causeText");
        QTest::newRow("no echo at all") << -1 << int(TextId::Message::SilenceNoEcho);
        QTest::newRow("echo, never an answer") << int(RadioFault::Target::Program) << int(TextId::Message::SilenceNotInCloneMode);
        QTest::newRow("answers stop part way") << int(RadioFault::Target::Block) << int(TextId::Message::SilenceLostPartWay);
    }

    void silentRadioNamesTheCause()
    {
        QFETCH(int, fault);
        QFETCH(int, causeText);
        LogRig rig;
        // Cancel answers the question that follows the silence; the log must record that choice.
        rig.prompter.answers = {Answer::Ok, Answer::Cancel};
        std::unique_ptr<Transport> transport;
        if (fault < 0)
            transport = std::make_unique<DeadCableTransport>();
        else
            rig.radio->addFault(Fault(RadioFault::Kind::Silent, RadioFault::Target(fault), fault == int(RadioFault::Target::Block) ? 20 : -1, RadioFault::kAlways));
        // A null transport in the radio cases makes the rig use the demo transport over its
        // faulted radio.
        QVERIFY(!rig.run(CloneSession::Read, std::move(transport)));

        // The last prompt is the failure message: the read-failed text and the cause, joined by
        // CRLF.
        const QStringList failure = rig.prompter.texts().last().split(QStringLiteral("\r\n"));
        QCOMPARE(failure, (QStringList{rig.state.texts.LanguageText(TextId::Message::ReadFailed), rig.state.texts.LanguageText(causeText)}));
        QVERIFY(rig.session.log().Text().contains(QStringLiteral("the user chose Cancel")));
    }

    // A port error no rule knows still reaches the failure message and the log in its own words.
    void unmappedWriteErrorIsTold()
    {
        LogRig rig;
        const QString error = QStringLiteral("The port /dev/ttyNOWHERE could not be written to: Input/output error");
        // Open succeeds, then the first write fails with the given error text.
        QVERIFY(!rig.run(CloneSession::Write, std::make_unique<DeadCableTransport>(error)));
        // The port's own words follow the language text verbatim, after a CRLF.
        QCOMPARE(rig.prompter.texts().last(), rig.state.texts.LanguageText(TextId::Message::WriteFailed) + QStringLiteral("\r\n") + error);
        // In the log, the error appears in parentheses after a lower-case "outcome: failed".
        QVERIFY(rig.session.log().Text().contains(QStringLiteral("outcome: failed (") + error + QLatin1Char(')')));
    }

    void questionAndFailureSayWhatToDo()
    {
        LogRig rig;
        rig.prompter.answers = {Answer::Ok, Answer::Cancel};
        rig.prompter.takeOffers = true;
        // The identity request is never answered, at any attempt.
        rig.radio->addFault(Fault(RadioFault::Kind::Silent, RadioFault::Target::Ident, -1, RadioFault::kAlways));
        QString shownLog;
        rig.session.setShowLog([&](const ExchangeLog& log) { shownLog = log.Text(); });
        QVERIFY(!rig.run(CloneSession::Write));

        // The first prompt asks to confirm the write and adds the steps for clone mode.
        QCOMPARE(rig.prompter.texts().first(), BuiltInText::ConfirmWrite + QStringLiteral("\r\n")
                + rig.state.texts.LanguageText(TextId::Message::CloneModeSteps));
        // Exactly one offer is made after the failure: to show the log.
        QCOMPARE(rig.prompter.offers, QStringList{rig.state.texts.LanguageText(TextId::Message::ShowLog)});
        QVERIFY(shownLog.contains(QStringLiteral("Outcome: failed")));
        // The log shows the identity request going out three times before the write gives up.
        QCOMPARE(shownLog.count(QStringLiteral("PC->radio  identity request")), 3);
    }
};

QTEST_GUILESS_MAIN(TestExchangeLog)
#include "tst_exchangelog.moc"
