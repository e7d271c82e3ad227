// The window's commands that talk to the radio: comparing the working copy with what the radio
// holds, and what every exchange leaves behind (the image backup and the log), kept as it ends;
// driven through a scripted user and the demo radio.

#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "shell/TempProgramFolder.h"

#include "files/ExchangeLogFiles.h"
#include "files/ImageBackup.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "link/CloneSession.h"
#include "link/TransportFactory.h"
#include "link/VirtualRadio.h"
#include "shell/FileCommands.h"
#include "shell/RadioCommands.h"
#include "startup/Startup.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTest>

using namespace zw7j;
using Answer = Prompter::Answer;

class TestRadioCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    AppState m_state;
    ScriptedPrompter m_prompter;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<CloneSession> m_session;
    std::unique_ptr<TransportFactory> m_transports;
    std::unique_ptr<RadioCommands> m_commands;
    QStringList m_status;

    // The progress window's part: start the exchange and wait until it has ended.
    static void RunExchange(CloneSession& session, int)
    {
        QEventLoop loop;
        bool done = false;
        connect(&session, &CloneSession::finished, &loop, [&] { done = true; loop.quit(); });
        session.SendProgram();
        if (!done)
            loop.exec();
    }

    static QStringList backups() { return QDir(ImageBackupFolder()).entryList(QDir::Files, QDir::Name); }
    static QStringList logs() { return QDir(ExchangeLogFolder()).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_radiocommands"));
    }

    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        m_folder = std::make_unique<TempProgramFolder>();
        m_state = AppState{};
        RunStartup(m_state, m_folder->path(), SettingsFileUse::ReadOnly);
        m_state.settings.comDevice = QStringLiteral("demo");
        m_prompter = ScriptedPrompter{};
        m_status.clear();
        m_files = std::make_unique<FileCommands>(m_state, m_prompter, [] {});
        m_session = std::make_unique<CloneSession>(m_state, m_prompter);
        m_transports = std::make_unique<TransportFactory>(m_state);
        m_commands = std::make_unique<RadioCommands>(m_state, m_prompter, *m_files, *m_session, *m_transports,
            &RunExchange, [] {}, [this](const QString& text) { m_status << text; });
    }

    void cleanup()
    {
        m_commands.reset();
        m_session.reset();
    }

    void cleanupTestCase() { QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively(); }

    void compareWithRadioLeavesTheWorkingCopyAlone()
    {
        // The demo radio holds what a new data set writes.
        m_prompter.answers = {Answer::Ok};
        m_commands->CompareWithRadio();
        QCOMPARE(m_prompter.reports.size(), 1);
        QCOMPARE(m_prompter.reports[0].summary, m_state.texts.LanguageText(4307));
        QVERIFY(m_prompter.reports[0].lines.isEmpty());
        QCOMPARE(backups().filter(QStringLiteral("-read.img")).size(), 1);
        QCOMPARE(logs().filter(QStringLiteral("-compare.log")).size(), 1);

        DataCopy& working = m_state.data.working;
        const int chNum = working.rows[0].ChNum;
        working.rows[0].Name = QStringLiteral("EDITED  ");
        const DataCopy edited = working;
        m_state.file = FileState{QStringLiteral("mine.dat"), false};
        m_prompter.reports.clear();
        m_prompter.answers = {Answer::Ok};
        m_commands->CompareWithRadio();
        QCOMPARE(m_prompter.reports.size(), 1);
        QCOMPARE(m_prompter.reports[0].summary, m_state.texts.LanguageText(4308).arg(1));
        QCOMPARE(m_prompter.reports[0].lines.size(), 1);
        QVERIFY(m_prompter.reports[0].lines[0].startsWith(QStringLiteral("%1 Name: \"EDITED\" -> ").arg(chNum)));
        QVERIFY(working.rows[0] == edited.rows[0]);
        QCOMPARE(working.RowCount(), edited.RowCount());
        QCOMPARE(m_state.file.CurrentFileName, QStringLiteral("mine.dat"));
        QVERIFY(m_status.isEmpty());
    }

    // The radio holds the new data set; the working copy lacks one of its channels and has one of
    // its own. One question, then the list, whose lines say on which side a channel is only.
    void compareSaysWhereAChannelIsOnly()
    {
        DataCopy& working = m_state.data.working;
        const int gone = working.rows[0].ChNum;
        working.RemoveRow(gone);
        working.AppendRow(ChannelRow(150, 145.55), 145.55);
        const DataCopy edited = working;
        m_prompter.answers = {Answer::Ok};
        m_commands->CompareWithRadio();
        QCOMPARE(m_prompter.texts(), QStringList{BuiltInText::ConfirmRead + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps)});
        QCOMPARE(m_prompter.reports.size(), 1);
        const QStringList& lines = m_prompter.reports[0].lines;
        QVERIFY2(lines.contains(QStringLiteral("%1 only in the radio").arg(gone)), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(QStringLiteral("150 only in the working copy")), qPrintable(lines.join('\n')));
        QVERIFY(m_prompter.reports[0].summary.contains(QStringLiteral("the radio")));
        QVERIFY(working.rows == edited.rows);
    }

    void compareStillWorksWhenNoBackupCanBeKept()
    {
        QDir().mkpath(QFileInfo(ImageBackupFolder()).path());
        QFile blocker(ImageBackupFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_prompter.answers = {Answer::Ok};
        m_commands->CompareWithRadio();
        QCOMPARE(m_status.size(), 1);
        QVERIFY(m_status[0].contains(ImageBackupFolder()));
        QCOMPARE(m_prompter.reports.size(), 1);
    }

    // A failed exchange's log is on disk while its failure message is still open, and a
    // successful write's image too before its closing message.
    void whatAnExchangeLeavesIsKeptBeforeItsMessage_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("a failed read") << true;
        QTest::newRow("a successful write") << false;
    }

    void whatAnExchangeLeavesIsKeptBeforeItsMessage()
    {
        QFETCH(bool, fails);
        QStringList logsAtMessage;
        QStringList backupsAtMessage;
        m_prompter.onQuestion = [&](const QString&) {
            logsAtMessage = logs();
            backupsAtMessage = backups();
        };
        m_prompter.answers = {Answer::Ok};
        if (fails) {
            // The demo radio falls silent: the exchange fails after its waits.
            m_transports->demoRadio().addFault(RadioFault{RadioFault::Kind::Silent, RadioFault::Target::Any, -1, RadioFault::kAlways});
            m_commands->ReadFromRadio();
        } else {
            m_commands->WriteToRadio();
        }
        QCOMPARE(logs().size(), 1);
        QCOMPARE(logsAtMessage, logs());
        QCOMPARE(backupsAtMessage.size(), fails ? 0 : 1);
    }
};

QTEST_MAIN(TestRadioCommands)
#include "tst_radiocommands.moc"
