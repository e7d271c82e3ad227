// The ways to a data file besides File › Open: a path given at start, a drop on the window and
// the recent-file list; and the print entries of the File menu.
#include "support/WindowTestCase.h"

#include "files/DataFile.h"
#include "shell/MainWindow.h"
#include "shell/RecentFiles.h"
#include "startup/Startup.h"

#include <QDir>
#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

using namespace zw7j;
using Answer = Prompter::Answer;

class TestOpenFiles : public WindowTestCase {
    Q_OBJECT

    QString path(const QString& name) const { return m_folder->filePath(name); }

    // A data file holding the init template with channel 1 renamed, so opening it shows.
    QString goodFile(const QString& name = QStringLiteral("good.dat")) const
    {
        AppState other;
        RunStartup(other, m_folder->path());
        other.data.working.rows[other.data.working.FindRow(1)].Name = QStringLiteral("OPENED  ");
        other.data.CommitToSaved(other.identity);
        // QVERIFY returns from the enclosing function on failure. A function returning QString
        // cannot hold it, so it sits in an immediately called void lambda.
        [&] { QVERIFY(WriteDataFile(path(name), other.data.SavedCopy)); }();
        return path(name);
    }

    QString nameOfChannelOne() const { return m_state.data.working.rows[m_state.data.working.FindRow(1)].Name; }

    QStringList recentMenuTexts(MainWindow& window) const
    {
        // Emitting aboutToShow makes the menu rebuild its entries from the stored list before they
        // are read.
        auto* menu = window.findChild<QMenu*>(QStringLiteral("fileRecent"));
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        return texts;
    }

    // Calls recentMenuTexts only to rebuild the menu. The index then counts every action,
    // separators included.
    QAction* recentEntry(MainWindow& window, int index) const
    {
        recentMenuTexts(window);
        return window.findChild<QMenu*>(QStringLiteral("fileRecent"))->actions().at(index);
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-openfiles"));
    }

    void init()
    {
        startAfresh();
    }

