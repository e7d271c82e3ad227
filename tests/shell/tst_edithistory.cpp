/*
 * Drives the main window's undo and redo from the keyboard, the way a user edits the channel grid:
 * typing into cell editors, copying and pasting with Ctrl+C and Ctrl+V, clearing a row by emptying
 * its frequency, and picking entries in drop-down editors. Before each test, startAfresh resets
 * m_state. Each test then builds a MainWindow over m_state and compares m_state.data.working with
 * snapshots taken between steps, using SameCopy or the file bytes from DataFileBytes. Keys go to
 * whatever widget holds the focus, so a cell editor must be opened with openEditor before text is
 * typed into it.
 */
#include "support/WindowTestCase.h"

#include "core/BankOps.h"
#include "files/DataFile.h"
#include "interchange/ChannelColumns.h"
#include "support/TestChannels.h"
#include "startup/Startup.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace zw7j;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;
using Answer = Prompter::Answer;

class TestEditHistory : public WindowTestCase {
    Q_OBJECT

    int firstEmptyMemoryRow() const
    {
        // The scan starts at channel 2, so channel 1 (the row the tests copy from and edit) is
        // never returned. A result of 0 means every channel from 2 to kLastMemoryChannel already
        // exists.
        for (int chNum = 2; chNum <= kLastMemoryChannel; ++chNum) {
            if (!m_state.data.working.RowExists(chNum))
                return chNum;
        }
        return 0;
    }

    // RowOfChannel turns a channel number into the model row. Return on the current cell opens
    // that cell's editor, and the editor takes the focus, which is why the typing helpers send to
    // kFocused and not to the grid.
    static void openEditor(MainWindow& window, int chNum, int column)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), column));
        QTest::keyClick(&grid, Qt::Key_Return);
    }

    // The Backspace comes first so the typed text replaces what the editor opened with. With an
    // empty text only Backspace and Return are sent, which stores an empty field; an empty receive
    // frequency is how a channel gets deleted.
    static void typeAndEnter(const QString& text)
    {
        QTest::keyClick(kFocused, Qt::Key_Backspace);
        QTest::keyClicks(kFocused, text);
        QTest::keyClick(kFocused, Qt::Key_Return);
    }

    // The Name cell of the row is made current first, so Ctrl+letter acts on that channel: Ctrl+C
    // copies it and Ctrl+V pastes over it.
    static void key(MainWindow& window, int chNum, Qt::Key letter)
    {
        ChannelGrid& grid = window.grid();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColName));
        QTest::keyClick(&grid, letter, Qt::ControlModifier);
    }

    static QString title(const MainWindow& window) { return window.windowTitle(); }

