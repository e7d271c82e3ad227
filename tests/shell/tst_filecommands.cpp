/*
 * Runs FileCommands (New, Initialise, Open, Save and SaveAs) against a ScriptedPrompter, which
 * answers questions and file dialogs from queued lists and records the question texts and each
 * file dialog it was asked to show. Before each test, settings are cleared, a fresh
 * TempProgramFolder is made and RunStartup fills m_state. flows is driven by a table: each row
 * sets the starting file state, the answers and the chosen file, then checks the questions asked
 * in order, the dialogs, the file name, the modified state, the files written and whether the show
 * callback ran. The other tests cover the save dialog's start folder, saving over a file another
 * program changed, and a save that fails.
 */
#include "support/ScriptedPrompter.h"
#include "shell/TempProgramFolder.h"

#include "files/DataFile.h"
#include "shell/FileCommands.h"
#include "shell/FileFolders.h"
#include "startup/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;
using Answer = Prompter::Answer;

namespace {

// Symbolic names of the questions in the table below.
const QString kSaveChanges = QStringLiteral("save changes");
const QString kClear = QStringLiteral("clear");
const QString kModifiedOpen = QStringLiteral("modified, open");
const QString kOverwrite = QStringLiteral("overwrite");
// kOverwrite is the overwrite question for the data set's own saved.dat; kOverwriteGood is the one
// asked when a typed name becomes good.dat, a file that already exists.
const QString kOverwriteGood = QStringLiteral("overwrite good.dat");

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsHome;
    // This is a pointer so init can replace the folder with a fresh one before each test.
    std::unique_ptr<TempProgramFolder> m_folder;
    AppState m_state;
    ScriptedPrompter m_prompter;
    // m_shown counts calls of the callback given to FileCommands. A row expects the window to show
    // the data set again exactly when this count is above zero.
    int m_shown = 0;
    QString m_askedName;    // the data set's file name when the save question is asked

    QString path(const QString& name) const { return m_folder->filePath(name); }

    // questionText turns a symbol from the table into the exact text the prompter must have
    // recorded, so the comparison also checks wording and line breaks.
    QString questionText(const QString& symbol) const
    {
        // Each save question names the data set's file on a line of its own.
        if (symbol == kSaveChanges)
            return m_state.texts.LanguageMessage() + QStringLiteral("\r\n") + m_askedName;
        if (symbol == kClear)
            return BuiltInText::AllDataCleared;
        if (symbol == kModifiedOpen)
            return BuiltInText::SaveModifiedFirst + QStringLiteral("\r\n") + m_askedName;
        if (symbol == kOverwriteGood)
            return BuiltInText::OverwriteContinue + QStringLiteral("\"good.dat\"");
        // Any other symbol (kOverwrite) names saved.dat, the file name the titled rows give the
        // data set.
        return BuiltInText::OverwriteContinue + QStringLiteral("\"saved.dat\"");
    }

    // Changing one name in the working copy makes it differ from the saved copy, which is what
    // IsModified reports.
    void modify() { m_state.data.working.rows[0].Name = QStringLiteral("EDITED  "); }
    bool modified() const { return m_state.data.IsModified(m_state.identity.BandVariant); }

private slots:
    void initTestCase()
    {
        // The folders the file dialogs remember are kept apart from the user's.
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_filecommands"));
        // User-scope settings are written below the temporary folder, so the remembered dialog
        // folders never touch the real ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
    }

    void init()
    {
        // Clearing the settings before each test makes every first dialog start in the default
        // folder, which the start-folder check in flows relies on.
        QSettings().clear();
        m_folder = std::make_unique<TempProgramFolder>();
        m_state = AppState{};
        RunStartup(m_state, m_folder->path());
        m_prompter = ScriptedPrompter{};
        m_shown = 0;
    }

    void flows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("isModified");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("chosenFile");        // empty: the file dialog is cancelled
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("dialogs");           // "o" open, "s" save, in order
        QTest::addColumn<QString>("fileAfter");         // CurrentFileName afterwards
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("shows");                // the window shows the data set again