    // What `zw7j FILE.dat` does once the window shows.
    void openingAGivenPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opened");
        // Only one message may appear, and it must start with this text.
        QTest::addColumn<QString>("message");    // the start of the one message shown; empty: none
        QTest::newRow("good file") << "good" << true << "";
        QTest::newRow("damaged file") << "damaged" << false << "file error.";
        QTest::newRow("missing file") << "missing" << false << "This file does not exist:";
        QTest::newRow("a folder") << "folder" << false << "file error.";
    }

    void openingAGivenPath()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opened);
        QFETCH(QString, message);
        QString file = path(QStringLiteral("x.dat"));
        if (kind == QLatin1String("good")) {
            file = goodFile();
        } else if (kind == QLatin1String("damaged")) {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // A short header followed by 100 bytes of 0xff, which the reader must reject as a
            // damaged file.
            damaged.write(QByteArray("QN-80K  ") + QByteArray(100, '\xff'));
        } else if (kind == QLatin1String("folder")) {
            // A folder path is passed as the file to open and must be refused with a file error.
            file = m_folder->path();
        }
        const QString nameBefore = nameOfChannelOne();
        MainWindow window(m_state, m_prompter);
        window.show();

        QCOMPARE(window.OpenFile(file), opened);
        QCOMPARE(m_prompter.asked.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(m_prompter.asked[0].text.startsWith(message), qPrintable(m_prompter.asked[0].text));
        // Under the message: the path as given and why.
        if (!message.isEmpty())
            QVERIFY2(m_prompter.asked[0].text.contains(QStringLiteral("\r\n") + QDir::toNativeSeparators(file) + QStringLiteral(": ")),
                qPrintable(m_prompter.asked[0].text));
        QCOMPARE(nameOfChannelOne(), opened ? QStringLiteral("OPENED  ") : nameBefore);
        // On success the window keeps the absolute path. On failure it stays untitled as "new.dat"
        // and the data set is unchanged.
        QCOMPARE(m_state.file.CurrentFileName, opened ? QFileInfo(file).absoluteFilePath() : QStringLiteral("new.dat"));
        QCOMPARE(m_state.file.IsUntitled, !opened);
        QVERIFY(window.windowTitle().contains(m_state.file.CurrentFileName));
    }

    void aModifiedDataSetIsAskedAboutFirst()
    {
        const QString file = goodFile();
        MainWindow window(m_state, m_prompter);
        // The edit is made directly in the working copy after the window is built, so the window
        // sees the data set as modified.
        m_state.data.working.rows[0].Name = QStringLiteral("EDITED  ");
        m_prompter.answers = {Answer::Cancel};
        // Cancel at the save question makes OpenFile return false and keeps the edit. No then
        // opens the file without saving.
        QVERIFY(!window.OpenFile(file));
        QCOMPARE(m_prompter.texts(), QStringList{BuiltInText::SaveModifiedFirst + QStringLiteral("\r\nnew.dat")});
        QCOMPARE(m_state.data.working.rows[0].Name, QStringLiteral("EDITED  "));

        m_prompter.answers = {Answer::No};
        QVERIFY(window.OpenFile(file));
        QCOMPARE(nameOfChannelOne(), QStringLiteral("OPENED  "));
    }

    void droppingADataFileOpensIt()
    {
        const QString file = goodFile();
        MainWindow window(m_state, m_prompter);
        window.show();
        // Sends a drag-enter and, only if the window accepts it, a drop. The result is whether the
        // drop was accepted.
        const auto drop = [&](const QList<QUrl>& urls) {
            QMimeData mime;
            mime.setUrls(urls);
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &dropped);
            QApplication::processEvents();
            return dropped.isAccepted();
        };
        // A text file and a remote URL are both refused at drag-enter, and the file name stays
        // "new.dat".
        QVERIFY(!drop({QUrl::fromLocalFile(path(QStringLiteral("notes.txt")))}));
        QVERIFY(!drop({QUrl(QStringLiteral("https://example.org/a.dat"))}));
        QCOMPARE(m_state.file.CurrentFileName, QStringLiteral("new.dat"));
        // A list mixing a text file with a data file is accepted and opens the data file.
        QVERIFY(drop({QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(file)}));
        QCOMPARE(m_state.file.CurrentFileName, file);
        QCOMPARE(nameOfChannelOne(), QStringLiteral("OPENED  "));
    }

    void recentListKeepsOrderAndLimit()
    {
        QSettings settings(m_settingsHome.filePath(QStringLiteral("recent.ini")), QSettings::IniFormat);
        // The list keeps eight entries, newest first. Adding f1 to f10 leaves f10 down to f3.
        for (int k = 1; k <= 10; ++k)
            AddRecentFile(settings, QStringLiteral("/data/f%1.dat").arg(k));
        // Adding an existing path moves it to the front rather than adding it twice, giving f5,
        // f10, f9, f8, f7, f6, f4, f3.
        AddRecentFile(settings, QStringLiteral("/data/f5.dat"));
        QCOMPARE(RecentFileList(settings), (QStringList{"/data/f5.dat", "/data/f10.dat", "/data/f9.dat", "/data/f8.dat",
            "/data/f7.dat", "/data/f6.dat", "/data/f4.dat", "/data/f3.dat"}));
        RemoveRecentFile(settings, QStringLiteral("/data/f9.dat"));
        QCOMPARE(RecentFileList(settings).size(), 7);
        ClearRecentFiles(settings);
        QVERIFY(RecentFileList(settings).isEmpty());
        // Menu text numbers the entry with a mnemonic and doubles each ampersand in the path, so
        // it shows literally.
        QCOMPARE(RecentFileMenuText(1, QStringLiteral("/a&b/c.dat")), QStringLiteral("&1 /a&&b/c.dat"));
    }

    void recentMenuOpensSavedAndOpenedFilesAndDropsVanishedOnes()
    {
        const QString first = goodFile(QStringLiteral("first.dat"));
        const QString second = goodFile(QStringLiteral("second.dat"));
        MainWindow window(m_state, m_prompter);
        QVERIFY(window.OpenFile(first));
        m_prompter.paths = {path(QStringLiteral("saved.dat"))};
        // Save As adds the saved path to the list just as opening does.
        window.action(QStringLiteral("fileSaveAs"))->trigger();
        QVERIFY(window.OpenFile(second));
        // Newest first: second, saved.dat and first, followed by the LanguageText(4401) entry.
        QCOMPARE(recentMenuTexts(window), (QStringList{"&1 " + second, "&2 " + path(QStringLiteral("saved.dat")),
            "&3 " + first, m_state.texts.LanguageText(4401)}));

        // A file that has gone since: a message, and it leaves the list.
        QVERIFY(QFile::remove(first));
        // Index 2 is the entry for first.dat, removed just before. The message ends with its path,
        // the current file stays second.dat, and the entry leaves the list.
        recentEntry(window, 2)->trigger();
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked[0].text.endsWith(first));
        QCOMPARE(m_state.file.CurrentFileName, second);
        QCOMPARE(recentMenuTexts(window).size(), 3);

        recentEntry(window, 1)->trigger();
        QCOMPARE(m_state.file.CurrentFileName, path(QStringLiteral("saved.dat")));
        // Opening saved.dat from the list moves it to the top.
        QCOMPARE(recentMenuTexts(window).first(), "&1 " + path(QStringLiteral("saved.dat")));

        window.findChild<QAction*>(QStringLiteral("fileRecentClear"))->trigger();
        QCOMPARE(recentMenuTexts(window), QStringList{m_state.texts.LanguageText(4401)});
    }

    void exportAsPdfWritesTheListOrSaysWhyNot()
    {
        MainWindow window(m_state, m_prompter);
        QVERIFY(window.action(QStringLiteral("filePrint"))->isEnabled());
        // The chosen path has no extension, and the export writes it with ".pdf" added.
        m_prompter.paths = {path(QStringLiteral("list"))};
        window.action(QStringLiteral("fileExportPdf"))->trigger();
        QVERIFY(m_prompter.asked.isEmpty());
        QFile pdf(path(QStringLiteral("list.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(m_prompter.dialogs[0].save);
        // For an untitled data set, the save dialog starts at new.pdf.
        QVERIFY(m_prompter.dialogs[0].startFolder.endsWith(QLatin1String("/new.pdf")));

        m_prompter.paths = {path(QStringLiteral("no-such-folder/list.pdf"))};
        window.action(QStringLiteral("fileExportPdf"))->trigger();
        QCOMPARE(m_prompter.asked.size(), 1);
        // A path in a folder that does not exist gives one message, starting with
        // LanguageText(4405).
        QVERIFY(m_prompter.asked[0].text.startsWith(m_state.texts.LanguageText(4405)));

        // A data set from a file: the PDF starts beside it, under its name.
        m_state.file = FileState{path(QStringLiteral("club.dat")), false};
        window.action(QStringLiteral("fileExportPdf"))->trigger();
        QCOMPARE(m_prompter.dialogs.last().startFolder, path(QStringLiteral("club.pdf")));
    }
};

QTEST_MAIN(TestOpenFiles)
#include "tst_openfiles.moc"
