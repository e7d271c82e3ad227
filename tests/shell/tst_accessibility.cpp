#include "support/TabWalk.h"
#include "support/AccessibleTree.h"
#include "support/WindowTestCase.h"

#include "dialogs/BankDialog.h"
#include "dialogs/ChangeSelectedChannelsDialog.h"
#include "dialogs/SortChannelsDialog.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "dialogs/PortDialog.h"
#include "dialogs/ProgressWindow.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "shell/MainWindow.h"
#include "values/OptionLists.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>

using namespace zw7j;

// What a screen reader and a keyboard user meet in each window: names, roles, the grid's cells,
// its context menu and the order Tab takes.
class TestAccessibility : public WindowTestCase {
    Q_OBJECT

    using WindowMaker = std::function<std::unique_ptr<QWidget>(AppState&, Prompter&)>;

    static void showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-accessibility-test")); }
    void init() { startAfresh(); }

    void everyInputControlIsNamed_data()
    {
        QTest::addColumn<WindowMaker>("make");
        const auto row = [](const char* window, WindowMaker make) { QTest::newRow(window) << make; };
        row("main window", [](AppState& state, Prompter& prompter) { return std::make_unique<MainWindow>(state, prompter); });
        row("main window with the find bar", [](AppState& state, Prompter& prompter) {
            auto window = std::make_unique<MainWindow>(state, prompter);
            window->action(QStringLiteral("editFind"))->trigger();
            return window;
        });
        row("sort channels", [](AppState& state, Prompter&) { return std::make_unique<SortChannelsDialog>(state.texts, 5); });
        row("function settings", [](AppState& state, Prompter& prompter) {
            // A programmable key on a channel shows its channel list too.
            state.data.working.header.Options.P1Mode = kKeyModeChannel;
            return std::make_unique<FunctionSettingsDialog>(state.data.working, state.texts, prompter);
        });
        row("dtmf", [](AppState& state, Prompter&) {
            auto dialog = std::make_unique<DtmfMemoryDialog>(state.data.working.header.Options, state.texts);
            dialog->editMemory(3);
            return dialog;
        });
        row("banks", [](AppState& state, Prompter&) { return std::make_unique<BankDialog>(state.data.working, state.texts); });
        row("change selected channels", [](AppState& state, Prompter&) {
            auto dialog = std::make_unique<ChangeSelectedChannelsDialog>(state.texts, 3);
            // Checked boxes too: a named control stays named once unlocked.
            for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
                box->setChecked(box->objectName() != QLatin1String("ScanBox"));
            return dialog;
        });
        row("port", [](AppState& state, Prompter&) {
            return std::make_unique<PortDialog>(state, nullptr, [] { return QList<PortInfo>{{1, QStringLiteral("/dev/ttyUSB0"), {}, {}, {}}}; });
        });
        row("progress", [](AppState&, Prompter&) { return std::make_unique<ProgressWindow>(1, [] {}, [] { return false; }); });
    }

    void everyInputControlIsNamed()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<QWidget> window = make(m_state, m_prompter);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList unnamed = AccessibleTree::Unnamed(*window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name or label: ") + unnamed.join(QStringLiteral(", "))));
    }