        using L = QList<Answer>;
        // An example row: "new, modified, saved over its file" starts titled and modified, answers
        // Yes (save), Ok (overwrite saved.dat) and Ok (clear), shows no file dialog, and ends
        // untitled as new.dat, unmodified, with saved.dat written and the data shown again.
        const QStringList none;
        QTest::newRow("new, unmodified") << "new" << false << false << L{Answer::Ok} << ""
            << QStringList{kClear} << "" << "new.dat" << false << none << true;
        QTest::newRow("new, unmodified, clear cancelled") << "new" << false << true << L{Answer::Cancel} << ""
            << QStringList{kClear} << "" << "saved.dat" << false << none << false;
        QTest::newRow("new, save question cancelled") << "new" << true << false << L{Answer::Cancel} << ""
            << QStringList{kSaveChanges} << "" << "new.dat" << true << none << false;
        QTest::newRow("new, modified, not saved") << "new" << true << true << L{Answer::No, Answer::Ok} << ""
            << QStringList{kSaveChanges, kClear} << "" << "new.dat" << false << none << true;
        QTest::newRow("new, modified, saved over its file") << "new" << true << true
            << L{Answer::Yes, Answer::Ok, Answer::Ok} << ""
            << QStringList{kSaveChanges, kOverwrite, kClear} << "" << "new.dat" << false << QStringList{"saved.dat"} << true;
        // Yes whose save did not complete ends the command: the work is still there.
        QTest::newRow("new, untitled, save dialog cancelled ends it") << "new" << true << false
            << L{Answer::Yes, Answer::Ok} << ""
            << QStringList{kSaveChanges} << "s" << "new.dat" << true << none << false;
        QTest::newRow("new, the save's overwrite cancelled ends it") << "new" << true << true
            << L{Answer::Yes, Answer::Cancel, Answer::Ok} << ""
            << QStringList{kSaveChanges, kOverwrite} << "" << "saved.dat" << true << none << false;

        // Unlike New, Initialise asks no clear question. With nothing modified it asks nothing at
        // all.
        QTest::newRow("initialise, unmodified, asks nothing") << "init" << false << true << L{} << ""
            << none << "" << "new.dat" << false << none << true;
        QTest::newRow("initialise, modified, not saved") << "init" << true << false << L{Answer::No} << ""
            << QStringList{kSaveChanges} << "" << "new.dat" << false << none << true;
        QTest::newRow("initialise, cancelled") << "init" << true << true << L{Answer::Cancel} << ""
            << QStringList{kSaveChanges} << "" << "saved.dat" << true << none << false;
        QTest::newRow("initialise, the save's overwrite cancelled ends it") << "init" << true << true
            << L{Answer::Yes, Answer::Cancel} << ""
            << QStringList{kSaveChanges, kOverwrite} << "" << "saved.dat" << true << none << false;
        QTest::newRow("initialise, untitled, save dialog cancelled ends it") << "init" << true << false
            << L{Answer::Yes} << ""
            << QStringList{kSaveChanges} << "s" << "new.dat" << true << none << false;

        QTest::newRow("open, unmodified") << "open" << false << false << L{} << "good.dat"
            << none << "o" << "good.dat" << false << none << true;
        QTest::newRow("open, dialog cancelled") << "open" << false << true << L{} << ""
            << none << "o" << "saved.dat" << false << none << false;
        // Cancel on the save question ends Open before its dialog, so the chosen good.dat is never
        // used.
        QTest::newRow("open, save question cancelled") << "open" << true << true << L{Answer::Cancel} << "good.dat"
            << QStringList{kModifiedOpen} << "" << "saved.dat" << true << none << false;
        QTest::newRow("open, modified, not saved") << "open" << true << true << L{Answer::No} << "good.dat"
            << QStringList{kModifiedOpen} << "o" << "good.dat" << false << none << true;
        QTest::newRow("open, the save's overwrite cancelled ends it") << "open" << true << true
            << L{Answer::Yes, Answer::Cancel} << "good.dat"
            << QStringList{kModifiedOpen, kOverwrite} << "" << "saved.dat" << true << none << false;
        // Yes on an untitled set first opens the save dialog. That dialog takes the only queued
        // path, which is empty here and so cancels it, and Open stops there without an open
        // dialog.
        QTest::newRow("open, untitled, save dialog cancelled ends it") << "open" << true << false
            << L{Answer::Yes} << "" << QStringList{kModifiedOpen} << "s" << "new.dat" << true << none << false;
        QTest::newRow("open, modified, saved first") << "open" << true << true << L{Answer::Yes, Answer::Ok} << "good.dat"
            << QStringList{kModifiedOpen, kOverwrite} << "o" << "good.dat" << false << QStringList{"saved.dat"} << true;

