/*
 * Exercises the main window end to end against a scripted prompter, so every question, message and
 * file dialog the window raises is answered from queued answers, paths and check-box states, and
 * recorded for later comparison. Each slot builds a fresh MainWindow over the shared m_state and
 * m_prompter. It then drives the window through actions, clicks and keys, and checks the grid,
 * menus, status bar, stored placement and backup files. init clears the image-backup folder and
 * restarts the state before every test, so backup counts and the edited data never leak from one
 * test into the next. Tests that reach the radio set the com device to "demo" before the window is
 * built.
 */
#include "support/WindowTestCase.h"

#include "core/BankOps.h"
#include "dialogs/ProgressWindow.h"
#include "dialogs/ReportDialog.h"
#include "files/DataFile.h"
#include "interchange/ChannelColumns.h"
#include "startup/Startup.h"
#include "files/ImageBackup.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "lang/IniFile.h"
#include "shell/MainWindow.h"
#include "shell/ViewButtonBar.h"
#include "shell/WidgetPrompter.h"
#include "shell/WindowPlacement.h"
#include "support/TestChannels.h"
#include "values/Frequency.h"

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

using namespace zw7j;
using Answer = Prompter::Answer;

class TestMainWindow : public WindowTestCase {
    Q_OBJECT

    QString cellText(const MainWindow& window, int chNum, int column) const
    {
        const QAbstractItemModel* model = window.grid().model();
        return model->data(model->index(ChannelTableModel::RowOfChannel(chNum), column)).toString();
    }

    // Writes straight into the working copy without going through the window's history. This
    // relies on channel 1 having a row.
    void renameChannelOne(const QString& name)
    {
        m_state.data.working.rows[m_state.data.working.FindRow(1)].Name = name;
    }

    // Reads the four placement keys from the "Settings" group. A missing key reads as 0, so an
    // unsaved placement comes back as an empty rect at the origin.
    QRect storedPlacement() const
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Settings"));
        return QRect(settings.value("MainLeft").toInt(), settings.value("MainTop").toInt(),
            settings.value("MainWidth").toInt(), settings.value("MainHeight").toInt());
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test"));
        // Image backups go to a folder of the test's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Emptying the backup folder first lets the demo-radio test expect exactly one backup after a
    // write and two after the read.
    void init()
    {
        QDir(ImageBackupFolder()).removeRecursively();
        startAfresh();
    }