    void namesComeFromTheLanguageWithoutMnemonics()
    {
        MainWindow window(m_state, m_prompter);
        QCOMPARE(window.grid().accessibleName(), QStringLiteral("Channels"));
        auto* bar = window.findChild<QWidget*>(QStringLiteral("viewButtonBar"));
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("View"));
        QAccessibleInterface* menuEntry = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("toolOpen")));
        QCOMPARE(menuEntry->text(QAccessible::Name), QStringLiteral("Open"));
        // The check's count on the status bar is reached by Tab and says its counts.
        auto* count = window.findChild<QWidget*>(QStringLiteral("findingsButton"));
        QVERIFY(count->focusPolicy() & Qt::TabFocus);
        QVERIFY(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Name).startsWith(QStringLiteral("Errors: ")));
        window.action(QStringLiteral("editFind"))->trigger();
        QCOMPARE(QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("findBar")))->text(QAccessible::Name),
            QStringLiteral("Find and go to"));
    }

    void everyMenuCommandHasAMnemonic()
    {
        MainWindow window(m_state, m_prompter);
        QStringList without;
        std::function<void(const QList<QAction*>&)> visit = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                if (!action->text().remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                    without << action->text();
                if (action->menu())
                    visit(action->menu()->actions());
            }
        };
        visit(window.menuBar()->actions());
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));
    }

    void progressBarIsNamedByWhatRunsAndReportsItsValue_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("read") << 1 << QStringLiteral("Read data from radio");
        QTest::newRow("write") << 2 << QStringLiteral("Write data to radio");
    }

    void progressBarIsNamedByWhatRunsAndReportsItsValue()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        ProgressWindow progress(mode, [] {}, [] { return false; });
        progress.SetProgressValue(40);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(progress.findChild<QWidget*>(QStringLiteral("progressBar")));
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), name);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 40);
    }

    void viewButtonsAreOneChoiceMovedByArrows()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        auto* first = window.findChild<QAbstractButton*>(QStringLiteral("viewButton0"));
        auto* second = window.findChild<QAbstractButton*>(QStringLiteral("viewButton1"));
        for (QAbstractButton* button : {first, second})
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::RadioButton);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Right);
        QVERIFY(second->hasFocus());
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
        QCOMPARE(window.grid().ChannelView(), 1);
    }

    void greyedCellSaysReadOnlyAndRowsTheirLabel()
    {
        MainWindow window(m_state, m_prompter);
        const ChannelTableModel& model = window.grid().channelModel();
        QModelIndex greyed;
        QModelIndex open;
        for (int row = 0; row < model.rowCount() && !(greyed.isValid() && open.isValid()); ++row) {
            if (window.grid().isRowHidden(row))
                continue;
            for (int column = ColFreRx; column < ColFiller; ++column) {
                // A transmit frequency derived from the shift also says so; that has a test of its own.
                if (column == ColFreTx)
                    continue;
                const QModelIndex cell = model.index(row, column);
                QModelIndex& kind = model.data(cell, ChannelTableModel::GreyedRole).toBool() ? greyed : open;
                if (!kind.isValid() && !window.grid().isColumnHidden(column))
                    kind = cell;
            }
        }
        QVERIFY(greyed.isValid() && open.isValid());
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&window.grid())->tableInterface();
        QVERIFY(table);
        const auto cellOf = [&](const QModelIndex& index) { return table->cellAt(index.row(), index.column()); };
        QAccessibleInterface* greyedCell = cellOf(greyed);
        QCOMPARE(greyedCell->text(QAccessible::Name), model.data(greyed).toString());
        QCOMPARE(greyedCell->text(QAccessible::Description), QStringLiteral("read-only"));
        QCOMPARE(cellOf(open)->text(QAccessible::Description), QString());
        const QList<QAccessibleInterface*> rowHeader = greyedCell->tableCellInterface()->rowHeaderCells();
        QCOMPARE(rowHeader.size(), 1);
        QCOMPARE(rowHeader.first()->text(QAccessible::Name), model.data(model.index(greyed.row(), ColLabel)).toString());
        // Qt hands out header cells it keeps nowhere: the cache takes this one and lets it go.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(rowHeader.first()));
    }

    void openEditorIsNamedByItsColumn()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(1), ColName));
        window.editing().openEditorAtCurrentCell();
        QWidget* editor = window.editing().openEditor();
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), grid.model()->headerData(ColName, Qt::Horizontal).toString());
    }

    void contextMenuOpensFromTheKeyboardAtTheCurrentCell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    void contextMenuOpensFromTheKeyboardAtTheCurrentCell()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        // A cell at the left, where the menu fits beside it on the small test screen.
        const QModelIndex cell = grid.model()->index(ChannelTableModel::RowOfChannel(3), ColOffset);
        grid.setCurrentIndex(cell);
        QTest::keyClick(&grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->objectName();
        }
        QCOMPARE(entries, QStringList({"editCut", "editCopy", "editPaste", "editDelete", "editChangeSelected", "editSort", "editMoveUp",
                              "editMoveDown", "editInsertEmpty"}));
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Cu&t"));
        const QRect shown = grid.visualRect(cell).translated(grid.viewport()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(menu->geometry().left() >= shown.left() && menu->geometry().top() >= shown.top());
        menu->close();
    }

    void contextMenuCutAndPasteMoveTheChannel()
    {
        MainWindow window(m_state, m_prompter);
        ChannelGrid& grid = window.grid();
        const auto rxOf = [&](int chNum) {
            return grid.model()->data(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColFreRx)).toString();
        };
        const QString first = rxOf(1);
        QVERIFY(!first.isEmpty());
        const int emptyChannel = 150;
        QVERIFY(rxOf(emptyChannel).isEmpty());
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(1), ColFreRx));
        window.findChild<QAction*>(QStringLiteral("editCopy"))->trigger();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(emptyChannel), ColFreRx));
        window.findChild<QAction*>(QStringLiteral("editPaste"))->trigger();
        QCOMPARE(rxOf(emptyChannel), first);
        window.findChild<QAction*>(QStringLiteral("editDelete"))->trigger();
        QVERIFY(rxOf(emptyChannel).isEmpty());
        window.history().undo();
        QCOMPARE(rxOf(emptyChannel), first);
    }

    void ctrlTabLeavesTheGridAndTabStaysInIt()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        const QModelIndex start = grid.currentIndex();
        QTest::keyClick(&grid, Qt::Key_Tab);
        QVERIFY(grid.hasFocus());
        QCOMPARE(grid.currentIndex().row(), start.row());
        QVERIFY(grid.currentIndex().column() != start.column());
        QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!grid.hasFocus());
    }

    void functionSettingsTabFollowsTheLayout()
    {
        m_state.data.working.header.Options.P1Mode = kKeyModeChannel;
        FunctionSettingsDialog dialog(m_state.data.working, m_state.texts, m_prompter);
        showActive(dialog);
        // Column by column, top to bottom: the left column, the middle and right lists, the pager
        // frame under them, the key frame at the right, then the buttons.
        const QStringList expected{"CheckEdgeBeep", "CheckTxLed", "CheckBusyLed", "CheckPriorityRevert",
            "CheckScanLamp", "CheckTxSave", "CheckVfoSplit", "CheckVox", "CheckWeatherAlert",
            "zonarModeChoice", "zonarIntervalChoice", "CheckCwIdOn", "cwIdEdit", "CheckPasswordOn", "passwordEdit",
            "autoPowerOffChoice", "rxSaveChoice", "busyLockOutChoice", "beepChoice", "bellChoice", "keyLockChoice",
            "lampChoice", "rfSqlChoice", "monitorTcallChoice", "scanResumeChoice", "wfmChoice", "totChoice",
            "sqlLevelChoice", "vfoScanChoice", "dtmfButton", "CheckPagerAnswerBack", "pagerRxTone1Choice",
            "pagerRxTone2Choice", "pagerTxTone1Choice", "pagerTxTone2Choice", "p1ModeChoice", "p1ChannelChoice",
            "p1MenuChoice", "p2ModeChoice", "p2MenuChoice", "okButton", "cancelButton"};
        dialog.findChild<QWidget*>(expected.first())->setFocus();
        const QStringList reached = TabWalk(expected.size());
        QCOMPARE(reached, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
