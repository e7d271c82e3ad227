// Back to what the radio held: File › Restore from Backup… as one undo step, the offer of the
// image last read after a write that went wrong part way, and the exchange logs of Help.

#include "support/WindowTestCase.h"

#include "codec/Codec.h"
#include "dialogs/ChoiceListDialog.h"
#include "files/ExchangeLogFiles.h"
#include "files/ImageBackup.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "link/RadioFault.h"
#include "link/VirtualRadio.h"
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

    // The window's demo radio, holding `held`.
    VirtualRadio& useDemoRadio(MainWindow& window, const DataCopy& held)
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        VirtualRadio& radio = window.transports().demoRadio();
        radio.setImage(ImageOf(held));
        return radio;
    }

    QString writeQuestion() const
    {
        return BuiltInText::ConfirmWrite + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps);
    }

    // The backup files whose names end in `ending`.
    static QStringList backups(const QString& ending)
    {
        return QDir(ImageBackupFolder()).entryList({QStringLiteral("*") + ending}, QDir::Files, QDir::Name);
    }

    DataCopy Decoded(const CloneImage& image) const
    {
        DataCopy copy = m_state.data.working;
        DecodeImage(image, copy, 0, m_state.PChannelDefaults);
        return copy;
    }

    DataCopy DecodedBackup(const QString& name) const
    {
        for (const ImageBackup& backup : ListImageBackups(m_state.identity.SupportedModel)) {
            if (backup.fileName == name && backup.image)
                return Decoded(*backup.image);
        }
        return {};
    }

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

    // The write question's box "First keep a copy …": the radio is read and its image kept, the
    // data set untouched, then the question once more with the cable line and the copy's name,
    // then the write.
    void copyIsKeptBeforeTheWrite()
    {
        const DataCopy radioHeld = RadioCopy(m_state.data.working, QStringLiteral("RADIO"));
        m_state.data.working.rows[0].Name = PadFixedText(QStringLiteral("MINE"), kNameWidth);
        const DataCopy mine = m_state.data.working;
        MainWindow window(m_state, m_prompter);
        VirtualRadio& radio = useDemoRadio(window, radioHeld);
        m_prompter.answers = {Answer::Ok, Answer::Ok, Answer::Ok};
        window.action(QStringLiteral("radioWrite"))->trigger();

        const QStringList asked = m_prompter.texts();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0], writeQuestion());
        QCOMPARE(m_prompter.asked[0].checkBox.remove(QLatin1Char('&')), QStringLiteral("First keep a copy of what the radio holds now"));
        QVERIFY(m_prompter.asked[0].checkedWhenShown);
        const QStringList copies = backups(QStringLiteral("-read.img"));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(asked[1], writeQuestion() + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CopyKept).arg(copies.first()));
        QCOMPARE(asked[2], m_state.texts.LanguageText(TextId::Message::WriteDone));
        QCOMPARE(TrimFixedText(DecodedBackup(copies.first()).rows[0].Name), QStringLiteral("RADIO"));
        QCOMPARE(TrimFixedText(Decoded(radio.image()).rows[0].Name), QStringLiteral("MINE"));
        // The copy changed nothing of the data set: its contents, file and modified state.
        QVERIFY(SameCopy(m_state.data.working, mine));
        QCOMPARE(m_state.file.CurrentFileName, m_folder->filePath(QStringLiteral("mine.dat")));
        QVERIFY(!m_state.file.IsUntitled);
        QVERIFY(modified());
        QVERIFY(!window.history().canUndo());
    }

    // Cancel at the question after the copy writes nothing; the copy stays. Without the box
    // nothing is read first.
    void cancelAfterTheCopyOrNoCopyAtAll_data()
    {
        QTest::addColumn<bool>("keepCopy");
        QTest::addColumn<int>("copiesKept");
        QTest::addColumn<QString>("radioAfter");    // channel one's name in the radio; empty: the data set's
        QTest::newRow("copy, then Cancel") << true << 1 << "RADIO";
        QTest::newRow("no copy, the write runs") << false << 0 << "";
    }

    void cancelAfterTheCopyOrNoCopyAtAll()
    {
        QFETCH(bool, keepCopy);
        QFETCH(int, copiesKept);
        QFETCH(QString, radioAfter);
        const DataCopy radioHeld = RadioCopy(m_state.data.working, QStringLiteral("RADIO"));
        MainWindow window(m_state, m_prompter);
        VirtualRadio& radio = useDemoRadio(window, radioHeld);
        m_prompter.checkBoxes = {keepCopy};
        m_prompter.answers = {Answer::Ok, keepCopy ? Answer::Cancel : Answer::Ok};
        window.action(QStringLiteral("radioWrite"))->trigger();

        QCOMPARE(m_prompter.asked.size(), 2);
        QCOMPARE(backups(QStringLiteral("-read.img")).size(), copiesKept);
        QCOMPARE(backups(QStringLiteral("-write.img")).size(), keepCopy ? 0 : 1);
        QCOMPARE(TrimFixedText(Decoded(radio.image()).rows[0].Name),
            radioAfter.isEmpty() ? TrimFixedText(m_state.data.working.rows[0].Name) : radioAfter);
        const QList<ExchangeLogFile> logs = ListExchangeLogs();
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.first().operation, keepCopy ? QStringLiteral("read") : QStringLiteral("write"));
    }

    // A radio the write would refuse is refused by the copy's read, at its identity: nothing is
    // kept, nothing written.
    void radioOfAnotherModelIsRefusedBeforeTheWrite()
    {
        const DataCopy radioHeld = RadioCopy(m_state.data.working, QStringLiteral("RADIO"));
        MainWindow window(m_state, m_prompter);
        VirtualRadio& radio = useDemoRadio(window, radioHeld);
        radio.setModelCode(QByteArrayLiteral("QN-81K"));
        m_prompter.answers = {Answer::Ok};
        window.action(QStringLiteral("radioWrite"))->trigger();

        const QStringList asked = m_prompter.texts();
        QCOMPARE(asked.size(), 3);
        QVERIFY2(asked[1].startsWith(BuiltInText::ModelTypeWrong), qPrintable(asked[1]));
        QVERIFY2(asked[2].startsWith(m_state.texts.LanguageText(TextId::Message::ReadFailed)), qPrintable(asked[2]));
        QVERIFY(backups(QStringLiteral(".img")).isEmpty());
        QCOMPARE(TrimFixedText(Decoded(radio.image()).rows[0].Name), QStringLiteral("RADIO"));
        const QList<ExchangeLogFile> logs = ListExchangeLogs();
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.first().operation, QStringLiteral("read"));
        QVERIFY2(logs.first().outcome.startsWith(QStringLiteral("failed")), qPrintable(logs.first().outcome));
    }

    // The box starts unchecked when the working copy was read from the radio in this window, and
    // checked again once another data set replaced it.
    void boxStartsUncheckedAfterARead()
    {
        MainWindow window(m_state, m_prompter);
        useDemoRadio(window, RadioCopy(m_state.data.working, QStringLiteral("RADIO")));
        m_prompter.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
        window.action(QStringLiteral("radioRead"))->trigger();
        window.action(QStringLiteral("radioWrite"))->trigger();
        QCOMPARE(m_prompter.asked.size(), 3);
        QVERIFY(!m_prompter.asked[2].checkBox.isEmpty());
        QVERIFY(!m_prompter.asked[2].checkedWhenShown);

        m_prompter.answers = {Answer::Ok};
        window.action(QStringLiteral("fileNew"))->trigger();
        QCOMPARE(m_prompter.asked.size(), 4);
        m_prompter.asked.clear();
        m_prompter.answers = {Answer::Cancel};
        window.action(QStringLiteral("radioWrite"))->trigger();
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked[0].checkedWhenShown);
    }

    // A write that goes wrong part way says what can put the radio right, and offers the copy
    // only when one is kept; an older read of some radio is never offered in its place.
    void writeThatStopsPartWayOffersOnlyACopyThatExists_data()
    {
        QTest::addColumn<bool>("keepCopy");
        QTest::newRow("copy kept first") << true;
        QTest::newRow("no copy") << false;
    }

    void writeThatStopsPartWayOffersOnlyACopyThatExists()
    {
        QFETCH(bool, keepCopy);
        const DataCopy older = RadioCopy(m_state.data.working, QStringLiteral("OLDER"));
        QVERIFY(KeepImageBackup(ImageOf(older), QStringLiteral("read"), kRadio, QDateTime::currentDateTime().addSecs(-60)).ok());
        MainWindow window(m_state, m_prompter);
        VirtualRadio& radio = useDemoRadio(window, RadioCopy(m_state.data.working, QStringLiteral("BEFORE")));
        radio.addFault({RadioFault::Kind::Resend, RadioFault::Target::Block, 40, RadioFault::kAlways});
        m_prompter.checkBoxes = {keepCopy};
        m_prompter.answers = keepCopy ? QList<Answer>{Answer::Ok, Answer::Ok, Answer::Cancel, Answer::Ok, Answer::Yes}
                                      : QList<Answer>{Answer::Ok, Answer::Cancel, Answer::Ok};
        window.action(QStringLiteral("radioWrite"))->trigger();

        const QStringList asked = m_prompter.texts();
        QCOMPARE(asked.size(), keepCopy ? 5 : 3);
        const QString failure = asked[keepCopy ? 3 : 2];
        const int putRight = keepCopy ? TextId::Message::PutRightWithCopy : TextId::Message::PutRightNoCopy;
        QVERIFY2(failure.endsWith(QStringLiteral("\r\n") + m_state.texts.LanguageText(putRight)), qPrintable(failure));
        QCOMPARE(m_prompter.offers, QStringList{m_state.texts.LanguageText(TextId::Message::ShowLog)});
        if (keepCopy) {
            QVERIFY2(asked[4].startsWith(m_state.texts.LanguageText(TextId::Message::OpenLastRead).section(QLatin1Char('('), 0, 0)), qPrintable(asked[4]));
            QCOMPARE(TrimFixedText(m_state.data.working.rows[0].Name), QStringLiteral("BEFORE"));
            QVERIFY(window.history().canUndo());
        } else {
            QVERIFY(!window.history().canUndo());
        }
        // The failed write left its log beside the backups, with the reason its message gave.
        const QList<ExchangeLogFile> logs = ListExchangeLogs();
        QCOMPARE(logs.first().operation, QStringLiteral("write"));
        QCOMPARE(logs.first().outcome, QStringLiteral("failed (%1)").arg(m_state.texts.LanguageText(TextId::Message::BlockAskedTooOften).arg(41)));
    }
};

QTEST_MAIN(TestBackupCommands)
#include "tst_backupcommands.moc"
