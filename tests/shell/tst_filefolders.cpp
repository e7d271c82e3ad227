#include "support/WindowTestCase.h"

#include "dialogs/ChoiceListDialog.h"
#include "dialogs/ImportPreviewDialog.h"
#include "files/ExchangeLogFiles.h"
#include "shell/FileFolders.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace zw7j;
using Answer = Prompter::Answer;

namespace {

// The folder a file dialog started in, without the file name a save dialog suggests.
QString FolderOf(const QString& start)
{
    return QFileInfo(start).isDir() ? start : QFileInfo(start).absolutePath();
}

} // namespace

// Each file dialog starts in the folder last used for its kind of file, kept with the user's
// settings; the first time beside the data file, else in the documents folder.
class TestFileFolders : public WindowTestCase {
    Q_OBJECT

    QTemporaryDir m_disk;   // the folders a user keeps files in

    QString folder(const QString& name) const
    {
        QDir(m_disk.path()).mkpath(name);
        return m_disk.filePath(name);
    }

    // Runs a menu entry; in the list of exchange logs, Save is pressed for the first log.
    static void run(MainWindow& window, const QString& entry)
    {
        QTimer::singleShot(0, &window, [] {
            if (auto* logs = qobject_cast<ChoiceListDialog*>(QApplication::activeModalWidget())) {
                QTest::mouseClick(&logs->button(1), Qt::LeftButton);
                QTest::mouseClick(logs->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close), Qt::LeftButton);
            } else if (QWidget* list = QApplication::activeModalWidget()) {
                // The compare's list of differences: closed as the user would.
                QTest::keyClick(list, Qt::Key_Escape);
            }
        });
        window.action(entry)->trigger();
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-folders-test"));
        // Image backups and exchange logs go to folders of the test's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        startAfresh();
    }

    void cleanupTestCase() { QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively(); }

    void eachDialogStartsWhereItsKindWasLastUsed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("picked");
        QTest::newRow("open") << "fileOpen" << "other.dat";
        QTest::newRow("save as") << "fileSaveAs" << "other.dat";
        QTest::newRow("compare with file") << "radioCompareFile" << "other.dat";
        QTest::newRow("import csv") << "fileImportCsv" << "club.csv";
        QTest::newRow("export csv") << "fileExportCsv" << "mine.csv";
        QTest::newRow("import channels") << "fileImportChannels" << "radio.img";
        QTest::newRow("export pdf") << "fileExportPdf" << "mine.pdf";
        QTest::newRow("save a log") << "helpExchangeLogs" << "log.txt";
    }

    void eachDialogStartsWhereItsKindWasLastUsed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, picked);
        QVERIFY(KeepExchangeLog(QStringLiteral("a log\n"), QStringLiteral("read")).ok());
        m_state.file = FileState{folder(QStringLiteral("data")) + QStringLiteral("/mine.dat"), false};
        MainWindow window(m_state, m_prompter);
        const QString pickedFolder = folder(QStringLiteral("picked"));

        m_prompter.paths = {pickedFolder + QLatin1Char('/') + picked};
        run(window, entry);
        QCOMPARE(m_prompter.dialogs.size(), 1);
        QCOMPARE(FolderOf(m_prompter.dialogs[0].startFolder), m_disk.filePath(QStringLiteral("data")));

        // Cancelled this time: it starts where the file was picked, and that stays.
        run(window, entry);
        run(window, entry);
        QCOMPARE(m_prompter.dialogs.size(), 3);
        QCOMPARE(FolderOf(m_prompter.dialogs[1].startFolder), pickedFolder);
        QCOMPARE(FolderOf(m_prompter.dialogs[2].startFolder), pickedFolder);
    }

    void eachKindKeepsItsOwnFolder()
    {
        const FileState untitled;
        const FileState titled{folder(QStringLiteral("data")) + QStringLiteral("/mine.dat"), false};
        const QList<FileKind> kinds{FileKind::DataFile, FileKind::Csv, FileKind::Image, FileKind::Pdf, FileKind::Log};
        for (FileKind kind : kinds) {
            QCOMPARE(StartFolder(kind, untitled), DocumentsFolder());
            QCOMPARE(StartFolder(kind, titled), m_disk.filePath(QStringLiteral("data")));
        }

        // A CSV file picked elsewhere moves only the CSV dialogs.
        m_prompter.paths = {folder(QStringLiteral("club")) + QStringLiteral("/club.csv")};
        QVERIFY(ChooseFileToOpen(m_prompter, FileKind::Csv, untitled, QString()));
        for (FileKind kind : kinds)
            QCOMPARE(StartFolder(kind, untitled), kind == FileKind::Csv ? m_disk.filePath(QStringLiteral("club")) : DocumentsFolder());

        // A folder that has gone since is passed over.
        QVERIFY(QDir(m_disk.filePath(QStringLiteral("club"))).removeRecursively());
        QCOMPARE(StartFolder(FileKind::Csv, titled), m_disk.filePath(QStringLiteral("data")));
    }

    // Save As after an import suggests the imported file's name as a data file, while the caption
    // keeps "new.dat"; a data set replaced as a whole (New, a read) forgets it.
    void saveAsAfterAnImportSuggestsTheImportedName()
    {
        const QString csv = folder(QStringLiteral("lists")) + QStringLiteral("/clubA.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Location,Name,Frequency\n150,CLUB,145.5\n");
        file.close();
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        QTimer preview;
        connect(&preview, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<ImportPreviewDialog*>(QApplication::activeModalWidget()))
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        preview.start(10);
        const auto suggested = [&] {
            m_prompter.paths.clear();
            window.action(QStringLiteral("fileSaveAs"))->trigger();
            return QFileInfo(m_prompter.dialogs.last().startFolder).fileName();
        };

        m_prompter.paths = {csv};
        window.action(QStringLiteral("fileImportCsv"))->trigger();
        QVERIFY(window.windowTitle().contains(QStringLiteral(":new.dat]")));
        QCOMPARE(suggested(), QStringLiteral("clubA.dat"));

        m_prompter.answers = {Answer::No, Answer::Ok};
        window.action(QStringLiteral("fileNew"))->trigger();
        QCOMPARE(suggested(), QStringLiteral("new.dat"));

        m_prompter.paths = {csv};
        window.action(QStringLiteral("fileImportCsv"))->trigger();
        m_prompter.answers = {Answer::No, Answer::Ok, Answer::Ok};
        window.action(QStringLiteral("radioRead"))->trigger();
        QVERIFY(!window.windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(suggested(), QStringLiteral("new.dat"));
    }
};

QTEST_MAIN(TestFileFolders)
#include "tst_filefolders.moc"
