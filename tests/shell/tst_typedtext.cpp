/*
 * Drives the main window with simulated keys and clicks to check three things: that text typed
 * into a grid cell is stored before any command acts, that clipboard and edit keys reach only the
 * grid or the open editor, and that a stored window placement is fitted onto the screen. init
 * resets the shared state through startAfresh, and each test then builds its own window over it
 * and primes the scripted prompter with answers and paths. Key presses go to whichever widget has
 * focus, so a test has to open an editor before it types into one.
 */
#include "support/WindowTestCase.h"
#include "support/TestChannels.h"

#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "shell/MainWindow.h"
#include "shell/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace zw7j;
using Answer = Prompter::Answer;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;

// What is typed into a cell is never lost unseen: every command on the data set stores it first,
// and no key acts on a channel the current view does not show.
class TestTypedText : public WindowTestCase {
    Q_OBJECT

    const ChannelRecord& row(int chNum) const { return m_state.data.working.rows[m_state.data.working.FindRow(chNum)]; }

    // Opens the cell's editor the way a user does, by focusing the grid, making the channel's cell
    // current and pressing Return, so the editor then holds the keyboard focus that kFocused
    // relies on.
    static void openEditor(MainWindow& window, int chNum, int column)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), column));
        QTest::keyClick(&grid, Qt::Key_Return);
    }

    // Makes the channel's Name cell current without opening an editor, so Ctrl+C, Ctrl+V and
    // Delete go to the grid itself.
    static void select(MainWindow& window, int chNum)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColName));
    }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test"));
    }

    void init()
    {
        startAfresh();
        // The clipboard and edit-key tests copy, cut and edit channel 13, so it is added at 145.5
        // when the fresh data set lacks it.
        if (!m_state.data.working.RowExists(13))
            m_state.data.working.AppendRow(ChannelRow(13, 145.5), 145.5);
    }

    void commandsStoreTheTypedTextFirst_data()
    {
        QTest::addColumn<QString>("command");   // a menu entry, or "close" for the close box
        QTest::newRow("save as") << "fileSaveAs";
        QTest::newRow("save") << "fileSave";
        QTest::newRow("new") << "fileNew";
        QTest::newRow("open") << "fileOpen";
        QTest::newRow("write to radio") << "radioWrite";
        QTest::newRow("read from radio") << "radioRead";
        QTest::newRow("export CSV") << "fileExportCsv";
        QTest::newRow("export PDF") << "fileExportPdf";
        QTest::newRow("close") << "close";
    }

    void commandsStoreTheTypedTextFirst()
    {
        QFETCH(QString, command);
        m_state.settings.comDevice = QStringLiteral("demo");
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        const QString target = m_folder->filePath(QStringLiteral("typed.dat"));
        // What the data set held when the command first asked or showed a file dialog.
        QString nameWhenAsked;
        // isNull keeps only the first value, so a later question cannot overwrite what the data
        // set held when the command first asked.
        m_prompter.onQuestion = [&](const QString&) {
            if (nameWhenAsked.isNull())
                nameWhenAsked = row(1).Name;
        };
        m_prompter.paths = {target};
        openEditor(window, 1, ColName);
        // The typed text sits only in the open editor; nothing has stored it into channel 1 before
        // the command runs.
        QTest::keyClicks(kFocused, QStringLiteral("TYPED"));

        // The check's list of findings, when the data set has any, is answered "Write anyway".
        QTimer::singleShot(0, &window, [] {
            // The zero-delay timer fires only once an event loop runs, which happens inside the
            // first modal dialog the command opens. Accepting that dialog lets the command go on
            // instead of blocking the test, and when no modal dialog is active the lambda does
            // nothing.
            if (auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                list->accept();
        });
        if (command == QLatin1String("close"))
            QVERIFY(!window.close());
        else
            window.action(command)->trigger();

        // Whatever the command went on to do, the editor must now be closed and its text stored,
        // padded with spaces to eight characters.
        QVERIFY(window.editing().openEditor() == nullptr);
        QCOMPARE(row(1).Name, QStringLiteral("TYPED   "));
        if (command == QLatin1String("fileSaveAs") || command == QLatin1String("fileSave")) {
            // Saved with the typed name: nothing is left unsaved, and the caption says so.
            QVERIFY(!modified());
            QVERIFY(!window.windowTitle().endsWith(QLatin1Char('*')));
        } else if (!m_prompter.asked.isEmpty()) {
            QCOMPARE(nameWhenAsked, QStringLiteral("TYPED   "));
        } else {
            QVERIFY(!m_prompter.dialogs.isEmpty());
        }
    }

    void aRefusedStoreStopsTheCommand()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        // Channel 1 cannot be cleared: the message, and no save dialog after it.
        openEditor(window, 1, ColFreRx);
        // Backspace empties the frequency editor, and storing an empty frequency would clear
        // channel 1, which the data set refuses.
        QTest::keyClick(kFocused, Qt::Key_Backspace);
        QTest::keyClick(kFocused, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("Must retain the 1 channels!")});
        QVERIFY(m_prompter.dialogs.isEmpty());
        QVERIFY(m_state.data.working.RowExists(1));
        // Closing is refused the same way.
        openEditor(window, 1, ColFreRx);
        QTest::keyClick(kFocused, Qt::Key_Backspace);
        QVERIFY(!window.close());
        // The refusal after Ctrl+S and the one from closing make two questions in all, one for
        // each attempted store.
        QCOMPARE(m_prompter.asked.size(), 2);
    }

    void anOpenEditorHasAFrame()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        openEditor(window, 1, ColName);
        auto* box = qobject_cast<QLineEdit*>(window.editing().openEditor());
        QVERIFY(box);
        QVERIFY(box->styleSheet().contains(QStringLiteral("border")));
    }

    void clipboardKeysActOnlyOnARowInView()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(m_state.data.working.RowExists(13));
        select(window, 13);
        // viewButton1 switches the grid to the PMS view, which moves the current index to channel
        // 201's row.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("viewButton1")), Qt::LeftButton);
        // The PMS view starts at its first row; channel 13 is out of reach.
        QCOMPARE(window.grid().currentIndex().row(), ChannelTableModel::RowOfChannel(201));
        // The current index is forced back onto channel 13, which the PMS view does not show.
        // Ctrl+X, Delete and the Cut action must all leave that row in place, and the disabled
        // Undo shows that no change was recorded.
        window.grid().setCurrentIndex(window.grid().model()->index(ChannelTableModel::RowOfChannel(13), ColName));
        window.grid().setFocus();
        QTest::keyClick(&window.grid(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&window.grid(), Qt::Key_Delete);
        window.action(QStringLiteral("editCut"))->trigger();
        QVERIFY(m_state.data.working.RowExists(13));
        QVERIFY(!window.action(QStringLiteral("editUndo"))->isEnabled());
    }

    void editKeysBelongToTheGridOrTheEditor()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.action(QStringLiteral("editCut"))->shortcut(), QKeySequence(QKeySequence::Cut));
        QCOMPARE(window.action(QStringLiteral("editDelete"))->shortcut(), QKeySequence(QKeySequence::Delete));
        QCOMPARE(window.action(QStringLiteral("viewHome"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));

        // Copy and paste by keys on the grid; Delete deletes.
        const int rows = m_state.data.working.RowCount();
        select(window, 13);
        QTest::keyClick(&window.grid(), Qt::Key_C, Qt::ControlModifier);
        // The paste target is the first unused channel number from 2 upward, so pasting adds a row
        // instead of overwriting one.
        int empty = 2;
        while (m_state.data.working.RowExists(empty))
            ++empty;
        select(window, empty);
        QTest::keyClick(&window.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_state.data.working.RowCount(), rows + 1);
        QTest::keyClick(&window.grid(), Qt::Key_Delete);
        QCOMPARE(m_state.data.working.RowCount(), rows);

        // In a text editor the same keys act on the text; the data set is left alone.
        openEditor(window, 13, ColName);
        // With the line editor open, Ctrl+Z, Ctrl+X and Delete act on its text; the editor must
        // stay open and no row may go.
        QTest::keyClicks(kFocused, QStringLiteral("AB"));
        QTest::keyClick(kFocused, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(kFocused, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(kFocused, Qt::Key_Delete);
        QVERIFY(window.editing().openEditor() != nullptr);
        QVERIFY(m_state.data.working.RowExists(13));
        QCOMPARE(m_state.data.working.RowCount(), rows);
        QTest::keyClick(kFocused, Qt::Key_Escape);

        // Nor do they reach through a list editor.
        openEditor(window, 13, ColPower);
        QTest::keyClick(kFocused, Qt::Key_Delete);
        QTest::keyClick(kFocused, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(m_state.data.working.RowExists(13));
    }

    void placementFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // The rows show the rule: a rectangle that fits is kept, and otherwise 40 pixels are left
        // on each axis, so width and height are capped at the available size less 40 and the
        // origin moves until the rectangle plus 40 lies inside.
        QTest::newRow("fits: kept") << QRect(100, 50, 800, 600) << QRect(0, 0, 1920, 1080) << QRect(100, 50, 800, 600);
        // Room is left for the frame and title bar around the window's inner size.
        QTest::newRow("kept at scale 1, shown at 2") << QRect(0, 0, 3194, 1520) << QRect(0, 0, 1920, 1080)
                                                     << QRect(0, 0, 1880, 1040);
        QTest::newRow("kept at scale 1, shown at 1.5") << QRect(64, 40, 1152, 720) << QRect(0, 0, 853, 533)
                                                       << QRect(0, 0, 813, 493);
        // Traced: 1500 + 800 + 40 is past 1920, so x becomes 1920 - 800 - 40 = 1080, while y 40
        // already lies below the top at 30.
        QTest::newRow("hangs off the right") << QRect(1500, 40, 800, 600) << QRect(0, 30, 1920, 1050)
                                             << QRect(1080, 40, 800, 600);
        QTest::newRow("above a top panel") << QRect(10, 0, 800, 1200) << QRect(0, 30, 1280, 770)
                                           << QRect(10, 30, 800, 730);
        // Traced: x 1900 lies left of the second screen, so it moves to 1920, and the width 2000
        // is cut to 1280 - 40 = 1240.
        QTest::newRow("second screen") << QRect(1900, 100, 2000, 500) << QRect(1920, 0, 1280, 1024)
                                       << QRect(1920, 100, 1240, 500);
    }

    void placementFitsTheScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, available);
        QTEST(FitOntoScreen(stored, available), "expected");
    }

    void aLargePlacementIsShrunkOntoTheScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QSettings settings;
        // The stored size is twice the available size; the window built from these settings must
        // already lie inside the available area before it is shown.
        SavePlacement(settings, QRect(available.topLeft() + QPoint(50, 50), available.size() * 2));
        MainWindow window(m_state, m_prompter);
        QVERIFY(available.contains(QRect(window.pos(), window.size())));
    }
};

QTEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