private slots:
    void initTestCase()
    {
        keepSettingsApart(QStringLiteral("zw7j-test"));
    }

    void init()
    {
        startAfresh();
    }

    void editDeletePasteUndoneAndRedoneExactly()
    {
        // Each test builds its own window over the shared m_state, so the grid shows the data that
        // init prepared.
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QAction* undo = window.action(QStringLiteral("editUndo"));
        QAction* redo = window.action(QStringLiteral("editRedo"));
        // A fresh window starts with an empty history, so both actions begin disabled.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                        QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

        // The paste target is an empty channel, so the paste creates a row and the later clear
        // removes it.
        const int empty = firstEmptyMemoryRow();
        // states[k] holds the data after k steps: states[0] is the start, then the name change,
        // the paste and the delete.
        std::vector<DataCopy> states{m_state.data.working};
        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("HOME"));
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Name change"));

        key(window, 1, Qt::Key_C);
        key(window, empty, Qt::Key_V);
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Paste channel"));

        // Emptying the receive frequency of the pasted channel deletes the row, and that is
        // recorded as its own "Delete channel" step.
        openEditor(window, empty, ColFreRx);
        typeAndEnter(QString());
        QVERIFY(!m_state.data.working.RowExists(empty));
        states.push_back(m_state.data.working);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Delete channel"));

        // Undo goes from step 3 back to step 1, and each undo must give exactly the snapshot taken
        // before that step, for example states[2] after the first undo.
        for (int step = 3; step > 0; --step) {
            undo->trigger();
            QVERIFY(SameCopy(m_state.data.working, states[step - 1]));
        }
        QVERIFY(!undo->isEnabled());
        // Redo replays the steps forward and must reproduce states[1] to states[3] in turn. After
        // the last one nothing is left to redo.
        for (int step = 1; step <= 3; ++step) {
            redo->trigger();
            QVERIFY(SameCopy(m_state.data.working, states[step]));
        }
        QVERIFY(!redo->isEnabled());
    }

    void undoToTheSavedStateClearsTheModifiedMark()
    {
        // Giving the data set a file name makes Save write over it. The single Ok answers the
        // overwrite question, and the title then ends with the bracketed file name.
        m_state.file = FileState{m_folder->filePath("club.dat"), false};
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(!title(window).endsWith(QLatin1Char('*')));

        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("ONE"));
        QVERIFY(modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]*")));
        m_prompter.answers = {Answer::Ok};
        window.action(QStringLiteral("fileSave"))->trigger();
        QVERIFY(!modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]")));

        // The second edit is made after the save, so one undo goes back exactly to the saved data
        // and the trailing * goes away.
        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("TWO"));
        QVERIFY(title(window).endsWith(QLatin1Char('*')));
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(!modified());
        QVERIFY(title(window).endsWith(QStringLiteral("club.dat]")));
        // Further back than the save is a change again.
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(modified());
        QVERIFY(title(window).endsWith(QLatin1Char('*')));
    }

    // Neither a refused edit nor a New leaves anything behind in the history.
    void refusedEditsAndNewLeaveNoSteps()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        QAction* undo = window.action(QStringLiteral("editUndo"));

        // Channel 1 cannot be cleared: a message, and nothing to undo.
        openEditor(window, 1, ColFreRx);
        typeAndEnter(QString());
        // The refused clear shows a message and changes no data, so no step is recorded.
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("Must retain the 1 channels!")});
        QVERIFY(!undo->isEnabled());

        openEditor(window, 1, ColName);
        typeAndEnter(QStringLiteral("X"));
        QVERIFY(undo->isEnabled());
        // New first asks whether to save (No), then asks to confirm clearing the data (Ok). After
        // that the history is emptied.
        m_prompter.answers = {Answer::No, Answer::Ok};
        window.action(QStringLiteral("fileNew"))->trigger();
        QVERIFY(!undo->isEnabled());
    }

    void everyViewChangeDropsTheEditor()
    {
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        // The receive frequency of channel 1 is kept so the end of the test can show that the
        // half-typed "146" was never stored.
        const double before = m_state.data.working.rows[m_state.data.working.FindRow(1)].FreRx;
        auto* box = window.grid().findChild<QLineEdit*>(QStringLiteral("frequencyEditor"));
        // The three ways to change the view: the menu action, the view button and Ctrl+4. Each
        // must drop the open frequency editor.
        const std::function<void()> changes[] = {
            [&] { window.action(QStringLiteral("viewVfoB"))->trigger(); },
            [&] { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("viewButton3")), Qt::LeftButton); },
            [&] { QTest::keyClick(kFocused, Qt::Key_4, Qt::ControlModifier); },
        };
        for (const auto& change : changes) {
            // Each round starts back in the memory view with a fresh half-typed edit, so every
            // kind of change is tested from the same point.
            window.action(QStringLiteral("viewMemory"))->trigger();
            openEditor(window, 1, ColFreRx);
            QTest::keyClicks(kFocused, QStringLiteral("146"));
            change();
            QVERIFY(box->isHidden());
            // Each change lands on view 3 with channel 223's row current, and the VFO B action
            // checked.
            QCOMPARE(window.grid().ChannelView(), 3);
            QCOMPARE(window.grid().currentIndex().row(), ChannelTableModel::RowOfChannel(223));
            QVERIFY(window.action(QStringLiteral("viewVfoB"))->isChecked());
        }
        QCOMPARE(m_state.data.working.rows[m_state.data.working.FindRow(1)].FreRx, before);
        QVERIFY(!window.action(QStringLiteral("editUndo"))->isEnabled());
    }

    void choicesInOneListAreOneStep()
    {
        ChannelRecord& one = m_state.data.working.rows[m_state.data.working.FindRow(1)];
        // WN and Scan are set before the window exists, so the arrow keys below start from known
        // values.
        one.WN = 0;
        one.Scan = 1;
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);
        const DataCopy before = m_state.data.working;
        openEditor(window, 1, ColPower);
        // High -> Mid -> Low, one arrow key at a time, each stored at once.
        auto* power = window.grid().findChild<QComboBox*>(QStringLiteral("powerEditor"));
        // Index 0 is High. Two Down keys go through Mid to Low, and each choice is stored at once,
        // so Power is already 2 before Return is pressed.
        power->setCurrentIndex(0);
        QTest::keyClick(kFocused, Qt::Key_Down);
        QTest::keyClick(kFocused, Qt::Key_Down);
        QCOMPARE(m_state.data.working.rows[m_state.data.working.FindRow(1)].Power, 2);
        QTest::keyClick(kFocused, Qt::Key_Return);
        // One undo takes back both arrow-key choices made in the power list, which shows they
        // formed a single step.
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(SameCopy(m_state.data.working, before));
        QVERIFY(!window.action(QStringLiteral("editUndo"))->isEnabled());

        // The next list is a step of its own.
        openEditor(window, 1, ColWn);
        QTest::keyClick(kFocused, Qt::Key_Down);
        QTest::keyClick(kFocused, Qt::Key_Return);
        openEditor(window, 1, ColScan);
        QTest::keyClick(kFocused, Qt::Key_Up);
        QTest::keyClick(kFocused, Qt::Key_Return);
        window.action(QStringLiteral("editUndo"))->trigger();
        // Only the Scan choice is undone. WN stays at the 1 it got from its Down key, so the two
        // lists were two separate steps.
        QCOMPARE(m_state.data.working.rows[m_state.data.working.FindRow(1)].WN, 1);
    }

    // Escape in a list takes back every choice made in it: the row and its bank slots are put back
    // byte for byte, and no step is left. Choosing the old entry again would not do that where a
    // choice changed more than its own field.
    void escapeInAListPutsTheRowBack_data()
    {
        // Each list column is tried with one Down key; the rows added after the loop need longer
        // key sequences.
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("keys");
        const QList<int> down{Qt::Key_Down};
        for (int column : {ColOffsetMode, ColDeCtcss, ColEnCtcss, ColDeDcs, ColEnDcs, ColPower, ColScan, ColWn, ColStep, ColSqlType})
            QTest::newRow(qPrintable(QStringLiteral("column %1").arg(column))) << column << down;
        // Simplex to Plus at 478 MHz shortens the 5 MHz offset to keep the transmit frequency in band.
        QTest::newRow("shift Plus at the band's top") << int(ColDup) << QList<int>{Qt::Key_Up, Qt::Key_Up};
        // Bank 3 off and on again: the channel comes back into the bank's first empty slot.
        QTest::newRow("bank toggled off and on") << int(ColBanks) << QList<int>{Qt::Key_3, Qt::Key_Space, Qt::Key_Space};
        // Space drops the list down, Down moves to the next entry and Return chooses it; Escape
        // afterwards must still undo that choice.
        QTest::newRow("dropped down, chosen, then Escape")
            << int(ColPower) << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Return};
    }

    void escapeInAListPutsTheRowBack()
    {
        QFETCH(int, column);
        QFETCH(QList<int>, keys);
        constexpr int kChannel = 10;
        DataCopy& data = m_state.data.working;
        // Channel 10 is rebuilt at 478 MHz with a 5 MHz offset, which is the case where choosing
        // shift Plus also changes the offset.
        data.RemoveRow(kChannel);
        ChannelRecord row = ChannelRow(kChannel, 478.0);
        row.Offset = 5.0;
        data.AppendRow(row, 478.0);
        // In bank 3 behind an empty slot, and in bank 5.
        data.header.Banks[2].fill(0);
        data.header.Banks[2][1] = kChannel;
        AddToBank(data.header.Banks, kChannel, 5);
        // The whole data file's bytes are the reference, so any change to the row or the banks
        // shows up.
        const QByteArray before = DataFileBytes(data);
        MainWindow window(m_state, m_prompter);
        window.show();
        QApplication::setActiveWindow(&window);

        openEditor(window, kChannel, column);
        QVERIFY(window.editing().openEditor());
        for (int key : keys)
            QTest::keyClick(kFocused, Qt::Key(key));
        // This check makes sure the key sequence really changed the data; otherwise the restore
        // check after Escape would prove nothing.
        QVERIFY2(DataFileBytes(data) != before, "the keys chose something");
        QTest::keyClick(kFocused, Qt::Key_Escape);
        QVERIFY(!window.editing().openEditor());
        QCOMPARE(DataFileBytes(data), before);
        QVERIFY(!window.action(QStringLiteral("editUndo"))->isEnabled());
        // The Banks cell lists the banks holding the channel, here "3,5" again.
        QCOMPARE(window.grid().model()->index(ChannelTableModel::RowOfChannel(kChannel), ColBanks).data().toString(),
            QStringLiteral("3,5"));
    }
};

QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
