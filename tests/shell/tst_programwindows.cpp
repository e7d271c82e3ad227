/*
 * Tests a ProgramWindows built from the fixture's m_state, running two MainWindows side by side.
 * The factory gives each window its own ScriptedPrompter and records it in m_prompters. init opens
 * the first window, opens the second with Ctrl+Shift+N, and places them apart; cleanup destroys
 * the whole program, so each test starts with two fresh windows. The helpers reach a window's
 * working DataCopy through stateOf, select rows, and read names and bank lists. The tests press
 * keys, trigger actions, call ChannelRowDrag::drop or send drag events, then check each window's
 * data, its undo history and the questions its prompter recorded.
 */
#include "support/WindowTestCase.h"
#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "core/ChannelClipboardRules.h"
#include "dialogs/FindingsDialog.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "interchange/ChannelColumns.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/ChannelRowDrag.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"
#include "shell/ProgramWindows.h"
#include "shell/WidgetPrompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QDrag>
#include <QDropEvent>
#include <QTimer>

using namespace zw7j;
using Answer = Prompter::Answer;

// Two windows of one program: each its own data set; copying, dropping and dragging rows
// between them and within one; File › Exit with a question in each; one radio exchange at a time.
class TestProgramWindows : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> m_program;
    // These are raw pointers; each window's program owns the prompter. They stay valid only until
    // cleanup resets m_program, and init clears the list. Index 0 belongs to the first window and
    // 1 to the second.
    QList<ScriptedPrompter*> m_prompters;     // one per window, in the order they opened

    // front() and back() of windows(): once one window has closed, both name the one that is left.
    // They are used only while windows() is not empty.
    MainWindow& first() const { return *m_program->windows().front(); }
    MainWindow& second() const { return *m_program->windows().back(); }
    DataCopy& dataOf(const MainWindow& window) const { return m_program->stateOf(window).data.working; }
    ScriptedPrompter& prompterOf(const MainWindow& window) const
    {
        // The static_cast holds because init's factory only ever makes ScriptedPrompter.
        return static_cast<ScriptedPrompter&>(m_program->prompterOf(window));
    }

    static void activate(QWidget& window)
    {
        // Key clicks reach a window's shortcuts only once it is active, so the test waits for
        // that.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Channels 5 and 6 in use, 5 in bank 2, 6 in banks 3 and 4.
    void putChannelsWithBanks(MainWindow& window)
    {
        DataCopy& data = dataOf(window);
        for (const auto& [chNum, name] : {std::pair{5, "ALPHA   "}, std::pair{6, "BRAVO   "}}) {
            // The row is removed before it is appended, so channel 5 or 6 never appears twice. Its
            // frequency is 145.5 + chNum/100, giving 145.55 and 145.56.
            data.RemoveRow(chNum);
            ChannelRecord row = ChannelRow(chNum, 145.5 + chNum / 100.0);
            row.Name = QLatin1String(name);
            data.AppendRow(row, row.FreRx);
            // Any bank the startup data gave the channel is cleared, so only the banks added below
            // hold.
            RemoveFromBanks(data.header.Banks, chNum);
        }
        AddToBank(data.header.Banks, 5, 2);
        AddToBank(data.header.Banks, 6, 3);
        AddToBank(data.header.Banks, 6, 4);
        // The data was changed directly, so the grid has to re-read every row to show it.
        window.refreshAllRows();
    }

    static void selectRows(MainWindow& window, int first, int last)
    {
        // The first call, with an empty list, drops the old selection. The second selects
        // first..last, e.g. 5 and 6 for selectRows(w, 5, 6).
        window.grid().selectChannels(std::vector<int>{}, first);
        std::vector<int> rows;
        for (int chNum = first; chNum <= last; ++chNum)
            rows.push_back(chNum);
        window.grid().selectChannels(rows, first);
    }

    QString nameAt(const MainWindow& window, int chNum) const
    {
        const DataCopy& data = dataOf(window);
        const int slot = data.FindRow(chNum);
        // A negative slot means the channel has no row, and then the name is empty. Names are
        // stored padded to 8 characters ("ALPHA   "), so they are trimmed.
        return slot < 0 ? QString() : data.rows[slot].Name.trimmed();
    }

    // E.g. "3,4" for channel 6 after putChannelsWithBanks, and an empty string for a channel in no
    // bank.
    QString banksOf(const MainWindow& window, int chNum) const { return BankListText(dataOf(window).header.Banks, chNum); }

    static QPoint labelCentre(const ChannelGrid& grid, int chNum)
    {
        const int row = ChannelTableModel::RowOfChannel(chNum);
        // The point is in the vertical header viewport's coordinates: half the header's width
        // across, and halfway down the channel's row.
        return QPoint(grid.verticalHeader()->width() / 2, grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
    }

    // A point in the first column's cell of the row, in the cells' coordinates.
    static QPoint cellPoint(const ChannelGrid& grid, int chNum)
    {
        const int row = ChannelTableModel::RowOfChannel(chNum);
        return QPoint(20, grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
    }

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-windows-test")); }

    void init()
    {
        startAfresh();
        m_state.settings.comDevice = QStringLiteral("demo");
        m_prompters.clear();
        // The factory runs once for each new window. It records the raw pointer before handing
        // over ownership.
        m_program = std::make_unique<ProgramWindows>(m_state, [this] {
            auto prompter = std::make_unique<ScriptedPrompter>();
            m_prompters << prompter.get();
            return prompter;
        });
        MainWindow& one = m_program->openWindow();
        one.setGeometry(0, 0, 760, 270);
        QVERIFY(QTest::qWaitForWindowExposed(&one));
        // The first window must be active for the Ctrl+Shift+N below to reach its File menu.
        activate(one);
        // A second window from the first one's File menu, by its key.
        QTest::keyClick(&one, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_program->windows().size(), std::size_t(2));
        // The windows are 270 high and 310 apart, so they never overlap and mouse events land in
        // the window meant.
        second().setGeometry(0, 310, 760, 270);
        QVERIFY(QTest::qWaitForWindowExposed(&second()));
    }

    void cleanup()
    {
        // Destroying the program closes both windows and frees their prompters, so the pointers in
        // m_prompters must not be used until init refills the list.
        m_program.reset();
    }

    void eachWindowHasADataSetOfItsOwn()
    {
        // Only the first window is marked changed ('*'), and the second keeps its own channel 5.
        putChannelsWithBanks(first());
        QVERIFY(first().windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(!second().windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(nameAt(second(), 5) != QStringLiteral("ALPHA"));
        // An edit in one window is undone in that window only.
        activate(first());
        selectRows(first(), 5, 5);
        QTest::keyClick(&first().grid(), Qt::Key_Delete);
        QVERIFY(!dataOf(first()).RowExists(5));
        QVERIFY(first().history().canUndo());
        QVERIFY(!second().history().canUndo());
        activate(second());
        // Ctrl+Z in the second window must not bring back the row deleted in the first, and the
        // second file stays untitled.
        QTest::keyClick(&second().grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!dataOf(first()).RowExists(5));
        QCOMPARE(m_program->stateOf(second()).file.IsUntitled, true);
    }

    void copyAndPasteBetweenWindowsCarryBanks()
    {
        putChannelsWithBanks(first());
        activate(first());
        selectRows(first(), 5, 6);
        QTest::keyClick(&first().grid(), Qt::Key_C, Qt::ControlModifier);
        activate(second());
        second().grid().selectChannels({20}, 20);
        // Two copied rows pasted at 20 fill 20 and 21 and carry their banks: 5's bank 2 and 6's
        // banks 3 and 4.
        QTest::keyClick(&second().grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nameAt(second(), 20), QStringLiteral("ALPHA"));
        QCOMPARE(nameAt(second(), 21), QStringLiteral("BRAVO"));
        QCOMPARE(banksOf(second(), 20), QStringLiteral("2"));
        QCOMPARE(banksOf(second(), 21), QStringLiteral("3,4"));
        QVERIFY(second().history().canUndo());
        // One row keeps the rules of a single channel: the target keeps its own banks.
        AddToBank(dataOf(second()).header.Banks, 30, 7);
        activate(first());
        selectRows(first(), 6, 6);
        QTest::keyClick(&first().grid(), Qt::Key_C, Qt::ControlModifier);
        activate(second());
        second().grid().selectChannels({30}, 30);
        QTest::keyClick(&second().grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nameAt(second(), 30), QStringLiteral("BRAVO"));
        QCOMPARE(banksOf(second(), 30), QStringLiteral("7"));
    }

    void droppedRowsCopyToAnotherWindowAndMoveWithinOne()
    {
        putChannelsWithBanks(first());
        auto forms = std::make_unique<QMimeData>();
        forms->setData(QLatin1String(kChannelsMimeType), EncodeCopiedRows(CopyRows(dataOf(first()), {5, 6})));
        auto* intoSecond = second().findChild<ChannelRowDrag*>(QStringLiteral("rowDrag"));
        // accepts refuses a drop with no data, and also one aimed at channel 221, even with valid
        // rows.
        QVERIFY(!intoSecond->accepts(nullptr, 40));
        QVERIFY(!intoSecond->accepts(forms.get(), 221));
        // With false the rows are copied: 5 lands on 40 and 6 on 41, and the first window keeps
        // its own rows.
        intoSecond->drop(*forms, 40, false);
        QCOMPARE(nameAt(second(), 40), QStringLiteral("ALPHA"));
        QCOMPARE(banksOf(second(), 41), QStringLiteral("3,4"));
        QVERIFY(dataOf(first()).RowExists(5));

        // Within one grid the selected rows move, their banks with them, as one step.
        const DataCopy before = dataOf(first());
        selectRows(first(), 5, 6);
        // With true the first window's selected rows 5 and 6 move to 10 and 11. Their banks go
        // with them, channel 5 is left in no bank, and the selection follows to 10 and 11. One
        // undo restores both the rows and the banks exactly.
        first().findChild<ChannelRowDrag*>(QStringLiteral("rowDrag"))->drop(*forms, 10, true);
        QCOMPARE(nameAt(first(), 10), QStringLiteral("ALPHA"));
        QCOMPARE(nameAt(first(), 11), QStringLiteral("BRAVO"));
        QCOMPARE(banksOf(first(), 10), QStringLiteral("2"));
        QCOMPARE(banksOf(first(), 11), QStringLiteral("3,4"));
        QCOMPARE(banksOf(first(), 5), QString());
        QCOMPARE(first().grid().selectedChannels(), (std::vector<int>{10, 11}));
        first().history().undo();
        QVERIFY(dataOf(first()).rows == before.rows);
        QVERIFY(dataOf(first()).header.Banks == before.header.Banks);
    }

    // Rows dropped over channels in use name them in a question first; No changes nothing. Onto
    // empty rows they go without a word, and Paste never asks.
    void aDropAsksBeforeReplacingChannelsInUse()
    {
        putChannelsWithBanks(first());
        DataCopy& target = dataOf(second());
        // Channels 52 to 54 of the second window are put in use, so some drops land on occupied
        // channels.
        for (int chNum : {52, 53, 54})
            target.AppendRow(ChannelRow(chNum, 146.0 + chNum / 1000.0), 146.0 + chNum / 1000.0);
        second().refreshAllRows();
        const DataCopy before = target;
        auto* intoSecond = second().findChild<ChannelRowDrag*>(QStringLiteral("rowDrag"));
        ScriptedPrompter& asked = prompterOf(second());
        const auto formsOf = [&](std::vector<int> rows) {
            auto forms = std::make_unique<QMimeData>();
            forms->setData(QLatin1String(kChannelsMimeType), EncodeCopiedRows(CopyRows(dataOf(first()), rows)));
            return forms;
        };
        // An empty row carried (8) would clear the channel it lands on: it replaces it as well.
        asked.answers = {Answer::No, Answer::No};
        intoSecond->drop(*formsOf({5, 6}), 52, false);
        intoSecond->drop(*formsOf({6, 7, 8}), 52, false);
        // Each No is used by its own question. Two channels are named "52 and 53" and three as the
        // range "52-54". After both refusals the data is as before and no undo step exists.
        QCOMPARE(asked.asked.size(), 2);
        QCOMPARE(asked.asked[0].text, QStringLiteral("Replace channels 52 and 53?"));
        QCOMPARE(asked.asked[1].text, QStringLiteral("Replace channels 52-54?"));
        QVERIFY(SameCopy(target, before));
        QVERIFY(!second().history().canUndo());

        asked.answers = {Answer::Yes};
        // Rows dropped at 51 land on 51 and 52, and only 52 is in use, so the question names that
        // one channel.
        intoSecond->drop(*formsOf({5, 6}), 51, false);
        QCOMPARE(asked.asked.last().text, QStringLiteral("Replace channel 52?"));
        QCOMPARE(nameAt(second(), 51), QStringLiteral("ALPHA"));
        QCOMPARE(nameAt(second(), 52), QStringLiteral("BRAVO"));

        // Rows dropped at 44 land on the empty 44 and 45, with no question. The paste at 53 then
        // overwrites 53 and 54 without asking, so the count of questions stays 3.
        intoSecond->drop(*formsOf({5, 6}), 44, false);
        QCOMPARE(nameAt(second(), 45), QStringLiteral("BRAVO"));
        QGuiApplication::clipboard()->setMimeData(formsOf({5, 6}).release());
        activate(second());
        second().grid().selectChannels({53}, 53);
        QTest::keyClick(&second().grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nameAt(second(), 54), QStringLiteral("BRAVO"));
        QCOMPARE(asked.asked.size(), 3);
    }

    void draggingRowLabelsWithTheMouse()
    {
        putChannelsWithBanks(first());
        selectRows(first(), 5, 6);
        ChannelGrid& from = first().grid();
        ChannelGrid& to = second().grid();
        QWidget* labels = from.verticalHeader()->viewport();
        QTest::mousePress(labels, Qt::LeftButton, Qt::NoModifier, labelCentre(from, 5));
        // Moving three drag distances from the label of the selected row 5 starts a drag of the
        // selection.
        QTest::mouseMove(labels, labelCentre(from, 5) + QPoint(0, 3 * QApplication::startDragDistance()));
        QTest::mouseRelease(labels, Qt::LeftButton, Qt::NoModifier, labelCentre(from, 5));
        // The window system of the tests carries no drag between windows: the drag the mouse
        // started is there (until the loop runs), and its rows are dropped by the drop's events.
        auto* drag = labels->findChild<QDrag*>();
        QVERIFY(drag);
        const QPoint target = cellPoint(to, 3);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(target, offered, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent over(target, offered, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to.viewport(), &over);
        QVERIFY(over.isAccepted());
        // Between windows the drop is a copy, even though a move is also offered.
        QCOMPARE(over.dropAction(), Qt::CopyAction);
        // Channels 3 and 4 are in use there: the drop asks first.
        prompterOf(second()).answers = {Answer::Yes};
        QDropEvent dropped(target, offered, drag->mimeData(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to.viewport(), &dropped);
        QVERIFY(dropped.isAccepted());
        // QTRY_COMPARE gives the event loop time to finish the drop before the name is read.
        QTRY_COMPARE(nameAt(second(), 3), QStringLiteral("ALPHA"));
        QCOMPARE(prompterOf(second()).asked.size(), 1);
        QCOMPARE(prompterOf(second()).asked[0].text, QStringLiteral("Replace channels 3 and 4?"));
        QCOMPARE(prompterOf(second()).asked[0].buttons, Prompter::Buttons::YesNo);
        QCOMPARE(nameAt(second(), 4), QStringLiteral("BRAVO"));
        QCOMPARE(banksOf(second(), 4), QStringLiteral("3,4"));
        // The source is unchanged: the rows were copied, and its selection stays 5 and 6.
        QCOMPARE(nameAt(first(), 5), QStringLiteral("ALPHA"));
        QCOMPARE(from.selectedChannels(), (std::vector<int>{5, 6}));
    }

    void aPressOnARowLabelStillSelects()
    {
        putChannelsWithBanks(first());
        selectRows(first(), 5, 6);
        ChannelGrid& grid = first().grid();
        QWidget* labels = grid.verticalHeader()->viewport();
        // A click on a selected row's label without a drag selects that row alone.
        QTest::mouseClick(labels, Qt::LeftButton, Qt::NoModifier, labelCentre(grid, 6));
        QCOMPARE(grid.selectedChannels(), std::vector<int>{6});
        // Dragging from an unselected label selects the rows passed over, as always.
        QTest::mousePress(labels, Qt::LeftButton, Qt::NoModifier, labelCentre(grid, 2));
        QTest::mouseMove(labels, labelCentre(grid, 4));
        QTest::mouseRelease(labels, Qt::LeftButton, Qt::NoModifier, labelCentre(grid, 4));
        QCOMPARE(grid.selectedChannels(), (std::vector<int>{2, 3, 4}));
        // Selecting rows must not record an undo step.
        QVERIFY(!first().history().canUndo());
    }

    void aWindowsBoxesSitOverThatWindow()
    {
        // The first window's exchange shows its progress over it and leaves the second free.
        QDialog progress(&first());
        progress.setWindowModality(Qt::WindowModal);
        progress.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &progress);
        // WidgetPrompter returns the window-modal progress dialog as the parent for the first
        // window's boxes, but the bare window for the second.
        WidgetPrompter firstBoxes(QStringLiteral("zw7j")), secondBoxes(QStringLiteral("zw7j"));
        firstBoxes.setMainWindow(&first());
        secondBoxes.setMainWindow(&second());
        QCOMPARE(firstBoxes.dialogParent(), &progress);
        QCOMPARE(secondBoxes.dialogParent(), &second());
    }

    void exitAsksInEachWindowAndCancelStopsIt()
    {
        putChannelsWithBanks(first());
        putChannelsWithBanks(second());
        // The first window gets a named file and the second stays untitled. Its question below
        // names new.dat.
        m_program->stateOf(first()).file = FileState{m_folder->filePath(QStringLiteral("clubA.dat")), false};
        prompterOf(first()).answers = {Answer::No};
        // No lets the first window close without saving, and Cancel stops the exit at the second.
        prompterOf(second()).answers = {Answer::Cancel};
        MainWindow* secondWindow = &second();
        activate(first());
        first().action(QStringLiteral("fileExit"))->trigger();
        // Each question names its window's file on a line of its own.
        QCOMPARE(m_prompters[0]->texts(), QStringList{m_state.texts.LanguageMessage() + QStringLiteral("\r\nclubA.dat")});
        QCOMPARE(m_prompters[1]->texts(), QStringList{m_state.texts.LanguageMessage() + QStringLiteral("\r\nnew.dat")});
        // The exit closed the first window but stopped at the second, which is still shown.
        QCOMPARE(m_program->windows(), std::vector<MainWindow*>{secondWindow});
        QVERIFY(secondWindow->isVisible());

        // Exit again, and this time the second window lets go too.
        m_prompters[1]->answers = {Answer::No};
        // This time the No lets the second window close too, and none are left.
        secondWindow->action(QStringLiteral("fileExit"))->trigger();
        QVERIFY(m_program->windows().empty());
    }

    // Ctrl+W closes the window it is pressed in, after that window's own save question, with
    // the dialogs that window opened; the other window and its dialogs stay.
    void closeWindowClosesOnlyThatWindow_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("unchanged: no question") << false << QList<Answer>{} << true;
        QTest::newRow("changed, not saved") << true << QList<Answer>{Answer::No} << true;
        QTest::newRow("changed, cancelled: stays") << true << QList<Answer>{Answer::Cancel} << false;
    }

    void closeWindowClosesOnlyThatWindow()
    {
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, closes);
        MainWindow* firstWindow = &first();
        MainWindow* secondWindow = &second();
        if (changed)
            putChannelsWithBanks(*secondWindow);
        prompterOf(*secondWindow).answers = answers;
        // Each window's check list open beside it.
        for (MainWindow* window : {firstWindow, secondWindow})
            window->action(QStringLiteral("programCheck"))->trigger();
        QPointer<FindingsDialog> firstList = firstWindow->findChild<FindingsDialog*>();
        // QPointer becomes null if the list is deleted, so the check at 554 holds whether the list
        // was destroyed or only hidden.
        QPointer<FindingsDialog> secondList = secondWindow->findChild<FindingsDialog*>();
        QVERIFY(firstList && firstList->isVisible() && secondList && secondList->isVisible());

        activate(*secondWindow);
        QTest::keyClick(secondWindow, Qt::Key_W, Qt::ControlModifier);
        // Only the closed window's prompter is asked, and only when its data changed. A Cancel
        // keeps the window and its list open.
        QCOMPARE(m_prompters[1]->asked.size(), changed ? 1 : 0);
        QCOMPARE(m_prompters[0]->asked.size(), 0);
        QCOMPARE(m_program->windows().size(), std::size_t(closes ? 1 : 2));
        QCOMPARE(secondList && secondList->isVisible(), !closes);
        QVERIFY(firstList->isVisible());
        QVERIFY(firstWindow->isVisible());
    }

    // With one window left, Ctrl+W closes it as its close box does, and the program ends.
    void closingTheLastWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed, not saved") << true;
    }

    void closingTheLastWindowEndsTheProgram()
    {
        QFETCH(bool, changed);
        // The second window is unchanged, so close() asks nothing and succeeds.
        QVERIFY(second().close());
        MainWindow* last = &first();
        if (changed)
            putChannelsWithBanks(*last);
        prompterOf(*last).answers = {Answer::No};
        activate(*last);
        QTest::keyClick(last, Qt::Key_W, Qt::ControlModifier);
        // The No is used only when the data changed. Either way the last window closes and the
        // list of windows is empty.
        QCOMPARE(m_prompters[0]->asked.size(), changed ? 1 : 0);
        QVERIFY(m_program->windows().empty());
    }

    void aSecondExchangeIsRefusedWhileOneRuns()
    {
        ScriptedPrompter& firstPrompter = prompterOf(first());
        ScriptedPrompter& secondPrompter = prompterOf(second());
        const QString running = m_state.texts.LanguageText(TextId::Message::ExchangeRunning);
        bool triedMeanwhile = false;
        // The first window's read is under way when its progress window shows.
        firstPrompter.answers = {Answer::Ok};
        // The zero-delay timer fires while the first window's read is still running inside
        // trigger(), as triedMeanwhile proves. From there, the second window's read and write are
        // each refused with the running message, and the first window refuses to close.
        QTimer::singleShot(0, this, [&] {
            triedMeanwhile = true;
            second().action(QStringLiteral("radioRead"))->trigger();
            second().action(QStringLiteral("radioWrite"))->trigger();
            QVERIFY(!first().close());
        });
        first().action(QStringLiteral("radioRead"))->trigger();
        QVERIFY(triedMeanwhile);
        QCOMPARE(secondPrompter.texts(), (QStringList{running, running}));
        // In order, the first prompter shows the read confirmation with the clone steps, the
        // running message when close was refused, and then the read-done message.
        QCOMPARE(firstPrompter.texts(),
            (QStringList{BuiltInText::ConfirmRead + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps), running, m_state.texts.LanguageText(TextId::Message::ReadDone)}));
        QCOMPARE(m_program->windows().size(), std::size_t(2));

        // Once it is over the other window may talk to the radio.
        secondPrompter.asked.clear();
        secondPrompter.answers = {Answer::Ok};
        second().action(QStringLiteral("radioRead"))->trigger();
        QCOMPARE(secondPrompter.texts(),
            (QStringList{BuiltInText::ConfirmRead + QStringLiteral("\r\n") + m_state.texts.LanguageText(TextId::Message::CloneModeSteps), m_state.texts.LanguageText(TextId::Message::ReadDone)}));
    }
};

QTEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
