/*
 * Drives a MainWindow built on the shared test state through real key presses, row-label clicks
 * and dialog answers, then checks the working DataCopy, its banks and the grid's selection. Each
 * test starts from the same seven channels that init sets up, so every number traced below follows
 * from that table. A dialog opened by an action is answered from a zero-delay timer queued before
 * the trigger, and that timer fires inside the dialog's own event loop. Undoing through the
 * "editUndo" action and comparing with SameCopy against a copy taken before the edit shows how the
 * history recorded each command.
 */
#include "support/WindowTestCase.h"
#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

using namespace zw7j;

// Many channels at once in the window, driven by keys and clicks: selecting rows, sorting and
// arranging them (each one undo step), and finding a channel.
class TestChannelSelection : public WindowTestCase {
    Q_OBJECT

    DataCopy& working() { return m_state.data.working; }
    // Reads the receive frequency through FindRow by channel number, so it follows data that
    // sorting or arranging moved from one channel to another.
    double rxOf(int chNum) { return working().rows[working().FindRow(chNum)].FreRx; }

    // Key clicks go to the focused widget of the active window, so every test that presses keys
    // first waits until the window really is active.
    static void showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Focus is set first so that the key clicks that follow reach the grid; the column defaults to
    // the receive frequency.
    static void goToRow(MainWindow& window, int chNum, int column = ColFreRx)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), column));
    }

    // Answers the next modal dialog: the radio button `choice` (if any), then OK.
    static void answerDialog(const char* choice)
    {
        // trigger() opens the dialog modally and returns only once it closes, so the answer must
        // be queued first. A null choice accepts the dialog as it opened.
        QTimer::singleShot(0, [choice] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (choice)
                dialog->findChild<QRadioButton*>(QLatin1String(choice))->setChecked(true);
            dialog->accept();
        });
    }

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-selection-test")); }

    void init()
    {
        startAfresh();
        // Memory channels 1-5 with falling frequencies and names, channel 3 in bank 2; a PMS pair.
        working().header.RowCount = 0;
        // With the row count already zeroed, clearing the banks leaves nothing from the template,
        // so bank 2 holds only channel 3 once the rows below are added.
        ClearBanks(working().header.Banks);
        const double rx[] = {440.0, 146.52, 145.5, 438.5, 145.0};
        for (int chNum = 1; chNum <= 5; ++chNum) {
            ChannelRecord row = ChannelRow(chNum, rx[chNum - 1]);
            // The names run backwards, so channel 1 is "CH5" and channel 4 is "CH2", each padded
            // with two spaces; the find test relies on channel 4's name.
            row.Name = QStringLiteral("CH%1  ").arg(6 - chNum);
            working().AppendRow(row, rx[chNum - 1]);
        }
        // Both PMS channels, 201 at 144.0 and 202 at 148.0, contain "14", which the find test
        // counts on.
        working().AppendRow(ChannelRow(201, 144.0), 144.0);
        working().AppendRow(ChannelRow(202, 148.0), 148.0);
        AddToBank(working().header.Banks, 3, 2);
        // The saved copy equals the working copy, so the window opens with no unsaved changes.
        m_state.data.SavedCopy = working();
    }

    void shiftArrowsSelectRowsAndAViewChangeClearsThem()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 2);
        QTest::keyClick(&window.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&window.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(window.grid().selectedChannels(), (std::vector<int>{2, 3, 4}));
        // Ctrl+click on a row label adds its row, Shift+click the rows up to it.
        QHeaderView* labels = window.grid().verticalHeader();
        // The click lands 4 pixels in from the left, halfway down the label's section, so it hits
        // the row label whatever the row height is.
        const auto clickLabel = [&](int chNum, Qt::KeyboardModifier modifier) {
            const int row = ChannelTableModel::RowOfChannel(chNum);
            const int y = labels->sectionViewportPosition(row) + labels->sectionSize(row) / 2;
            QTest::mouseClick(labels->viewport(), Qt::LeftButton, modifier, QPoint(4, y));
        };
        // Channel 7 has no data, yet it can still be selected: the selection counts grid rows, not
        // stored channels.
        clickLabel(7, Qt::ControlModifier);
        QCOMPARE(window.grid().selectedChannels(), (std::vector<int>{2, 3, 4, 7}));
        // Shift+click extends from the Ctrl-clicked row 7 and not from the keyboard block, so it
        // adds 7 to 9 while 5 and 6 stay unselected.
        clickLabel(9, Qt::ShiftModifier);
        QCOMPARE(window.grid().selectedChannels(), (std::vector<int>{2, 3, 4, 7, 8, 9}));

        // Switching to the PMS view drops the memory selection, and only channel 201 is selected
        // afterwards.
        window.action(QStringLiteral("viewPms"))->trigger();
        QCOMPARE(window.grid().selectedChannels(), (std::vector<int>{201}));
        // Ctrl+A selects the rows of the view and never the rows it hides.
        QTest::keyClick(&window.grid(), Qt::Key_A, Qt::ControlModifier);
        const std::vector<int> all = window.grid().selectedChannels();
        // The view shows channels 201 to 220, twenty rows; a count of exactly twenty shows that no
        // hidden memory row was taken.
        QCOMPARE(all.size(), std::size_t(20));
        QCOMPARE(all.front(), 201);
        QCOMPARE(all.back(), 220);
    }

    void changeSelectedSetsTheFieldOfEveryChannelInOneStep()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 2);
        // Three Shift+Down presses from channel 2 select channels 2 to 5.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&window.grid(), Qt::Key_Down, Qt::ShiftModifier);
        // Channel 4 is removed only after the selection is made, so the selection still spans 2 to
        // 5 with one empty row inside it.
        working().RemoveRow(4);     // an empty row in the selection is skipped
        const DataCopy before = working();
        // Only the PowerBox group is checked and its choice set to High before the dialog is
        // accepted.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QGroupBox*>(QStringLiteral("PowerBox"))->setChecked(true);
            auto* power = dialog->findChild<QComboBox*>(QStringLiteral("PowerChoice"));
            power->setCurrentIndex(power->findText(QStringLiteral("High")));
            dialog->accept();
        });
        window.action(QStringLiteral("editChangeSelected"))->trigger();
        // The three stored channels in the selection get High. Channel 1, outside it, keeps its
        // power, channel 4 is not recreated, and nothing is reported.
        for (int chNum : {2, 3, 5})
            QCOMPARE(working().rows[working().FindRow(chNum)].Power, int16_t(PowerHigh));
        QCOMPARE(working().rows[working().FindRow(1)].Power, before.rows[before.FindRow(1)].Power);
        QVERIFY(!working().RowExists(4));
        QVERIFY(m_prompter.reports.isEmpty());
        window.action(QStringLiteral("editUndo"))->trigger();
        // One undo restores everything, so the change across three channels was a single step.
        QVERIFY(SameCopy(working(), before));
    }

    void sortingIsOneUndoStepAndBanksFollow()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 1);
        const DataCopy before = working();
        answerDialog("sortByFrequency");
        window.action(QStringLiteral("editSort"))->trigger();
        // Sorting 440, 146.52, 145.5, 438.5 and 145.0 in ascending order gives this sequence on
        // channels 1 to 5.
        const double sorted[] = {145.0, 145.5, 146.52, 438.5, 440.0};
        for (int chNum = 1; chNum <= 5; ++chNum)
            QCOMPARE(rxOf(chNum), sorted[chNum - 1]);
        // The channel of bank 2 (145.5) is now channel 2.
        QVERIFY(BankHolds(working().header.Banks, 2, 2));
        QVERIFY(!BankHolds(working().header.Banks, 3, 2));
        // Model row 1 now shows 145.5, channel 2's new frequency, formatted with five decimals, so
        // the model was refreshed after the sort.
        QCOMPARE(window.grid().channelModel().data(window.grid().model()->index(1, ColFreRx)).toString(),
            QStringLiteral("145.50000"));
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(SameCopy(working(), before));
        // Nothing is left to undo, so the whole sort, banks included, was exactly one history
        // step.
        QVERIFY(!window.history().canUndo());
    }

    void arrangeKeysMoveInsertAndDeleteRows()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        goToRow(window, 2);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        const DataCopy before = working();
        QCOMPARE(grid.selectedChannels(), (std::vector<int>{2, 3}));

        // Alt+Down moves the block one row down: 146.52 goes to 3, 145.5 goes to 4, and the
        // displaced 438.5 moves up from 4 to 2. The bank entry follows 145.5 to channel 4, and the
        // selection follows to 3 and 4.
        QTest::keyClick(&grid, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rxOf(3), 146.52);
        QCOMPARE(rxOf(4), 145.5);
        QCOMPARE(rxOf(2), 438.5);
        QVERIFY(BankHolds(working().header.Banks, 4, 2));
        QCOMPARE(grid.selectedChannels(), (std::vector<int>{3, 4}));
        // Alt+Up moves the block back and restores the starting copy exactly, banks included.
        QTest::keyClick(&grid, Qt::Key_Up, Qt::AltModifier);
        QVERIFY(SameCopy(working(), before));

        // Insert opens one empty row at channel 3 and shifts the rows below it down by one, so
        // 145.5 moves from 3 to 4 and 145.0 from 5 to 6.
        QTest::keyClick(&grid, Qt::Key_Insert);
        QVERIFY(!working().RowExists(3));
        QCOMPARE(rxOf(4), 145.5);
        QCOMPARE(rxOf(6), 145.0);

        goToRow(window, 4);
        // Ctrl+Delete on channel 4 removes that row and pulls the rest up, so 438.5 returns from 5
        // to 4, and bank 2 loses the entry that had followed 145.5 there.
        QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(rxOf(4), 438.5);
        QVERIFY(!BankHolds(working().header.Banks, 4, 2));

        // Three steps, each undone on its own, back to the start.
        for (int step = 0; step < 4; ++step)
            window.action(QStringLiteral("editUndo"))->trigger();
        // Four undos reverse the delete, the insert, the move up and the move down, in that order,
        // and end at the starting copy.
        QVERIFY(SameCopy(working(), before));
    }

    void insertIsRefusedWhenChannel200IsInUse()
    {
        working().AppendRow(ChannelRow(200, 430.0), 430.0);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 2);
        const DataCopy before = working();
        // Inserting at channel 2 with channel 200 occupied leaves the data untouched. It puts one
        // question to the prompter naming 200 and records no history step.
        QTest::keyClick(&window.grid(), Qt::Key_Insert);
        QVERIFY(SameCopy(working(), before));
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked.first().text.contains(QStringLiteral("200")));
        QVERIFY(!window.history().canUndo());
    }

    void gridKeysDoNotActInTheFindBar()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 2);
        const DataCopy before = working();
        // Ctrl+F moves focus into the find bar's text field.
        QTest::keyClick(&window.grid(), Qt::Key_F, Qt::ControlModifier);
        auto* findText = window.findChild<QLineEdit*>(QStringLiteral("findText"));
        QVERIFY(findText->hasFocus());
        QTest::keyClicks(findText, QStringLiteral("14"));
        // These are grid editing keys, three of them used in the arrange test; pressed in the find
        // field, none of them may change the data.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Insert, Qt::NoModifier}, {Qt::Key_Delete, Qt::ControlModifier},
                 {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}})
            QTest::keyClick(findText, key, modifiers);
        QVERIFY(SameCopy(working(), before));
    }

    void findBarLettersLeaveTheMenusAlone()
    {
        // Alt and a letter the menu bar uses too would reach neither.
        MainWindow window(m_state, m_prompter);
        // The find bar is opened through its action, so its labels and buttons are gathered
        // together with the menu titles.
        window.action(QStringLiteral("editFind"))->trigger();
        QStringList texts;
        for (const QAction* menu : window.menuBar()->actions())
            texts << menu->text();
        const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("findBar"));
        for (const QLabel* label : bar->findChildren<QLabel*>())
            texts << label->text();
        for (const QPushButton* button : bar->findChildren<QPushButton*>())
            texts << button->text();
        QSet<QChar> letters;
        for (const QString& text : texts) {
            // Only the first '&' of each text counts, and the letter after it, lowered, is the
            // mnemonic; "&File" and "&find" would therefore clash on 'f'.
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            if (mark < 0)
                continue;
            const QChar letter = text.at(mark + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters.insert(letter);
        }
        // Menus and find bar together carry ten distinct mnemonic letters, so adding a text with
        // an '&', or dropping one, changes this count.
        QCOMPARE(letters.size(), 10);
    }

    void findMovesToTheNextMatchAcrossViews()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        goToRow(window, 1);
        QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
        auto* findText = window.findChild<QLineEdit*>(QStringLiteral("findText"));
        QTest::keyClicks(findText, QStringLiteral("14"));
        const auto currentChannel = [&] { return ChannelTableModel::ChannelOfRow(grid.currentIndex().row()); };
        // "14" matches channels 2 (146.52), 3 (145.5), 5 (145.0), 201 (144.0) and 202 (148.0), but
        // not 1 (440) or 4 (438.5); after 202 the search wraps round to 2.
        const int expected[] = {2, 3, 5, 201, 202, 2};
        for (int chNum : expected) {
            QTest::keyClick(findText, Qt::Key_Return);
            QCOMPARE(currentChannel(), chNum);
        }
        // Shift+F3 searches backwards, from 2 to 202, and switches the grid to the view that holds
        // that channel.
        QTest::keyClick(findText, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(currentChannel(), 202);
        QCOMPARE(grid.ChannelView(), int(ViewLimit));
        // A name, without regard to case and accents ("\u00C7" as the name would spell it: "C").
        findText->setText(QStringLiteral("\u00E7h2"));
        // "çh2" matches channel 4's name "CH2  " with case and accent set aside, and the grid
        // switches back to the normal view.
        QTest::keyClick(findText, Qt::Key_F3);
        QCOMPARE(currentChannel(), 4);
        QCOMPARE(grid.ChannelView(), int(ViewNormal));

        // Ctrl+G also works from inside the find field and moves focus to the Go to field.
        QTest::keyClick(findText, Qt::Key_G, Qt::ControlModifier);
        auto* goToText = window.findChild<QLineEdit*>(QStringLiteral("goToText"));
        QVERIFY(goToText->hasFocus());
        QTest::keyClicks(goToText, QStringLiteral("vfo-b-fm"));
        // Go to accepts the text "vfo-b-fm", lands on channel 223 and hands focus back to the
        // grid.
        QTest::keyClick(goToText, Qt::Key_Return);
        QCOMPARE(currentChannel(), 223);
        QVERIFY(grid.hasFocus());
    }

    // Go to and Find put the channel in the middle of the view, whatever the scroll position was.
    void goToAndFindCentreTheChannel()
    {
        // Channel 150 lies far below channels 1 to 5, so reaching it needs scrolling.
        ChannelRecord far = ChannelRow(150, 430.0);
        far.Name = QStringLiteral("FAR   ");
        working().AppendRow(far, 430.0);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        // Gives the distance in pixels between the current cell's vertical centre and the middle
        // of the viewport.
        const auto offCentre = [&grid] {
            const QRect cell = grid.visualRect(grid.currentIndex());
            return std::abs(cell.center().y() - grid.viewport()->height() / 2);
        };
        goToRow(window, 1);
        QTest::keyClick(&grid, Qt::Key_G, Qt::ControlModifier);
        auto* goToText = window.findChild<QLineEdit*>(QStringLiteral("goToText"));
        QTest::keyClicks(goToText, QStringLiteral("120"));
        QTest::keyClick(goToText, Qt::Key_Return);
        QCOMPARE(grid.currentChannel(), 120);
        // The check allows up to one row's height of error.
        QVERIFY2(offCentre() <= grid.rowHeight(0), qPrintable(QString::number(offCentre())));

        // Going back to channel 1 first makes Find scroll again from the top.
        goToRow(window, 1);
        QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("findText")), QStringLiteral("far"));
        QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("findText")), Qt::Key_Return);
        QCOMPARE(grid.currentChannel(), 150);
        QVERIFY2(offCentre() <= grid.rowHeight(0), qPrintable(QString::number(offCentre())));
    }

    // The current cell of a selected row is framed, so the keys' target stays in sight.
    void theCurrentCellOfASelectedRowIsFramed()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        // Starting in the Name column puts the current cell and the Power cell checked below in
        // the same row.
        goToRow(window, 2, ColName);
        // Shift+Down makes channel 3 the current row, selected together with channel 2.
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(grid.selectedChannels(), (std::vector<int>{2, 3}));
        // grab() renders in device pixels, so points from visualRect are scaled by the device
        // pixel ratio before they are read; at ratio 2, the point (10, 5) is read at (20, 10).
        const QImage shown = grid.viewport()->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        const QColor frame = grid.palette().color(QPalette::Active, QPalette::HighlightedText);
        const auto pixelAt = [&](QPoint point) { return shown.pixelColor((QPointF(point) * scale).toPoint()); };
        const QRect current = grid.visualRect(grid.currentIndex());
        const QRect beside = grid.visualRect(grid.model()->index(ChannelTableModel::RowOfChannel(3), ColPower));
        // This point lies one pixel inside the left edge at half height, where the frame line
        // runs; the Power cell of the same selected row has no frame and must show another colour
        // there.
        const QPoint edge(1, current.height() / 2);
        QCOMPARE(pixelAt(current.topLeft() + edge), frame);
        QVERIFY(pixelAt(beside.topLeft() + edge) != frame);
    }
};

QTEST_MAIN(TestChannelSelection)
#include "tst_channelselection.moc"
