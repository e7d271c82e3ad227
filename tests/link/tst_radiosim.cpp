// A read and a write through a real pseudo-terminal and the serial port code, against the
// zw7j-radio-sim program. One simulator serves both, so the second exchange also shows that
// the terminal outlives the first client.

#include "LinkTestRig.h"

#include "link/CloneSession.h"
#include "link/SerialTransport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zw7j;
using namespace linktest;

// One simulator process serves both exchanges: it is started in initTestCase and killed in
// cleanupTestCase. Qt runs the slots in declaration order, so the read comes before the write.
class TestRadioSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readThroughPseudoTerminal();
    void writeThroughPseudoTerminal();
    void cleanupTestCase();

private:
    bool runExchange(CloneSession::Mode mode);
    CloneImage savedImage() const;

    QTemporaryDir m_folder;
    QProcess m_simulator;
    QString m_devicePath;
    AppState m_state = NewState();
    ScriptedPrompter m_prompter;
    // Declared after m_state and m_prompter, so both are built before the session takes them.
    CloneSession m_session{m_state, m_prompter};
    CloneImage m_radioImage{};
};

void TestRadioSim::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The radio holds a different data set from the working one, so a successful read visibly
    // changes the program's data.
    m_radioImage = Encoded(OtherDataSet(m_state.data.working), 0);
    QFile image(m_folder.filePath(QStringLiteral("radio.img")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(reinterpret_cast<const char*>(m_radioImage.data()), kCloneImageSize);
    image.close();

    // The simulator loads radio.img and saves what it is written to saved.img; its first output
    // line is the terminal's device path.
    m_simulator.start(QStringLiteral(ZW7J_BIN_DIR "/zw7j-radio-sim"),
        {QStringLiteral("--image"), image.fileName(), QStringLiteral("--save"), m_folder.filePath(QStringLiteral("saved.img"))});
    QVERIFY2(m_simulator.waitForStarted(), qPrintable(m_simulator.errorString()));
    QTRY_VERIFY(m_simulator.canReadLine());
    m_devicePath = QString::fromLocal8Bit(m_simulator.readLine()).trimmed();
    QVERIFY2(m_devicePath.startsWith(QLatin1String("/dev/")), qPrintable(m_devicePath));
}

bool TestRadioSim::runExchange(CloneSession::Mode mode)
{
    m_prompter.answers = {Prompter::Answer::Ok};
    return linktest::RunExchange(m_session, mode, std::make_unique<SerialTransport>(m_devicePath));
}

CloneImage TestRadioSim::savedImage() const
{
    QFile file(m_folder.filePath(QStringLiteral("saved.img")));
    CloneImage image{};
    // A missing or short file leaves the image zero-filled, so the comparison fails until the
    // simulator has saved a full image; QTRY_COMPARE in the write test retries until then.
    if (file.open(QIODevice::ReadOnly) && file.size() == kCloneImageSize)
        file.read(reinterpret_cast<char*>(image.data()), kCloneImageSize);
    return image;
}

void TestRadioSim::readThroughPseudoTerminal()
{
    // The expected data is computed before the read, from the radio image decoded against the
    // current working data.
    const DataCopy expected = Decoded(m_radioImage, m_state.data.working, 0, m_state);

    QVERIFY2(runExchange(CloneSession::Read), qPrintable(m_prompter.texts().join(QLatin1Char('|'))));

    QCOMPARE(m_prompter.texts().last(), kReadDone);
    QCOMPARE(Transferred(m_session.image()), Transferred(m_radioImage));
    QCOMPARE(DifferenceBetween(m_state.data.working, expected), QString());
}

void TestRadioSim::writeThroughPseudoTerminal()
{
    ChannelRecord& first = m_state.data.working.rows[0];
    // The first channel is changed so the saved image can only match if this write reached the
    // simulator.
    first.FreRx = 146.52;
    m_state.data.working.FreTx[0] = 146.52;
    const CloneImage expected = Encoded(m_state.data.working, 0);

    QVERIFY2(runExchange(CloneSession::Write), qPrintable(m_prompter.texts().join(QLatin1Char('|'))));

    QCOMPARE(m_prompter.texts().last(), kWriteDone);
    QTRY_COMPARE(Transferred(savedImage()), Transferred(expected));
}

void TestRadioSim::cleanupTestCase()
{
    // The kill is followed by a wait, so the process has ended before the temporary folder is
    // removed.
    m_simulator.kill();
    m_simulator.waitForFinished();
}

QTEST_GUILESS_MAIN(TestRadioSim)
#include "tst_radiosim.moc"
