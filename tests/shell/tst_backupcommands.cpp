// Back to what the radio held: File › Restore from Backup… as one undo step, the offer of the
// image last read after a write that went wrong part way, and the exchange logs of Help.

#include "support/WindowTestCase.h"

#include "codec/Codec.h"
#include "dialogs/ChoiceListDialog.h"
#include "files/ExchangeLogFiles.h"
#include "files/ImageBackup.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"
#include "values/FixedText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace zw7j;
using Answer = Prompter::Answer;

namespace {

// The data set with channel one renamed and a setting changed, as a radio would hold it.
DataCopy RadioCopy(DataCopy copy, const QString& name)
{
    copy.rows[0].Name = PadFixedText(name, kNameWidth);
    copy.header.Options.Beep = int16_t(1 - copy.header.Options.Beep);
    return copy;
}

CloneImage ImageOf(DataCopy copy)
{
    ScriptedPrompter quiet;
    CloneImage image{};
    EncodeImage(image, copy, 0, quiet);
    return image;
}

const BackupIdentity kRadio{QStringLiteral("QN-80K"), QStringLiteral("V100"), 0, 0};

// Picks the first entry of the open list with the keyboard and clicks the button `label`, as a
// user does; on the way it notes what the list shows and whether the button takes the last entry.
void PickFirstAndClick(const QString& label, QStringList* shownRows = nullptr, bool* buttonEnabledOnDamaged = nullptr)
{
    auto* dialog = qobject_cast<ChoiceListDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QTreeWidget& list = dialog->list();
    for (int i = 0; shownRows && i < list.topLevelItemCount(); ++i)
        *shownRows << list.topLevelItem(i)->text(0) + QLatin1Char('|') + list.topLevelItem(i)->text(4);
    QPushButton& button = dialog->button(0);
    QCOMPARE(button.text().remove(QLatin1Char('&')), label);
    if (buttonEnabledOnDamaged) {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_End);
        *buttonEnabledOnDamaged = button.isEnabled();
    }
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace

class TestBackupCommands : public WindowTestCase {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test-backups"));
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        startAfresh();
        m_state.file = FileState{m_folder->filePath(QStringLiteral("mine.dat")), false};
    }

    void restoringIsOneUndoStep()
    {
        const DataCopy before = m_state.data.working;
        const DataCopy radio = RadioCopy(before, QStringLiteral("RADIO"));
        QFile damaged(ImageBackupFolder() + QStringLiteral("/zw7j-20200101-000000-000-read.img"));
        QVERIFY(QDir().mkpath(ImageBackupFolder()) && damaged.open(QIODevice::WriteOnly));
        damaged.write("short");
        damaged.close();
        QVERIFY(KeepImageBackup(ImageOf(radio), QStringLiteral("read"), kRadio).ok());

        MainWindow window(m_state, m_prompter);
        QStringList rows;
        bool openOnDamaged = true;
        QTimer::singleShot(0, &window, [&] {
            PickFirstAndClick(m_state.texts.LanguageText(TextId::Dialog::RestoreOpen).remove(QLatin1Char('&')), &rows, &openOnDamaged);
        });
        window.action(QStringLiteral("fileRestoreBackup"))->trigger();

        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[0].endsWith(m_state.texts.LanguageText(TextId::Message::BackupDiffers).arg(2)), qPrintable(rows[0]));
        QVERIFY2(rows[1].contains(QStringLiteral("damaged")), qPrintable(rows[1]));
        QVERIFY(!openOnDamaged);
        QCOMPARE(TrimFixedText(m_state.data.working.rows[0].Name), QStringLiteral("RADIO"));
        QCOMPARE(m_state.data.working.header.Options.Beep, radio.header.Options.Beep);
        QVERIFY(m_state.file.IsUntitled);
        QCOMPARE(m_state.file.CurrentFileName, BuiltInText::UntitledFileName);
        QVERIFY(window.windowTitle().contains(BuiltInText::UntitledFileName));
        // The status bar says when the backup opened was made.
        const QString told = window.statusBar()->currentMessage();
        QVERIFY2(told.startsWith(QStringLiteral("Backup of ")) && told.endsWith(QStringLiteral(" opened")), qPrintable(told));

        window.history().undo();
        QVERIFY(SameCopy(m_state.data.working, before));
        QVERIFY(!window.history().canUndo());
    }

    void closingTheListChangesNothing()
    {
        QVERIFY(KeepImageBackup(ImageOf(RadioCopy(m_state.data.working, QStringLiteral("RADIO"))), QStringLiteral("read"), kRadio).ok());
        const DataCopy before = m_state.data.working;
        MainWindow window(m_state, m_prompter);
        QTimer::singleShot(0, &window, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        window.action(QStringLiteral("fileRestoreBackup"))->trigger();
        QVERIFY(SameCopy(m_state.data.working, before));
        QVERIFY(!m_state.file.IsUntitled);
        QVERIFY(!window.history().canUndo());
    }

    void writeThatStopsPartWayOffersTheLastRead()
    {
        const DataCopy lastRead = RadioCopy(m_state.data.working, QStringLiteral("BEFORE"));
        QVERIFY(KeepImageBackup(ImageOf(lastRead), QStringLiteral("read"), kRadio, QDateTime::currentDateTime().addSecs(-60)).ok());
        QProcess radio;
        radio.start(QStringLiteral(ZW7J_BIN_DIR "/zw7j-radio-sim"), {QStringLiteral("--fault"), QStringLiteral("silent@40:0")});
        QVERIFY(radio.waitForStarted() && radio.waitForReadyRead(10000));
        m_state.settings.comDevice = QString::fromLocal8Bit(radio.readLine()).trimmed();

        MainWindow window(m_state, m_prompter);
        m_prompter.answers = {Answer::Ok, Answer::Cancel, Answer::Ok, Answer::Yes};
        window.action(QStringLiteral("radioWrite"))->trigger();
        radio.kill();
        radio.waitForFinished();

        const QStringList asked = m_prompter.texts();
        QCOMPARE(asked.size(), 4);
        QVERIFY2(asked[2].contains(m_state.texts.LanguageText(TextId::Message::WriteStoppedEarly)), qPrintable(asked[2]));
        QCOMPARE(m_prompter.offers, QStringList{m_state.texts.LanguageText(TextId::Message::ShowLog)});
        QVERIFY2(asked[3].startsWith(m_state.texts.LanguageText(TextId::Message::OpenLastRead).section(QLatin1Char('('), 0, 0)), qPrintable(asked[3]));
        QCOMPARE(TrimFixedText(m_state.data.working.rows[0].Name), QStringLiteral("BEFORE"));
        QVERIFY(window.history().canUndo());
        // The failed write left its log beside the backups.
        const QList<ExchangeLogFile> logs = ListExchangeLogs();
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.first().operation, QStringLiteral("write"));
        QVERIFY(logs.first().outcome.startsWith(QStringLiteral("failed")));
    }
};

QTEST_MAIN(TestBackupCommands)
#include "tst_backupcommands.moc"
