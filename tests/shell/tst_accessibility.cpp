/*
 * Drives the main window and the dialogs the way a screen reader and a keyboard user meet them.
 * Each test builds its window from m_state and m_prompter, reads names, roles, values,
 * descriptions and table cells through Qt's accessibility interfaces, and sends key clicks to
 * follow focus, menus and Tab order. The spoken notices are checked through LastNoticeIn on the
 * widget concerned. initTestCase keeps this test's settings under its own name, and init calls
 * startAfresh before each slot. Tests that send keys or open popups call showActive first, because
 * focus and popups need the window to be active.
 */
#include "support/TabWalk.h"
#include "support/EveryDialog.h"
#include "support/AccessibleTree.h"
#include "support/WindowTestCase.h"

#include "dialogs/BankDialog.h"
#include "dialogs/ChangeSelectedChannelsDialog.h"
#include "dialogs/SortChannelsDialog.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "check/FindingsModel.h"
#include "dialogs/FindingsDialog.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "dialogs/PortDialog.h"
#include "dialogs/ProgressWindow.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "shell/MainWindow.h"
#include "ui/ScreenReaderNotice.h"
#include "values/ChannelLabel.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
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

    // Keys and popups go to the active window, so the window is shown, made active, and waited for
    // until the platform confirms it.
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
        // Each row holds a factory that builds a window from the test's state and prompter. Extra
        // rows open states in which more controls appear.
        const auto row = [](const char* window, WindowMaker make) { QTest::newRow(window) << make; };
        row("main window", [](AppState& state, Prompter& prompter) { return std::make_unique<MainWindow>(state, prompter); });
        row("main window with the find bar", [](AppState& state, Prompter& prompter) {
            auto window = std::make_unique<MainWindow>(state, prompter);
            // Triggering Find makes the find bar's controls visible, so they are part of the tree
            // being checked.
            window->action(QStringLiteral("editFind"))->trigger();
            return window;
        });
        // Every dialog listed by EveryDialog gets its own row.
        for (const EveryDialog::Entry& entry : EveryDialog::All())
            row(entry.name, entry.make);
        row("dtmf with a memory open", [](AppState& state, Prompter&) {
            auto dialog = std::make_unique<DtmfMemoryDialog>(state.data.working.header.Options, state.texts);
            dialog->editMemory(3);
            return dialog;
        });
        row("change selected channels, boxes checked", [](AppState& state, Prompter&) {
            auto dialog = std::make_unique<ChangeSelectedChannelsDialog>(state.texts, 3);
            // Checked boxes too: a named control stays named once unlocked.
            for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
                box->setChecked(box->objectName() != QLatin1String("ScanBox"));
            // Only ScanBox stays unchecked; every other group box is checked, which unlocks its
            // controls.
            return dialog;
        });
    }

    void everyInputControlIsNamed()
    {
        QFETCH(WindowMaker, make);
        std::unique_ptr<QWidget> window = make(m_state, m_prompter);
        window->show();
        // The tree is read only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Unnamed lists the controls that have neither a name nor a label; the list must be empty.
        const QStringList unnamed = AccessibleTree::Unnamed(*window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name or label: ") + unnamed.join(QStringLiteral(", "))));
    }

    void namesComeFromTheLanguageWithoutMnemonics()
    {
        MainWindow window(m_state, m_prompter);
        QCOMPARE(window.grid().accessibleName(), QStringLiteral("Channels"));
        auto* bar = window.findChild<QWidget*>(QStringLiteral("viewButtonBar"));
        // The view buttons' bar is a Grouping named "View", so its buttons are heard as one group.
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("View"));
        QAccessibleInterface* menuEntry = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("toolOpen")));
        // The name is the action's text without the mnemonic's '&'.
        QCOMPARE(menuEntry->text(QAccessible::Name), QStringLiteral("Open"));
        // The check's count on the status bar is reached by Tab and says its counts.
        auto* count = window.findChild<QWidget*>(QStringLiteral("findingsButton"));
        // Checked as a bit in the focus policy; Tab reaches the widget only when the TabFocus bit
        // is set.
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
        // Held in a std::function so the lambda can call itself for each submenu.
        std::function<void(const QList<QAction*>&)> visit = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // "&&" is a literal ampersand, so it is removed first; only a remaining '&' marks
                // a mnemonic. For example, "Save && Exit" has none and is listed.
                if (!action->text().remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                    without << action->text();
                if (action->menu())
                    visit(action->menu()->actions());
            }
        };
        visit(window.menuBar()->actions());
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));
    }

    // As the screen reader meets an entry: as a child of its menu. It reads the key binding's
    // third part after the entry's name.
    void menuEntriesAreHeardWithTheirShortcut()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        // Finds the action's position in the menu's own list and takes the menu's accessible child
        // at that position.
        const auto entryIn = [&](QMenu& menu, const char* name) {
            return QAccessible::queryAccessibleInterface(&menu)->child(int(menu.actions().indexOf(window.action(QLatin1String(name)))));
        };
        struct Case {
            const char* menu;
            const char* entry;
            const char* heard;
            const char* binding;
        };
        // Each expected binding joins the mnemonic key and the shortcut with ";;", as in
        // "Alt+O;;Ctrl+O" for Open.
        for (const Case& c : {Case{"fileMenu", "fileOpen", "Open...", "Alt+O;;Ctrl+O"},
                 Case{"editMenu", "editInsertEmpty", "Insert Empty Channel", "Alt+E;;Ctrl++"},
                 Case{"editChannelsMenu", "viewMemory", "Memory Channels", "Alt+M;;Ctrl+1"}}) {
            QAccessibleInterface* entry = entryIn(*window.findChild<QMenu*>(QLatin1String(c.menu)), c.entry);
            // Both are checked before the action interface is dereferenced below.
            QVERIFY2(entry && entry->actionInterface(), c.entry);
            QCOMPARE(entry->role(), QAccessible::MenuItem);
            QCOMPARE(entry->text(QAccessible::Name), QLatin1String(c.heard));
            const QAccessibleActionInterface& actions = *entry->actionInterface();
            QCOMPARE(actions.keyBindingsForAction(actions.actionNames().value(0)), QStringList(QLatin1String(c.binding)));
        }
        // In a fresh window the memory view is the current one, and its entry must report that as
        // checked.
        QVERIFY(entryIn(*window.findChild<QMenu*>(QStringLiteral("editChannelsMenu")), "viewMemory")->state().checked);

        // Cut is in the Edit menu and in the grid's context menu: it belongs to the one open.
        window.grid().setFocus();
        // Shift+F10 opens the grid's context menu at the current cell.
        QTest::keyClick(&window.grid(), Qt::Key_F10, Qt::ShiftModifier);
        auto* contextMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(contextMenu);
        QAccessibleInterface* cut = entryIn(*contextMenu, "editCut");
        // The entry's parent is the open context menu, not the Edit menu that holds the same
        // action.
        QCOMPARE(cut->parent()->object(), contextMenu);
        // Cut reports focus exactly when it is the context menu's active action.
        QVERIFY(cut->state().focused == (contextMenu->activeAction() == window.action(QStringLiteral("editCut"))));
        // The entry has a screen rect, so it can be located on screen.
        QVERIFY(!cut->rect().isEmpty());
        // Escape closes the popup before the next check.
        QTest::keyClick(contextMenu, Qt::Key_Escape);

        // An entry without a shortcut is Qt's own.
        QAccessibleInterface* settings = entryIn(*window.findChild<QMenu*>(QStringLiteral("editMenu")), "editFunctionSettings");
        QCOMPARE(settings->role(), QAccessible::MenuItem);
        // Without a shortcut there is no ";;" part, so the joined bindings contain no ';'.
        QVERIFY(settings->actionInterface()->keyBindingsForAction(settings->actionInterface()->actionNames().value(0)).join(QString()).indexOf(QLatin1Char(';')) < 0);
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
        // The progress window is given a callback that does nothing and a check that always
        // returns false.
        ProgressWindow progress(mode, [] {}, [] { return false; });
        // The value is set through the window and read back through the bar's value interface.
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
        // One Right arrow moves both the focus and the check to the next button. The grid's view
        // then follows, becoming index 1.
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
        // The scan stops once both a greyed cell and an open cell have been found.
        for (int row = 0; row < model.rowCount() && !(greyed.isValid() && open.isValid()); ++row) {
            if (window.grid().isRowHidden(row))
                continue;
            // Only cells from the receive-frequency column up to the filler column are considered.
            for (int column = ColFreRx; column < ColFiller; ++column) {
                // A transmit frequency derived from the shift also says so; that has a test of its own.
                if (column == ColFreTx)
                    continue;
                const QModelIndex cell = model.index(row, column);
                // The reference picks whichever of the two the cell's GreyedRole decides. Only the
                // first visible cell of each kind is kept.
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
        // The name is exactly the shown text; "read-only" goes into the Description.
        QCOMPARE(greyedCell->text(QAccessible::Name), model.data(greyed).toString());
        QCOMPARE(greyedCell->text(QAccessible::Description), QStringLiteral("read-only"));
        QCOMPARE(cellOf(open)->text(QAccessible::Description), QString());
        // The row header is one cell, read as the channel's label.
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
        // RowOfChannel turns a channel number into its model row.
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(1), ColName));
        window.editing().openEditorAtCurrentCell();
        QWidget* editor = window.editing().openEditor();
        QVERIFY(editor);
        // The editor's name is the column header followed by the channel, e.g. "Name, channel 1".
        QCOMPARE(editor->accessibleName(), grid.model()->headerData(ColName, Qt::Horizontal).toString() + ", channel 1");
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
        // The data row's ints are cast back into a key and its modifiers.
        QTest::keyClick(&grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        // Object names are collected in menu order; separators are left out.
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->objectName();
        }
        QCOMPARE(entries, QStringList({"editCut", "editCopy", "editPaste", "editDelete", "editChangeSelected", "editSort", "editMoveUp",
                              "editMoveDown", "editInsertEmpty"}));
        // The first entry carries its mnemonic, as in the Edit menu.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Cu&t"));
        // The cell's rect is mapped to global coordinates through the viewport. The menu must open
        // at or below and to the right of the cell's top-left corner.
        const QRect shown = grid.visualRect(cell).translated(grid.viewport()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(menu->geometry().left() >= shown.left() && menu->geometry().top() >= shown.top());
        // The popup is closed so it does not stay open after the test.
        menu->close();
    }

    void contextMenuCutAndPasteMoveTheChannel()
    {
        MainWindow window(m_state, m_prompter);
        ChannelGrid& grid = window.grid();
        // Reads a channel's receive frequency as the grid displays it; an empty channel gives an
        // empty string.
        const auto rxOf = [&](int chNum) {
            return grid.model()->data(grid.model()->index(ChannelTableModel::RowOfChannel(chNum), ColFreRx)).toString();
        };
        const QString first = rxOf(1);
        QVERIFY(!first.isEmpty());
        const int emptyChannel = 150;
        QVERIFY(rxOf(emptyChannel).isEmpty());
        // Copy channel 1, paste it onto empty channel 150, delete it there, then undo. Each step
        // is checked through channel 150's shown frequency.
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

    void tabLeavesTheGridAndEndStopsAtTheLastField_data()
    {
        QTest::addColumn<int>("viewKey");
        QTest::newRow("memory view") << int(Qt::Key_1);
        // Ctrl+3 switches to the VFO-A view, where the memory columns are hidden, so the last
        // field lies further left.
        QTest::newRow("VFO-A view, without the memory columns") << int(Qt::Key_3);
    }

    void tabLeavesTheGridAndEndStopsAtTheLastField()
    {
        QFETCH(int, viewKey);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key(viewKey), Qt::ControlModifier);
        // Steps left from the column before the filler until it reaches a visible one.
        int lastField = ColFiller - 1;
        while (grid.isColumnHidden(lastField))
            --lastField;
        // End, Right on the last field, and Ctrl+End must each leave the cursor on the last field.
        // Right therefore does not wrap to the next row.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
                 {Qt::Key_End, Qt::ControlModifier}}) {
            QTest::keyClick(&grid, key, modifiers);
            QCOMPARE(grid.currentIndex().column(), lastField);
        }
        const QModelIndex start = grid.currentIndex();
        // Tab moves the focus out of the grid instead of moving to a cell, and the current cell is
        // kept.
        QTest::keyClick(&grid, Qt::Key_Tab);
        QVERIFY(!grid.hasFocus());
        QCOMPARE(grid.currentIndex(), start);
        // Backtab from whichever widget Tab reached brings the focus back to the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(grid.hasFocus());
    }

    void rowsAreReadWithTheirChannel_data()
    {
        QTest::addColumn<int>("chNum");
        QTest::addColumn<bool>("empty");
        QTest::newRow("memory channel") << 1 << false;
        // Channel 150 is empty in the template, 201 is a scan limit and 221 a VFO.
        QTest::newRow("empty memory channel") << 150 << true;
        QTest::newRow("scan limit") << 201 << false;
        QTest::newRow("VFO") << 221 << false;
    }

    void rowsAreReadWithTheirChannel()
    {
        QFETCH(int, chNum);
        QFETCH(bool, empty);
        MainWindow window(m_state, m_prompter);
        const ChannelTableModel& model = window.grid().channelModel();
        const int row = ChannelTableModel::RowOfChannel(chNum);
        const QString rx = model.data(model.index(row, ColFreRx)).toString();
        QCOMPARE(rx.isEmpty(), empty);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&window.grid())->tableInterface();
        const QString label = ChannelLabel(chNum);
        // The receive-frequency cell is read with the channel's label in front, e.g. "3,
        // 145.50000". An empty channel reads as "<label>, empty".
        QCOMPARE(table->cellAt(row, ColFreRx)->text(QAccessible::Name), empty ? label + ", empty" : label + ", " + rx);
        // The other cells of a row are read as they are shown.
        const QString power = model.data(model.index(row, ColPower)).toString();
        QCOMPARE(table->cellAt(row, ColPower)->text(QAccessible::Name), power);
    }

    void viewChangesAndSelectedRowsAreTold()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        // Ctrl+2 switches to the PMS view, whose first row is channel 201.
        QTest::keyClick(&grid, Qt::Key_2, Qt::ControlModifier);
        // Said with the row now current, since the screen reader stops reading that row to say it.
        const QString firstRow = QAccessible::queryAccessibleInterface(&grid)->tableInterface()
            ->cellAt(ChannelTableModel::RowOfChannel(201), ColFreRx)->text(QAccessible::Name);
        QCOMPARE(LastNoticeIn(grid), QStringLiteral("PMS view. ") + firstRow);
        // Two Shift+Down presses from the first row select three rows.
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(LastNoticeIn(grid), QStringLiteral("Rows selected: 3"));
        QVERIFY(grid.hasFocus());
    }

    void clipboardAndHistoryCommandsSayWhatTheyDid()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(3), ColFreRx));
        const QString rx = grid.model()->data(grid.currentIndex()).toString();
        QVERIFY(!rx.isEmpty());
        // Ctrl+C, Delete and Ctrl+Z each leave a notice. After Delete and undo, the notice also
        // reads the row's new state: "3, empty", then the restored frequency.
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(LastNoticeIn(grid), QStringLiteral("Channel 3 copied"));
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(LastNoticeIn(grid), QStringLiteral("Channel 3 deleted. 3, empty"));
        QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LastNoticeIn(grid), QStringLiteral("Undo Delete channel. 3, ") + rx);
        // The keyboard stayed in the grid.
        QVERIFY(grid.hasFocus());
    }

    void editorsAreFoundNamedAndLeaveTheCellToBeRead()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(2), ColName));
        // F2 opens the editor on the current cell and gives it the focus.
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = window.editing().openEditor();
        QVERIFY(editor && editor->hasFocus());
        QAccessibleInterface* editorFace = QAccessible::queryAccessibleInterface(editor);
        QCOMPARE(editorFace->text(QAccessible::Name), QStringLiteral("Name, channel 2"));
        // A screen reader drops an object its parent does not count among its children.
        QVERIFY(editorFace->parent()->indexOfChild(editorFace) >= 0);
        // The value is recorded before Escape, so the cell can be compared after the edit is
        // cancelled.
        const QString name = grid.model()->data(grid.currentIndex()).toString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(grid.hasFocus());
        // Back in the grid, the cell has the focus and is read with its unchanged value.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&grid)->tableInterface()
            ->cellAt(grid.currentIndex().row(), ColName);
        QVERIFY(cell->state().focused);
        QCOMPARE(cell->text(QAccessible::Name), name);

        // A list opened by typing is read as it takes the focus, with the entry the key found;
        // a notice of that entry alone would take the screen reader away from the list's name.
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(2), ColEnCtcss));
        // Typing a character on the CTCSS cell opens its list, with the entry that the key
        // selects.
        QTest::keyClicks(&grid, QStringLiteral("8"));
        QWidget* list = window.editing().openEditor();
        QVERIFY(list && list->hasFocus());
        QAccessibleInterface* listFace = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(listFace->text(QAccessible::Name), QStringLiteral("Encode CTCSS, channel 2"));
        // The list's value starts with the typed character, and no separate notice is given.
        QVERIFY(listFace->text(QAccessible::Value).startsWith(QLatin1Char('8')));
        QVERIFY(LastNoticeIn(grid).isEmpty());
    }

    void aBankToggledInTheGridIsTold()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        // F2 on the banks cell opens a list widget of banks with check boxes.
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(2), ColBanks));
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* banks = qobject_cast<QListWidget*>(window.editing().openEditor());
        QVERIFY(banks);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(banks);
        QVERIFY(face->parent()->indexOfChild(face) >= 0);
        banks->setCurrentRow(1);
        // The state before the toggle is recorded, so the flip can be checked however the template
        // set bank 2.
        const bool was = banks->item(1)->checkState() == Qt::Checked;
        // Told as the item's check mark, where the screen reader is: a notice elsewhere would make
        // the next arrow say the table and the list again.
        QTest::keyClick(banks, Qt::Key_Space);
        // The list is read as a table; row 1 column 0 is the item that was toggled.
        QAccessibleInterface* item = face->tableInterface()->cellAt(1, 0);
        QCOMPARE(item->text(QAccessible::Name), banks->item(1)->text());
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), !was);
        QVERIFY(LastNoticeIn(grid).isEmpty());
    }

    void dtmfMemoriesAreReadByNumberAndEditedByF2OrTyping()
    {
        OptionSettings& options = m_state.data.working.header.Options;
        // Memory 2 holds "456" and memory 3 is blank, both padded to the fixed width.
        options.DtmfMemories[1] = PadFixedText(QStringLiteral("456"), kDtmfMemoryWidth);
        options.DtmfMemories[2] = PadFixedText(QString(), kDtmfMemoryWidth);
        DtmfMemoryDialog dialog(options, m_state.texts);
        showActive(dialog);
        auto* memories = dialog.findChild<QTableWidget*>(QStringLiteral("memoryGrid"));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(memories)->tableInterface();
        // Cells are read by memory number starting at 1. The padding is not read, and a blank
        // memory is read as "empty".
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Memory 2, 456"));
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Memory 3, empty"));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("memoryEdit"));
        memories->setFocus();
        memories->setCurrentCell(1, 0);
        // F2 opens the line edit holding the stored value without its padding.
        QTest::keyClick(memories, Qt::Key_F2);
        QVERIFY(edit->isVisible() && edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("456"));
        memories->setFocus();
        memories->setCurrentCell(2, 0);
        // Typing a digit starts the edit with just that digit, replacing what was stored.
        QTest::keyClick(memories, Qt::Key_7);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("7"));
        memories->setFocus();
        // With the focus back on the table, memory 3 reads with the typed value.
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Memory 3, 7"));
    }

    // A screen reader joins the text-attribute runs of a text box and reads the text they cover:
    // one run must cover the whole text, or "U CALL" is heard as "U CAL".
    void textBoxesAreReadWhole()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        window.action(QStringLiteral("editFind"))->trigger();
        auto* find = window.findChild<QLineEdit*>(QStringLiteral("findText"));
        QTest::keyClicks(find, QStringLiteral("U CALL"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(find);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Find:"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("U CALL"));
        QVERIFY(box->state().editable && box->state().focused);
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text);
        // The attribute run is asked for at three positions; each must be reported as 0 to 6, the
        // whole of "U CALL".
        for (int offset : {0, 3, 5}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 6));
        }
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("U CALL"));
        // After typing, the cursor stands at the end, offset 6.
        QCOMPARE(text->cursorPosition(), 6);
        find->selectAll();
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 6));
        // Text put in by a screen reader's own commands goes where it says.
        box->editableTextInterface()->replaceText(2, 6, QStringLiteral("RPT"));
        QCOMPARE(find->text(), QStringLiteral("U RPT"));
    }

    void findBarIsHeardByItsLabelsAndSaysWhatItFound()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        window.action(QStringLiteral("editFind"))->trigger();
        auto* find = window.findChild<QLineEdit*>(QStringLiteral("findText"));
        auto* goTo = window.findChild<QLineEdit*>(QStringLiteral("goToText"));
        QCOMPARE(QAccessible::queryAccessibleInterface(find)->text(QAccessible::Name), QStringLiteral("Find:"));
        QCOMPARE(QAccessible::queryAccessibleInterface(goTo)->text(QAccessible::Name), QStringLiteral("Go to:"));
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("zzzz"));
        // Enter with text that no channel holds gives a notice that quotes the searched text.
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(LastNoticeIn(*find), QStringLiteral("No channel holds \"zzzz\"."));
        const ChannelTableModel& model = window.grid().channelModel();
        // Channel 2's shown name, trimmed, is used as a search that must succeed.
        const QString name = model.data(model.index(ChannelTableModel::RowOfChannel(2), ColName)).toString().trimmed();
        QVERIFY(!name.isEmpty());
        find->clear();
        QTest::keyClicks(find, name);
        QTest::keyClick(find, Qt::Key_Return);
        // Find keeps the keyboard for the next Enter, and says where it is now.
        QVERIFY(find->hasFocus());
        // The notice starts with "Found " and ends with the name that was searched for.
        QVERIFY2(LastNoticeIn(*find).startsWith(QStringLiteral("Found ")) && LastNoticeIn(*find).endsWith(name), qPrintable(LastNoticeIn(*find)));
        goTo->setFocus();
        QTest::keyClicks(goTo, QStringLiteral("L3"));
        // Go to accepts a label such as "L3", which is channel 205 (201 + 2 × 2). Unlike Find, Go
        // to moves the focus into the grid.
        QTest::keyClick(goTo, Qt::Key_Return);
        QVERIFY(window.grid().hasFocus());
        QCOMPARE(window.grid().currentChannel(), 205);
    }

    void insertHasAShortcutTheScreenReaderLeavesAlone()
    {
        MainWindow window(m_state, m_prompter);
        // The list order matters: Ctrl++ comes first, followed by the Insert key.
        const QList<QKeySequence> keys = window.action(QStringLiteral("editInsertEmpty"))->shortcuts();
        // The first is the one the menu shows.
        QCOMPARE(keys, QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::Key_Insert)}));
    }

    void theListBeforeAWriteHandsTabToItsButtons()
    {
        FindingsModel model;
        // A single warning gives the list one entry.
        model.setFindings({Finding{Severity::Warning, 3, QStringLiteral("Name"), QStringLiteral("a warning"), 0}});
        FindingsDialog dialog(model, m_state.texts, FindingsDialog::Purpose::BeforeWrite);
        showActive(dialog);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findingsList"));
        QStringList reached = TabWalk(3);
        // The list comes first; the remaining names are sorted, so only which buttons Tab reaches
        // counts, not their order.
        QCOMPARE(reached.takeFirst(), QStringLiteral("findingsList"));
        reached.sort();
        QCOMPARE(reached, QStringList({"cancelButton", "writeAnywayButton"}));
    }

    void namesThatWouldBeSaidAgainAndAgainAreGone()
    {
        MainWindow window(m_state, m_prompter);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("mainStatusBar")));
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        // The status bar has a role but no name.
        QCOMPARE(bar->text(QAccessible::Name), QString());
        // A frame's name is said with every radio button the arrows reach; "Sort by" is a line.
        SortChannelsDialog sort(m_state.texts, 5);
        // The sort-key group box has no accessible name.
        QCOMPARE(QAccessible::queryAccessibleInterface(sort.findChild<QGroupBox*>(QStringLiteral("sortKeyGroup")))->text(QAccessible::Name), QString());
        QStringList lines;
        for (const QLabel* line : sort.findChildren<QLabel*>())
            lines << line->text();
        // "Sort by" is present as a label's text.
        QVERIFY(lines.contains(QStringLiteral("Sort by")));
    }

    void functionSettingsTabFollowsTheLayout()
    {
        // With P1 set to this mode, the expected Tab chain includes p1ChannelChoice.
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
        // It opens on the first field.
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
        // TabWalk takes as many steps as there are fields. Ending back on the first field shows
        // that the chain wraps around with no extra stops.
        const QStringList reached = TabWalk(expected.size());
        QCOMPARE(reached, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