        QTest::newRow("save, untitled, asks for a name") << "save" << true << false << L{} << "target.dat"
            << none << "s" << "target.dat" << false << QStringList{"target.dat"} << true;
        QTest::newRow("save, untitled, dialog cancelled") << "save" << true << false << L{} << ""
            << none << "s" << "new.dat" << true << none << false;
        QTest::newRow("save, titled, overwrite confirmed") << "save" << true << true << L{Answer::Ok} << ""
            << QStringList{kOverwrite} << "" << "saved.dat" << false << QStringList{"saved.dat"} << false;
        // A titled Save asks about overwriting even when nothing is modified.
        QTest::newRow("save, titled, unmodified still asks") << "save" << false << true << L{Answer::Ok} << ""
            << QStringList{kOverwrite} << "" << "saved.dat" << false << QStringList{"saved.dat"} << false;
        QTest::newRow("save, titled, overwrite cancelled") << "save" << true << true << L{Answer::Cancel} << ""
            << QStringList{kOverwrite} << "" << "saved.dat" << true << none << false;

        QTest::newRow("save as, titled, asks nothing more") << "saveas" << true << true << L{} << "target.dat"
            << none << "s" << "target.dat" << false << QStringList{"target.dat"} << true;
        // The typed "target" is saved as target.dat.
        QTest::newRow("save as, a name without extension gets .dat") << "saveas" << true << false << L{} << "target"
            << none << "s" << "target.dat" << false << QStringList{"target.dat"} << true;
        QTest::newRow("save as, .dat added, that file exists: asked, cancelled") << "saveas" << true << true
            << L{Answer::Cancel} << "good" << QStringList{kOverwriteGood} << "s" << "saved.dat" << true << none << false;
        // good.dat is written here, but the written column only checks saved.dat and target.dat,
        // so it stays empty.
        QTest::newRow("save as, .dat added, that file exists: asked, confirmed") << "saveas" << true << false
            << L{Answer::Ok} << "good" << QStringList{kOverwriteGood} << "s" << "good.dat" << false << none << true;
        QTest::newRow("save as, cancelled") << "saveas" << true << true << L{} << ""
            << none << "s" << "saved.dat" << true << none << false;
    }

    void flows()
    {
        QFETCH(QString, command);
        QFETCH(bool, isModified);
        QFETCH(bool, titled);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, chosenFile);
        QFETCH(QStringList, questions);
        QFETCH(QString, dialogs);
        QFETCH(QString, fileAfter);
        QFETCH(bool, modifiedAfter);
        QFETCH(QStringList, written);
        QFETCH(bool, shows);

        // A good file to open: the template's data with one channel more.
        DataCopy other = m_state.data.working;
        ChannelRecord extra = other.rows[0];
        extra.ChNum = 77;
        other.AppendRow(extra, extra.FreRx);
        QVERIFY(WriteDataFile(path("good.dat"), other));

        // Only the name is set; saved.dat is not created, so its existence at the end shows that a
        // save happened.
        if (titled) {
            m_state.file.CurrentFileName = path("saved.dat");
            m_state.file.IsUntitled = false;
        }
        if (isModified)
            modify();
        m_prompter.answers = answers;
        // The prompter gets one path; an empty chosenFile becomes nullopt, which acts as a
        // cancelled file dialog.
        m_prompter.paths = {chosenFile.isEmpty() ? std::nullopt : std::optional<QString>(path(chosenFile))};

        // The name before the command is what the save question shows and what the save dialog
        // proposes: saved.dat when titled, new.dat otherwise.
        const QString proposedName = QFileInfo(m_state.file.CurrentFileName).fileName();
        m_askedName = proposedName;
        // The first dialog of each kind starts beside the data file, or in the documents folder.
        const QString startFolder = titled ? m_folder->path() : DocumentsFolder();
        FileCommands commands(m_state, m_prompter, [this] { ++m_shown; });
        if (command == "new")
            commands.New();
        else if (command == "init")
            commands.Initialise();
        else if (command == "open")
            commands.Open();
        else if (command == "save")
            commands.Save();
        else
            commands.SaveAs();

        QStringList expectedTexts;
        for (const QString& symbol : questions)
            expectedTexts << questionText(symbol);
        QCOMPARE(m_prompter.texts(), expectedTexts);
        QString shownDialogs;
        for (const ScriptedPrompter::FileDialog& dialog : m_prompter.dialogs) {
            shownDialogs += dialog.save ? QLatin1Char('s') : QLatin1Char('o');
            // A save dialog starts at the start folder plus the proposed name, for example
            // Documents/new.dat; an open dialog starts at the bare folder.
            QCOMPARE(dialog.startFolder, dialog.save ? QDir(startFolder).filePath(proposedName) : startFolder);
            QCOMPARE(dialog.filter, QStringLiteral("Data File (*.dat)"));
        }
        QCOMPARE(shownDialogs, dialogs);
        QCOMPARE(QFileInfo(m_state.file.CurrentFileName).fileName(), fileAfter);
        // Only the unnamed startup set is called new.dat, so IsUntitled must be true exactly for
        // that name.
        QCOMPARE(m_state.file.IsUntitled, fileAfter == QStringLiteral("new.dat"));
        QCOMPARE(modified(), modifiedAfter);
        // saved.dat and target.dat are the only files the table tracks; each must exist only if
        // the row lists it as written.
        for (const QString& name : {QStringLiteral("saved.dat"), QStringLiteral("target.dat")})
            QCOMPARE(QFileInfo::exists(path(name)), written.contains(name));
        if (command == "open" && fileAfter == QStringLiteral("good.dat"))
            QVERIFY(m_state.data.working.RowExists(77));
        QCOMPARE(m_shown > 0, shows);
    }

    // The save dialog proposes "new.dat" in the documents folder, or in the home folder while
    // there is no documents folder (never a missing folder's name as the file name).
    void startFolderIsDocumentsOrHome()
    {
        QTemporaryDir home;
        // HOME is pointed at an empty temporary folder so that whether a Documents folder exists
        // is under the test's control.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // With no Documents folder yet, the start folder is the home folder itself.
        const QString withoutDocuments = StartFolder(FileKind::DataFile, m_state.file);
        QDir(home.path()).mkdir(QStringLiteral("Documents"));
        m_prompter.paths = {std::nullopt};
        // The only queued path is nullopt, so SaveAs records where its dialog started and then
        // stops as cancelled.
        FileCommands(m_state, m_prompter, [] {}).SaveAs();
        // HOME is put back before the comparisons, because a failing QCOMPARE returns at once and
        // would skip the restore.
        qputenv("HOME", oldHome);
        QCOMPARE(withoutDocuments, home.path());
        QCOMPARE(m_prompter.dialogs.value(0).startFolder, home.filePath(QStringLiteral("Documents/new.dat")));
    }

    // Save and Save As ask before they write over the data set's file when another program
    // changed it since it was opened or saved here; Cancel keeps both that file and the work.
    void saveAsksBeforeWritingOverAFileChangedOnDisk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changedOnDisk");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        using L = QList<Answer>;
        QTest::newRow("unchanged: not asked") << "save" << false << L{Answer::Ok} << false << true;
        // The overwrite question comes first and the changed-on-disk question second, so the
        // second answer decides whether the file is written.
        QTest::newRow("changed: written when confirmed") << "save" << true << L{Answer::Ok, Answer::Ok} << true << true;
        QTest::newRow("changed: cancelled") << "save" << true << L{Answer::Ok, Answer::Cancel} << true << false;
        QTest::newRow("save as over it: cancelled") << "saveas" << true << L{Answer::Cancel} << true << false;
        // New's Yes leads to a save: Ok answers the overwrite question and Cancel the
        // changed-on-disk one, so nothing is written and New stops.
        QTest::newRow("new, its save cancelled there") << "new" << true << L{Answer::Yes, Answer::Ok, Answer::Cancel}
            << true << false;
    }

    void saveAsksBeforeWritingOverAFileChangedOnDisk()
    {
        QFETCH(QString, command);
        QFETCH(bool, changedOnDisk);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        QVERIFY(WriteDataFile(path("good.dat"), m_state.data.working));
        FileCommands commands(m_state, m_prompter, [this] { ++m_shown; });
        // Opening good.dat through OpenPath makes it the data set's file, the one that later saves
        // compare against.
        QVERIFY(commands.OpenPath(path("good.dat")));
        modify();
        // The other program's version starts from the saved copy with row 1 renamed, so its bytes
        // differ from anything this program writes.
        DataCopy other = m_state.data.SavedCopy;
        other.rows[1].Name = QStringLiteral("OTHER   ");
        if (changedOnDisk)
            QVERIFY(WriteDataFile(path("good.dat"), other));
        // The bytes are read after any outside change, so the check at the end shows whether the
        // save replaced them.
        QFile file(path("good.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray onDisk = file.readAll();
        file.close();
        const DataSet before = m_state.data;

        m_prompter.answers = answers;
        // SaveAs gets good.dat from its dialog, so it writes over the data set's own file.
        m_prompter.paths = {path("good.dat")};
        if (command == "save")
            commands.Save();
        else if (command == "saveas")
            commands.SaveAs();
        else
            commands.New();

        const QString question = QStringLiteral("\"good.dat\" has been changed on disk by another program since it "
                                                "was opened or saved here. Save over it and lose that change?");
        QCOMPARE(m_prompter.texts().contains(question), asked);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() == onDisk, !written);
        QCOMPARE(modified(), !written);
        // After a cancel both the working and the saved copy must be unchanged, so the work and
        // the modified state survive.
        if (!written) {
            QVERIFY(DataFileBytes(m_state.data.working) == DataFileBytes(before.working));
            QVERIFY(DataFileBytes(m_state.data.SavedCopy) == DataFileBytes(before.SavedCopy));
        }
    }

    // A save that fails keeps the data set modified, and a command whose save failed after Yes
    // ends with the work still there.
    void aFailedSaveKeepsTheDataSetAndTheFileState_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::newRow("save") << "save" << QList<Answer>{Answer::Ok};
        QTest::newRow("new, yes") << "new" << QList<Answer>{Answer::Yes, Answer::Ok, Answer::Ok};
        QTest::newRow("initialise, yes") << "init" << QList<Answer>{Answer::Yes, Answer::Ok};
        QTest::newRow("open, yes") << "open" << QList<Answer>{Answer::Yes, Answer::Ok};
    }

    void aFailedSaveKeepsTheDataSetAndTheFileState()
    {
        QFETCH(QString, command);
        QFETCH(QList<Answer>, answers);
        QVERIFY(WriteDataFile(path("good.dat"), m_state.data.working));
        // The file name lies in a folder that does not exist, so writing it fails.
        m_state.file.CurrentFileName = path("no-such-folder/saved.dat");
        m_state.file.IsUntitled = false;
        modify();
        const DataSet before = m_state.data;
        m_prompter.answers = answers;
        // A path is queued, but the check below requires that no file dialog was shown, since each
        // command ends at the failed save.
        m_prompter.paths = {path("good.dat")};
        FileCommands commands(m_state, m_prompter, [this] { ++m_shown; });
        if (command == "save")
            QVERIFY(!commands.Save());
        else if (command == "new")
            commands.New();
        else if (command == "init")
            commands.Initialise();
        else
            commands.Open();
        // The last message starts with the file error text on its first line.
        QCOMPARE(m_prompter.texts().last().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
        QCOMPARE(m_prompter.dialogs.size(), 0);
        QVERIFY(modified());
        QVERIFY(DataFileBytes(m_state.data.working) == DataFileBytes(before.working));
        QVERIFY(DataFileBytes(m_state.data.SavedCopy) == DataFileBytes(before.SavedCopy));
        QCOMPARE(m_state.file.CurrentFileName, path("no-such-folder/saved.dat"));
        QVERIFY(!m_state.file.IsUntitled);
        // The show callback never runs, because no command gets past the failed save.
        QCOMPARE(m_shown, 0);
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