    void startupShowsCaptionMenusAndTheTemplate()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The caption is built from LanguageText(8900), the fixed band description,
        // LanguageText(2012) and the untitled file name.
        QCOMPARE(window.windowTitle(), m_state.texts.LanguageText(8900)
            + QStringLiteral("[ZW-7J:UHF(400 - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 MHz)][")
            + m_state.texts.LanguageText(2012) + QStringLiteral(":new.dat]"));
        const DataCopy& data = m_state.data.working;
        QVERIFY(data.RowCount() > 13);
        // Each channel present in the template shows its receive frequency as FormatFrequency
        // prints it; an absent channel shows an empty cell.
        for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
            const int slot = data.FindRow(chNum);
            QCOMPARE(cellText(window, chNum, ColFreRx), slot >= 0 ? FormatFrequency(data.rows[slot].FreRx) : QString());
        }
        QCOMPARE(window.grid().ChannelView(), int(ViewNormal));
        // The current cell starts on channel 1's receive-frequency column.
        QCOMPARE(window.grid().currentIndex().row(), ChannelTableModel::RowOfChannel(1));
        QCOMPARE(window.grid().currentIndex().column(), int(ColFreRx));

        QCOMPARE(window.action("fileNew")->text(), m_state.texts.LanguageText(1001));
        QCOMPARE(window.action("fileNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(window.action("fileSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        for (const char* hidden : {"helpContents", "setLanguage"})
            QVERIFY(!window.action(hidden)->isVisible());
        QVERIFY(window.action("filePrint")->isVisible());
        for (const char* toggle : {"viewToolBar", "viewStatusBar"})
            QVERIFY(window.action(toggle)->isChecked());

        const QToolBar* toolBar = window.findChild<QToolBar*>("mainToolBar");
        QStringList keys;
        // Separators have no widget, so only real buttons add their object names, in toolbar
        // order.
        for (QAction* action : toolBar->actions()) {
            if (!action->isSeparator())
                keys << toolBar->widgetForAction(action)->objectName();
        }
        QCOMPARE(keys, (QStringList{"toolNew", "toolOpen", "toolSave", "toolUndo", "toolRedo", "toolRead", "toolPort", "toolWrite", "toolAbout"}));
        QCOMPARE(window.findChild<QToolButton*>("toolPort")->toolTip(), QStringLiteral("Comm Setting"));
        QCOMPARE(window.findChild<QToolButton*>("toolRead")->toolTip(), QStringLiteral("Read from Radio"));
        QVERIFY(!window.findChild<QToolButton*>("toolNew")->icon().isNull());
        QCOMPARE(window.statusBar()->findChild<QWidget*>("statusText")->property("text").toString(), QStringLiteral("Status"));
    }

    // Every menu path the README names ("Set › Comm Port…", "File › Recent Files") is one the
    // window's menus show, in their words.
    void readmeMenuPathsAreTheMenus()
    {
        MainWindow window(m_state, m_prompter);
        QFile readme(QStringLiteral(ZW7J_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const QString arrow = QStringLiteral(" \u203A ");
        // Strips mnemonic ampersands and turns "..." into the single ellipsis character, so menu
        // texts compare with the README's wording.
        const auto plain = [](QString entry) { return entry.remove(QLatin1Char('&')).replace(QStringLiteral("..."), QStringLiteral("\u2026")); };
        // True when `rest` starts with an entry of `menu` (and, past a submenu's arrow, one of it).
        std::function<bool(const QMenu&, const QString&)> startsWithEntry = [&](const QMenu& menu, const QString& rest) {
            for (const QAction* entry : menu.actions()) {
                const QString name = plain(entry->text());
                // A hidden entry cannot be part of a path the user can follow.
                if (entry->isSeparator() || !entry->isVisible() || !rest.startsWith(name))
                    continue;
                const QString after = rest.mid(name.size());
                // A name must end at a word boundary. For example, "Open" must not match the start
                // of "Opened".
                if (!after.isEmpty() && after.front().isLetterOrNumber())
                    continue;
                // A submenu entry followed by the arrow matches only if the rest of the path
                // matches inside that submenu.
                if (entry->menu() && after.startsWith(arrow) && startsWithEntry(*entry->menu(), after.mid(arrow.size())))
                    return true;
                // A plain entry ends the path. If an arrow still follows, the README goes deeper
                // than the menu does, so the search moves on to later entries.
                if (!after.startsWith(arrow))
                    return true;
            }
            return false;
        };
        // Captures the word before each arrow as the top menu and the rest of that line as the
        // path below it.
        static const QRegularExpression path(QStringLiteral("(\\w+)%1([^\\n]*)").arg(QRegularExpression::escape(arrow)));
        int paths = 0;
        QStringList wrong;
        for (const QRegularExpressionMatch& match : path.globalMatch(text)) {
            ++paths;
            const QAction* top = nullptr;
            for (const QAction* candidate : window.menuBar()->actions())
                top = plain(candidate->text()) == match.captured(1) ? candidate : top;
            if (!top || !startsWithEntry(*top->menu(), match.captured(2)))
                wrong << match.captured(0).left(60);
        }
        // A floor on the number of paths found keeps the test from passing on a README the pattern
        // no longer reads.
        QVERIFY(paths > 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void everyMenuEntryHasAShortcutLetter()
    {
        MainWindow window(m_state, m_prompter);
        const QStringList opensADialog{"fileOpen", "fileSaveAs", "filePrint", "editFunctionSettings",
            "editBanks", "setPort", "radioRead", "radioWrite", "helpAbout", "fileImportCsv", "fileImportChannels",
            "fileExportCsv", "fileExportPdf", "radioCompare", "radioCompareFile", "programCheck", "editSort", "editFind", "editGoTo", "editChangeSelected",
            "fileRestoreBackup", "helpExchangeLogs"};
        // The menu bar and each menu: every entry has its own letter.
        QList<QList<QAction*>> groups{window.menuBar()->actions()};
        // findChildren reaches submenus as well as top-level menus, so nested menus are checked
        // too.
        for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            groups << menu->actions();
        QVERIFY(groups.size() >= 8);
        for (const QList<QAction*>& group : groups) {
            QSet<QChar> letters;
            for (const QAction* entry : group) {
                if (entry->isSeparator())
                    continue;
                const QString text = entry->text();
                // The first ampersand marks the mnemonic. A text without one, or ending in it,
                // fails.
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
                // Letters are compared lower-cased, so "&Save" and "&set" clash in the same group.
                const QChar letter = text[mark + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
                // A submenu entry is looked up by its menu's object name, which is how entries
                // such as "fileImportCsv" inside submenus are listed.
                const QString name = entry->menu() ? entry->menu()->objectName() : entry->objectName();
                // Only the listed actions, which open dialogs, may end with "...", and every one
                // of them must.
                QCOMPARE(text.endsWith(QStringLiteral("...")), opensADialog.contains(name));
            }
        }
    }

    void viewButtonsAndMenuAgree()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        // Button 2 selects the VFO A view, which hides memory channel 1's row.
        QTest::mouseClick(window.findChild<QPushButton*>("viewButton2"), Qt::LeftButton);
        QCOMPARE(window.grid().ChannelView(), int(ViewVfoA));
        QVERIFY(window.action("viewVfoA")->isChecked());
        QVERIFY(window.grid().isRowHidden(ChannelTableModel::RowOfChannel(1)));

        // Going the other way, the menu action moves the button check from button 2 to button 5.
        window.action("viewP")->trigger();
        QCOMPARE(window.grid().ChannelView(), int(ViewP));
        QVERIFY(window.findChild<QPushButton*>("viewButton5")->isChecked());
        QVERIFY(!window.findChild<QPushButton*>("viewButton2")->isChecked());
    }

    void barsComeAndGo()
    {
        MainWindow window(m_state, m_prompter);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* body = window.centralWidget();
        // The central widget's top edge is measured with the toolbar showing, to compare against
        // after it hides and returns.
        const int topWithToolBar = body->geometry().top();

        window.action("viewToolBar")->trigger();
        // Layout changes are applied through queued events, so they are processed before geometry
        // is read.
        QApplication::processEvents();
        QVERIFY(!window.action("viewToolBar")->isChecked());
        QVERIFY(window.findChild<QToolBar*>("mainToolBar")->isHidden());
        QVERIFY(body->geometry().top() < topWithToolBar);

        window.action("viewStatusBar")->trigger();
        QApplication::processEvents();
        QVERIFY(window.statusBar()->isHidden());
        const QWidget* buttons = window.findChild<ViewButtonBar*>();
        // With the status bar hidden, the view button bar's bottom edge reaches the bottom of the
        // window.
        QCOMPARE(buttons->mapTo(&window, QPoint(0, buttons->height())).y(), window.height());

        window.action("viewToolBar")->trigger();
        QApplication::processEvents();
        QCOMPARE(body->geometry().top(), topWithToolBar);
    }

    void newFromTheMenuShowsTheNewDataSet()
    {
        // Names are padded to eight characters; the grid shows them trimmed, as "EDITED".
        renameChannelOne(QStringLiteral("EDITED  "));
        m_state.file = FileState{m_folder->filePath("old.dat"), false};
        MainWindow window(m_state, m_prompter);
        QCOMPARE(cellText(window, 1, ColName), QStringLiteral("EDITED"));
        // No answers the save-changes question for old.dat; Ok dismisses the notice that all data
        // was cleared.
        m_prompter.answers = {Answer::No, Answer::Ok};
        window.action("fileNew")->trigger();
        QCOMPARE(m_prompter.texts(), (QStringList{m_state.texts.LanguageMessage() + QStringLiteral("\r\nold.dat"),
                                         BuiltInText::AllDataCleared}));
        QVERIFY(cellText(window, 1, ColName) != QStringLiteral("EDITED"));
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(":new.dat]")));
    }

    void closeAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("isModified");
        QTest::addColumn<QList<Answer>>("answers");
        // With no queued path, the scripted save dialog returns nothing, which the window treats
        // as cancelled.
        QTest::addColumn<QString>("saveAs");      // empty: the save dialog is cancelled
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closes");
        QTest::newRow("unmodified: no question") << false << QList<Answer>{} << "" << 0 << true;
        QTest::newRow("cancel keeps it open") << true << QList<Answer>{Answer::Cancel} << "" << 1 << false;
        QTest::newRow("no closes without saving") << true << QList<Answer>{Answer::No} << "" << 1 << true;
        QTest::newRow("yes, save cancelled: stays open") << true << QList<Answer>{Answer::Yes} << "" << 1 << false;
        // Yes with a path saves to kept.dat, and only then does the close go through.
        QTest::newRow("yes, saved: closes") << true << QList<Answer>{Answer::Yes} << "kept.dat" << 1 << true;
    }

    void closeAsksAboutUnsavedChanges()
    {
        QFETCH(bool, isModified);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(int, questions);
        QFETCH(bool, closes);
        if (isModified)
            renameChannelOne(QStringLiteral("EDITED  "));
        m_prompter.answers = answers;
        if (!saveAs.isEmpty())
            m_prompter.paths = {m_folder->filePath(saveAs)};
        MainWindow window(m_state, m_prompter);
        window.show();

        QCOMPARE(window.close(), closes);
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(m_prompter.asked.size(), questions);
        if (questions > 0) {
            QCOMPARE(m_prompter.asked.first().text, m_state.texts.LanguageMessage() + QStringLiteral("\r\nnew.dat"));
            QCOMPARE(m_prompter.asked.first().buttons, Prompter::Buttons::YesNoCancel);
        }
        // kept.dat exists only in the row where the save dialog was given a path.
        QCOMPARE(QFileInfo::exists(m_folder->filePath("kept.dat")), !saveAs.isEmpty());
    }

    void placementIsKeptInTwips()
    {
        {
            MainWindow window(m_state, m_prompter);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.move(30, 40);
            window.resize(700, 500);
            QVERIFY(window.close());
        }
        const QRect stored = storedPlacement();
        // The stored figures are 15 times the pixel size, for example 700 × 15 = 10500 for the
        // width.
        QCOMPARE(stored.size(), QSize(700 * 15, 500 * 15));

        MainWindow again(m_state, m_prompter);
        QCOMPARE(again.size(), QSize(700, 500));
        // The position comes back by dividing the stored values by 15.
        QCOMPARE(again.pos(), QPoint(stored.left() / 15, stored.top() / 15));

        // Resizing a minimized window and closing it leaves the stored placement as it was.
        again.showMinimized();
        again.resize(640, 480);
        QVERIFY(again.close());
        QCOMPARE(storedPlacement(), stored);
    }

    void firstStartFitsTheScreenAndWidthHasAFloor()
    {
        MainWindow window(m_state, m_prompter);
        const QRect available = window.screen()->availableGeometry();
        // With nothing stored, the first size fits the available screen and is smaller in at least
        // one direction.
        QVERIFY(window.width() <= available.width() && window.height() <= available.height());
        QVERIFY(window.width() < available.width() || window.height() < available.height());
        window.show();
        // A width of 50 is clamped to the minimum width, which is at least 200.
        window.resize(50, 400);
        QVERIFY(window.minimumWidth() >= 200);
        QCOMPARE(window.width(), window.minimumWidth());

        // At the narrowest the view buttons still stand side by side, each caption whole.
        QTRY_COMPARE(window.findChild<ViewButtonBar*>()->width(), window.width());
        QList<QPushButton*> buttons;
        for (int view = 0; view < 6; ++view)
            buttons << window.findChild<QPushButton*>(QStringLiteral("viewButton%1").arg(view));
        for (int view = 0; view < 6; ++view) {
            const QRect place = buttons[view]->geometry();
            // Each of the six buttons is wider than its caption text, and its right edge lies left
            // of the next button, or of the window's edge for the last one.
            QVERIFY(place.width() > buttons[view]->fontMetrics().horizontalAdvance(buttons[view]->text()));
            QVERIFY(place.right() < (view < 5 ? buttons[view + 1]->x() : window.width()));
        }
    }

    void messageBoxesSitOverTheMainWindow()
    {
        WidgetPrompter prompter(QStringLiteral("Programmer"));
        MainWindow window(m_state, prompter);
        prompter.setMainWindow(&window);
        // No window is active: the box still belongs to the main window, and shows its text plainly.
        QWidget* parent = nullptr;
        QString text;
        // The zero-delay timer fires only once the box's own modal loop runs. It records the box's
        // parent and text and accepts the box, so ask returns.
        QTimer::singleShot(0, &window, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parent = box->parentWidget();
                text = box->text();
                box->accept();
            }
        });
        QCOMPARE(prompter.ask(QStringLiteral("<b>file error.</b>"), Prompter::Icon::None, Prompter::Buttons::Ok), Answer::Ok);
        QCOMPARE(parent, &window);
        // QMessageBox::text returns the string as set, so the markup comes back unchanged.
        QCOMPARE(text, QStringLiteral("<b>file error.</b>"));
        QVERIFY(!window.windowIcon().isNull());
    }

    // A question's check box shows under its text as the caller set it; the user's click is what
    // the caller gets back.
    void questionCheckBoxIsTheUsers()
    {
        WidgetPrompter prompter(QStringLiteral("Programmer"));
        MainWindow window(m_state, prompter);
        prompter.setMainWindow(&window);
        bool shownChecked = false;
        // Runs inside the box's modal loop. It notes the initial check state and clicks the check
        // box once before pressing Ok.
        QTimer::singleShot(0, &window, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box && box->checkBox());
            shownChecked = box->checkBox()->isChecked();
            QCOMPARE(box->checkBox()->text(), QStringLiteral("Keep a copy"));
            QTest::mouseClick(box->checkBox(), Qt::LeftButton);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        // Set to true before the call, so the box should open checked. The user's click flips it,
        // and the function writes false back.
        bool checked = true;
        QCOMPARE(prompter.askWithCheckBox(QStringLiteral("Write?"), Prompter::Icon::Question, Prompter::Buttons::OkCancel,
                     QStringLiteral("Keep a copy"), checked),
            Answer::Ok);
        QVERIFY(shownChecked);
        QVERIFY(!checked);
    }

    void firstPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");     // for a preferred size of 1600 x 760
        // 1280 × 800 cannot hold 1600 × 760, so the window takes nine tenths of each side, 1152 ×
        // 720. It is centred at ((1280 − 1152) / 2, (800 − 720) / 2) = (64, 40).
        QTest::newRow("narrow screen: nine tenths") << QRect(0, 0, 1280, 800) << QRect(64, 40, 1152, 720);
        // The preferred size fits and is centred: x = (1680 − 1600) / 2 = 40 and y = (1050 − 760)
        // / 2 = 145.
        QTest::newRow("just wide enough: every column") << QRect(0, 0, 1680, 1050) << QRect(40, 145, 1600, 760);
        // Centring is within the available rect, so its top of 30 is added: y = 30 + (1050 − 760)
        // / 2 = 175, and x = (1920 − 1600) / 2 = 160.
        QTest::newRow("wide screen") << QRect(0, 30, 1920, 1050) << QRect(160, 175, 1600, 760);
    }

    void firstPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(DefaultPlacement(available, QSize(1600, 760)), expected);
    }

    void writeThenReadThroughTheDemoRadio()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int highest = -1;
        bool progressShownDuringQuestion = false;
        QTimer sampler;
        // A zero-interval timer fires whenever the event loop turns during the transfer and
        // records the highest progress value while the progress window is visible.
        connect(&sampler, &QTimer::timeout, [&] {
            if (auto* progress = window.findChild<ProgressWindow*>(); progress && progress->isVisible())
                highest = std::max(highest, progress->value());
        });
        sampler.start(0);
        // What the window shows when the read's closing message is up.
        QString nameAtReadDone;
        QString captionAtReadDone;
        // Runs for every question. It records whether the progress window is showing at that
        // moment, and saves the grid and caption when the read's closing message
        // (LanguageText(2004)) appears.
        m_prompter.onQuestion = [&](const QString& text) {
            auto* progress = window.findChild<ProgressWindow*>();
            progressShownDuringQuestion = progressShownDuringQuestion || (progress && progress->isVisible());
            if (text == m_state.texts.LanguageText(2004)) {
                nameAtReadDone = cellText(window, 1, ColName);
                captionAtReadDone = window.windowTitle();
            }
        };

        // The write sends the edited data set and leaves it as it was.
        renameChannelOne(QStringLiteral("WRITE   "));
        // The write's question carries a check box, answered unchecked here; the two Oks confirm
        // the write and dismiss its closing message.
        m_prompter.checkBoxes = {false};
        m_prompter.answers = {Answer::Ok, Answer::Ok};
        window.action("radioWrite")->trigger();
        QCOMPARE(m_prompter.texts(), (QStringList{BuiltInText::ConfirmWrite + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps),
                                         m_state.texts.LanguageText(2005)}));
        // Writing to the radio does not clear the modified state of the data set.
        QVERIFY(modified());
        QVERIFY(!progressShownDuringQuestion);
        // Progress was sampled at least once, and the sampled values stayed below 100.
        QVERIFY(highest >= 0 && highest < 100);
        // Backups are listed by name, sorted, and the write leaves one whose name ends in
        // "-write.img".
        const auto backups = [] { return QDir(ImageBackupFolder()).entryList(QDir::Files, QDir::Name); };
        QCOMPARE(backups().size(), 1);
        QVERIFY(backups().first().endsWith(QStringLiteral("-write.img")));

        // Another edit, not saved; the read brings back what the radio holds.
        renameChannelOne(QStringLiteral("LOCAL   "));
        m_state.file = FileState{m_folder->filePath("mine.dat"), false};
        m_prompter.asked.clear();
        // No declines saving mine.dat, then Ok confirms the read and Ok dismisses its closing
        // message.
        m_prompter.answers = {Answer::No, Answer::Ok, Answer::Ok};
        highest = -1;
        window.action("radioRead")->trigger();
        QCOMPARE(m_prompter.texts(), (QStringList{m_state.texts.LanguageMessage() + QStringLiteral("\r\nmine.dat"),
                                         BuiltInText::ConfirmRead + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps),
                                         m_state.texts.LanguageText(2004)}));
        QVERIFY(highest >= 0 && highest < 100);
        // By the closing message the grid already shows the radio's data and the caption is back
        // to new.dat. The read replaces the data set before it reports success.
        QCOMPARE(nameAtReadDone, QStringLiteral("WRITE"));
        QVERIFY(captionAtReadDone.endsWith(QStringLiteral(":new.dat]")));
        QCOMPARE(cellText(window, 1, ColName), QStringLiteral("WRITE"));
        QVERIFY(!modified());
        // The read leaves the data set untitled, unmodified, and showing what was written earlier.
        QVERIFY(m_state.file.IsUntitled);
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(":new.dat]")));
        QCOMPARE(backups().size(), 2);
        QCOMPARE(backups().filter(QStringLiteral("-read.img")).size(), 1);
        QCOMPARE(backups().size(), 2);
        QCOMPARE(backups().filter(QStringLiteral("-read.img")).size(), 1);
    }

    // The status bar counts the memory channels in use and, while several rows are selected, the
    // selected ones; the "Status" panel stays. Ctrl+Shift+S is Save As.
    void statusBarCountsChannelsAndSelection()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Counts channels 1 to 200 that have a row in the working copy, as the status text should.
        const auto inUse = [this] {
            int count = 0;
            for (int chNum = 1; chNum <= 200; ++chNum)
                count += m_state.data.working.RowExists(chNum) ? 1 : 0;
            return count;
        };
        const auto* counts = window.statusBar()->findChild<QLabel*>("statusChannelCount");
        QVERIFY(counts && counts->isVisible());
        QCOMPARE(counts->text(), QStringLiteral("Channels: %1").arg(inUse()));

        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(1), ColFreRx));
        // Two Shift+Down presses from channel 1 extend the selection to three rows.
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(counts->text(), QStringLiteral("Channels: %1 \u00b7 Selected: 3").arg(inUse()));

        const int before = inUse();
        // Removing a row through the window's history is expected to refresh the count panel.
        window.history().Apply(QStringLiteral("Delete"), [this] { m_state.data.working.RemoveRow(1); });
        QCOMPARE(inUse(), before - 1);
        QVERIFY2(counts->text().startsWith(QStringLiteral("Channels: %1").arg(inUse())), qPrintable(counts->text()));
        QCOMPARE(window.statusBar()->findChild<QWidget*>("statusText")->property("text").toString(), QStringLiteral("Status"));

        // Ctrl+Shift+S opens one file dialog, recorded by the prompter with a start folder.
        QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_prompter.dialogs.size(), 1);
        QVERIFY(!m_prompter.dialogs[0].startFolder.isEmpty());
    }

    // The progress window's Cancel button stops a write as its close box does: asked first, and
    // the radio may hold part of the new data, in the words a failed write uses.
    void cancelButtonStopsAWrite()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool pressed = false;
        QTimer presser;
        // Clicks the progress window's Cancel button once, the first time it is visible at 10 or
        // more.
        connect(&presser, &QTimer::timeout, [&] {
            auto* progress = window.findChild<ProgressWindow*>();
            if (!pressed && progress && progress->isVisible() && progress->value() >= 10) {
                pressed = true;
                QTest::mouseClick(progress->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
            }
        });
        presser.start(0);
        m_prompter.checkBoxes = {false};
        // Ok confirms the write, Yes answers the stop question (LanguageText(4052)), and Ok
        // dismisses the closing message, which joins LanguageText(4051) with the PutRightNoCopy
        // text.
        m_prompter.answers = {Answer::Ok, Answer::Yes, Answer::Ok};
        window.action("radioWrite")->trigger();
        QVERIFY(pressed);
        QCOMPARE(m_prompter.texts(), (QStringList{BuiltInText::ConfirmWrite + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps), m_state.texts.LanguageText(4052),
                                         m_state.texts.LanguageText(4051) + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::PutRightNoCopy)}));
    }

    void readCancelledAtTheSaveQuestion()
    {
        m_state.settings.comDevice = QStringLiteral("demo");
        renameChannelOne(QStringLiteral("LOCAL   "));
        MainWindow window(m_state, m_prompter);
        // Cancel at the save-changes question ends the read before a progress window is ever made,
        // so the local edit stays.
        m_prompter.answers = {Answer::Cancel};
        window.action("radioRead")->trigger();
        QCOMPARE(m_prompter.texts(), QStringList{m_state.texts.LanguageMessage() + QStringLiteral("\r\nnew.dat")});
        QCOMPARE(cellText(window, 1, ColName), QStringLiteral("LOCAL"));
        QVERIFY(!window.findChild<ProgressWindow*>());
    }

    // Compare with File after channel 2 moved to 150 and channel 3 changed its squelch type: the
    // move is one line, fields go by the grid's column names, and Enter or a double-click on a
    // line goes to its channel while the list stays open.
    void compareWithFileGoesToTheChannelOfALine()
    {
        DataCopy& working = m_state.data.working;
        // Channels 2 and 3 are replaced by fresh rows at the given receive frequencies and taken
        // out of the banks.
        for (const auto& [chNum, rx] : {std::pair{2, 145.21}, {3, 145.37}}) {
            working.RemoveRow(chNum);
            working.AppendRow(ChannelRow(chNum, rx), rx);
            RemoveFromBanks(working.header.Banks, chNum);
        }
        // Channel 150 is removed so the other file can move channel 2 there.
        working.RemoveRow(150);
        DataCopy other = working;
        other.rows[other.FindRow(2)].ChNum = 150;
        other.rows[other.FindRow(3)].SQLType = SquelchTsql;
        const QString path = m_folder->path() + QStringLiteral("/other.dat");
        QVERIFY(WriteDataFile(path, other));
        // The queued path answers the open-file dialog that Compare with File raises.
        m_prompter.paths = {path};

        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto currentChannel = [&window] { return ChannelTableModel::ChannelOfRow(window.grid().currentIndex().row()); };
        QStringList lines;
        QList<int> chosen;
        bool stayedOpen = false;
        // Runs once the report dialog's modal loop starts. It reads every line, then goes to a
        // channel by Enter on one line and by double-click on another, and finally closes the
        // dialog with its Close button.
        QTimer::singleShot(0, &window, [&] {
            auto* report = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
            QVERIFY(report);
            auto* list = report->findChild<QListWidget*>();
            for (int row = 0; row < list->count(); ++row)
                lines << list->item(row)->text();
            list->setFocus();
            list->setCurrentRow(int(lines.indexOf(QStringLiteral("channel 2 is now channel 150"))));
            QTest::keyClick(list, Qt::Key_Return);
            chosen << currentChannel();
            QListWidgetItem* squelch = list->item(int(lines.indexOf(QStringLiteral("3 Squelch Type: Off -> TSQL"))));
            QVERIFY(squelch);
            const QPoint at = list->visualItemRect(squelch).center();
            // A single click first selects the squelch line, then the double-click acts on it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            chosen << currentChannel();
            stayedOpen = report->isVisible();
            QTest::mouseClick(report->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close), Qt::LeftButton);
        });
        window.action("radioCompareFile")->trigger();
        QCOMPARE(lines, (QStringList{QStringLiteral("channel 2 is now channel 150"), QStringLiteral("3 Squelch Type: Off -> TSQL")}));
        QCOMPARE(chosen, (QList<int>{2, 3}));
        QVERIFY(stayedOpen);
        QCOMPARE(currentChannel(), 3);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
