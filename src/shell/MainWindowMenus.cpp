// The main window's menu bar and toolbar, built from the tables below.
#include "shell/MainWindow.h"

#include "core/Prompter.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelFindBar.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelViews.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/BackupCommands.h"
#include "shell/ChannelClipboardCommands.h"
#include "shell/CheckCommands.h"
#include "shell/InterchangeCommands.h"
#include "shell/ManyChannelCommands.h"
#include "shell/PrintCommands.h"
#include "shell/ProgramWindows.h"
#include "shell/RadioCommands.h"
#include "ui/ApplyLanguage.h"
#include "ui/ItemViewContextMenu.h"
#include "ui/ScreenReaderNotice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <functional>
#include <vector>

namespace zw7j {

namespace {


// Tells addEntry what to build for an entry: a separator, one of two submenus, or a single QAction
// that may be hidden or checkable. Submenu and separator entries return before any handler,
// shortcut or visibility is read.
enum class EntryStyle {
    Command,
    Toggle,         // a check mark, set at start
    Hidden,         // kept for its text number, never shown
    ViewSubmenu,    // the six channel views
    RecentSubmenu,  // the data files last opened or saved
    Separator,
};

} // namespace

// One row of a menu table. The name becomes the QAction's object name, which is how action() finds
// it again for the toolbar, the grid's context menu and enableViewCommands. Of the keys,
// readerSafeKeys wins, then keys, then the standard key.
struct MainWindow::MenuEntry {
    const char* name;
    int textId;
    std::function<void()> handler;      // none: the entry waits for its dialog and is disabled
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    EntryStyle style = EntryStyle::Command;
    QKeySequence keys = {};             // a shortcut that is no standard key
    // A second one, where the first is a key a screen reader takes for itself; the menu shows it.
    QKeySequence readerSafeKeys = {};
};

// One toolbar slot. The entry is looked up by name when the toolbar is built, so every named
// action must already exist. That includes editUndo and editRedo, which addHistoryEntries creates,
// so it has to run before createToolBar.
struct MainWindow::ToolButton {
    const char* key;            // nullptr: a separator
    const char* entry;          // the menu entry it runs
    const char* themeIcon;      // the icon theme's name for it, if the theme has one
    const char* iconFile;       // the shipped icon
    const QString* fixedToolTip;    // nullptr: the entry's own text
};

// One top-level menu. Its name becomes the QMenu's object name, which addHistoryEntries uses to
// find "editMenu".
struct MainWindow::MenuDef {
    const char* name;
    int textId;
    std::vector<MenuEntry> entries;
};

namespace {

// Builds the shipped icon from two resource sizes. For example, file "new" gives
// ":/icons/new-24.png" and ":/icons/new-48.png". With a theme name, QIcon::fromTheme returns the
// theme's icon and falls back to the shipped one when the theme lacks it.
QIcon ToolIcon(const char* themeName, const char* file)
{
    QIcon shipped;
    for (const char* size : {"24", "48"})
        shipped.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(file), QLatin1String(size)));
    return themeName ? QIcon::fromTheme(QLatin1String(themeName), shipped) : shipped;
}

} // namespace

// Builds the whole menu bar from one table, in table order. Menus and entries are created with
// empty text and carry only their text number. Most data commands are wrapped in dataSetCommand,
// so the typed text is stored first and the caption refreshed after. Radio commands are also
// wrapped in radioCommand inside it, so the exchange check comes after the typed text is stored.
void MainWindow::createMenus()
{
    using S = EntryStyle;
    // One value reused for every separator row; its null name is never read because addEntry
    // returns at Separator first.
    const MenuEntry separator{nullptr, 0, {}, QKeySequence::UnknownKey, S::Separator};
    const std::vector<MenuDef> menus{
        {"fileMenu", TextId::Menu::File, {
            {"fileNew", TextId::Menu::FileNew, dataSetCommand([this] { m_files.New(); }), QKeySequence::New},
            {"fileNewWindow", TextId::Menu::FileNewWindow, [this] { if (m_program) m_program->openWindow(this); },
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
            {"fileOpen", TextId::Menu::FileOpen, dataSetCommand([this] { m_files.Open(); }), QKeySequence::Open},
            {"fileRecent", TextId::Menu::FileRecent, {}, QKeySequence::UnknownKey, S::RecentSubmenu},
            {"fileSave", TextId::Menu::FileSave, dataSetCommand([this] { if (m_files.Save()) rememberCurrentFile(); }), QKeySequence::Save},
            // Ctrl+Shift+S also where the platform's key scheme gives Save As no keys.
            {"fileSaveAs", TextId::Menu::FileSaveAs, dataSetCommand([this] { if (m_files.SaveAs()) rememberCurrentFile(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            separator,
            {"filePrint", TextId::Menu::FilePrint, dataSetCommand([this] { ShowPrintPreview(*this, m_state); }), QKeySequence::Print},
            {"fileExportPdf", TextId::Menu::FileExportPdf, dataSetCommand([this] { ExportChannelListPdf(m_state, m_prompter); })},
            separator,
            {"fileImportCsv", TextId::Menu::FileImportCsv, dataSetCommand([this] { m_interchange->ImportCsv(); })},
            {"fileImportChannels", TextId::Menu::FileImportChannels, dataSetCommand([this] { m_interchange->ImportChannelsFromFile(); })},
            {"fileExportCsv", TextId::Menu::FileExportCsv, dataSetCommand([this] { m_interchange->ExportCsv(); })},
            {"fileRestoreBackup", TextId::Menu::FileRestoreBackup, dataSetCommand([this] { m_backups->RestoreFromBackup(); })},
            separator,
            // Closing stores the typed text itself (the close box too).
            {"fileExit", TextId::Menu::FileExit, [this] { exitProgram(); }, QKeySequence::Quit},
        }},
        {"editMenu", TextId::Menu::Edit, {
            {"editCut", TextId::Menu::EditCut, dataSetCommand([this] { m_clipboard->cut(); }), QKeySequence::Cut},
            {"editCopy", TextId::Menu::EditCopy, dataSetCommand([this] { m_clipboard->copy(); }), QKeySequence::Copy},
            {"editPaste", TextId::Menu::EditPaste, dataSetCommand([this] { m_clipboard->paste(); }), QKeySequence::Paste},
            {"editDelete", TextId::Menu::EditDelete, dataSetCommand([this] { m_clipboard->deleteSelected(); }), QKeySequence::Delete},
            {"editSelectAll", TextId::Menu::EditSelectAll, [this] { m_grid->selectAll(); }, QKeySequence::SelectAll},
            separator,
            {"editChangeSelected", TextId::Menu::EditChangeSelected, dataSetCommand([this] { m_manyChannels->changeSelected(); })},
            {"editSort", TextId::Menu::EditSort, dataSetCommand([this] { m_manyChannels->sort(); })},
            {"editMoveUp", TextId::Menu::EditMoveUp, dataSetCommand([this] { m_manyChannels->moveUp(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::ALT | Qt::Key_Up)},
            {"editMoveDown", TextId::Menu::EditMoveDown, dataSetCommand([this] { m_manyChannels->moveDown(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::ALT | Qt::Key_Down)},
            // Insert is the screen reader's own key on a desktop keyboard; Ctrl++ inserts as in spreadsheets.
            {"editInsertEmpty", TextId::Menu::EditInsertEmpty, dataSetCommand([this] { m_manyChannels->insertEmpty(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
            {"editDeleteClosingGap", TextId::Menu::EditDeleteClosingGap, dataSetCommand([this] { m_manyChannels->deleteClosingGap(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            separator,
            {"editFind", TextId::Menu::EditFind, dataSetCommand([this] { m_findBar->startFind(); }), QKeySequence::Find},
            {"editFindNext", TextId::Menu::EditFindNext, dataSetCommand([this] { m_findBar->findNext(true); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::Key_F3)},
            {"editFindPrevious", TextId::Menu::EditFindPrevious, dataSetCommand([this] { m_findBar->findNext(false); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
            {"editGoTo", TextId::Menu::EditGoTo, dataSetCommand([this] { m_findBar->startGoTo(); }),
                QKeySequence::UnknownKey, S::Command, QKeySequence(Qt::CTRL | Qt::Key_G)},
            separator,
            {"editChannelsMenu", TextId::Menu::EditChannels, {}, QKeySequence::UnknownKey, S::ViewSubmenu},
            {"editFunctionSettings", TextId::Menu::EditFunctionSettings, dataSetCommand([this] { showFunctionSettings(); })},
            {"editBanks", TextId::Menu::EditBanks, dataSetCommand([this] { showBankDialog(); })},
        }},
        {"setMenu", TextId::Menu::Set, {
            {"setPort", TextId::Menu::SetPort, [this] { showPortDialog(); }},
            {"setLanguage", TextId::Menu::SetLanguage, {}, QKeySequence::UnknownKey, S::Hidden},
            {"setInitialise", TextId::Menu::SetInitialise, dataSetCommand([this] { m_files.Initialise(); })},
        }},
        {"radioMenu", TextId::Menu::Radio, {
            {"radioRead", TextId::Menu::RadioRead, dataSetCommand(radioCommand([this] { m_radio->ReadFromRadio(); }))},
            {"radioWrite", TextId::Menu::RadioWrite, dataSetCommand(radioCommand([this] { m_radio->WriteToRadio(); }))},
            {"radioCompare", TextId::Menu::RadioCompare, dataSetCommand(radioCommand([this] { m_radio->CompareWithRadio(); }))},
            {"radioCompareFile", TextId::Menu::RadioCompareFile, dataSetCommand([this] { m_interchange->CompareWithFile(); })},
            {"programCheck", TextId::Menu::ProgramCheck, dataSetCommand([this] { m_checks->ShowList(); })},
        }},
        {"viewMenu", TextId::Menu::View, {
            {"viewToolBar", TextId::Menu::ViewToolBar, [this] { toggleToolBar(); }, QKeySequence::UnknownKey, S::Toggle},
            {"viewStatusBar", TextId::Menu::ViewStatusBar, [this] { toggleStatusBar(); }, QKeySequence::UnknownKey, S::Toggle},
        }},
        {"helpMenu", TextId::Menu::Help, {
            {"helpContents", TextId::Menu::HelpContents, {}, QKeySequence::UnknownKey, S::Hidden},
            {"helpBackups", TextId::Menu::HelpBackups, [this] { m_interchange->OpenBackupFolder(); }},
            {"helpExchangeLogs", TextId::Menu::HelpExchangeLogs, [this] { m_backups->ShowExchangeLogs(); }},
            {"helpAbout", TextId::Menu::HelpAbout, [this] { showAboutBox(); }},
        }},
    };
    // Each definition gives one menu-bar menu, with its entries added in table order.
    for (const MenuDef& def : menus) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(def.name));
        SetTextId(*menu, def.textId);
        for (const MenuEntry& entry : def.entries)
            addEntry(*menu, entry);
    }
}

// Returns the action that stands for the entry in the menu: the separator, the submenu's own
// action, or the command.
QAction* MainWindow::addEntry(QMenu& menu, const MenuEntry& entry)
{
    if (entry.style == EntryStyle::Separator)
        return menu.addSeparator();
    if (entry.style == EntryStyle::ViewSubmenu) {
        QMenu* views = menu.addMenu(QString());
        views->setObjectName(QLatin1String(entry.name));
        SetTextId(*views, entry.textId);
        // A QActionGroup is exclusive by default, so checking one view unchecks the others. The
        // group is parented to the submenu and goes with it.
        auto* group = new QActionGroup(views);
        // The index is at once the position in kChannelViews, the number passed to showChannelView
        // and the digit of its key.
        for (int view = 0; view < static_cast<int>(kChannelViews.size()); ++view) {
            QAction* choice = views->addAction(QString());
            choice->setObjectName(QLatin1String(kChannelViews[view].name));
            SetTextId(*choice, kChannelViews[view].menuTextId);
            choice->setCheckable(true);
            // ViewNormal starts checked.
            choice->setChecked(view == ViewNormal);
            // Consecutive digit keys: view 0 gets Ctrl+1, view 1 gets Ctrl+2, and so on.
            choice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + view)));
            group->addAction(choice);
            connect(choice, &QAction::triggered, this, [this, view] { showChannelView(view); });
            // Appended in view order, so an index into m_viewActions is a view number.
            m_viewActions.append(choice);
        }
        return views->menuAction();
    }
    // The recent submenu starts empty. fillRecentMenu clears and rebuilds it from the settings
    // each time it is about to show, so it needs m_recentMenu kept.
    if (entry.style == EntryStyle::RecentSubmenu) {
        m_recentMenu = menu.addMenu(QString());
        m_recentMenu->setObjectName(QLatin1String(entry.name));
        SetTextId(*m_recentMenu, entry.textId);
        connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
        return m_recentMenu->menuAction();
    }
    // A plain command entry, shown or hidden.
    QAction* action = menu.addAction(QString());
    action->setObjectName(QLatin1String(entry.name));
    SetTextId(*action, entry.textId);
    // For example, editInsertEmpty gets {Ctrl++, Insert}, and the first of the list is the one the
    // menu shows. fileSaveAs gets its keys, Ctrl+Shift+S. fileNew falls back to the standard New
    // key. An entry with neither gets UnknownKey, which is no shortcut.
    if (!entry.readerSafeKeys.isEmpty())
        action->setShortcuts({entry.readerSafeKeys, entry.keys});
    else if (entry.keys.isEmpty())
        action->setShortcut(entry.shortcut);
    else
        action->setShortcut(entry.keys);
    // A hidden entry still exists as a child, so findChild finds it and its text number is kept.
    action->setVisible(entry.style != EntryStyle::Hidden);
    // An entry with an empty handler is disabled, as is each Hidden entry in the table.
    action->setEnabled(static_cast<bool>(entry.handler));
    // Being checkable, the mark flips before triggered is emitted, so the handler runs with the
    // new state already shown.
    if (entry.style == EntryStyle::Toggle) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if (entry.handler)
        connect(action, &QAction::triggered, this, entry.handler);
    return action;
}

// Builds the fixed toolbar. Each button is the menu's own QAction, so it shares that entry's
// handler, shortcut and enabled state. Rows with a null key are separators.
void MainWindow::createToolBar()
{
    static const ToolButton kButtons[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"toolNew", "fileNew", "document-new", "new", nullptr},
        {"toolOpen", "fileOpen", "document-open", "open", nullptr},
        {"toolSave", "fileSave", "document-save", "save", nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"toolUndo", "editUndo", nullptr, nullptr, nullptr},
        {"toolRedo", "editRedo", nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"toolRead", "radioRead", nullptr, "read", nullptr},
        {"toolPort", "setPort", nullptr, "port", &BuiltInText::CommSetting},
        {"toolWrite", "radioWrite", nullptr, "write", nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"toolAbout", "helpAbout", "help-about", "about", nullptr},
    };
    // The title is left empty here.
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    // Neither movable nor floatable, so the bar stays at the top of the window.
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // 24 by 24, matching the smaller of the shipped icon files.
    m_toolBar->setIconSize(QSize(24, 24));
    for (const ToolButton& button : kButtons) {
        // A null key marks a separator row, whose other fields are null too.
        if (!button.key) {
            m_toolBar->addSeparator();
            continue;
        }
        // action() returns nullptr for an unknown name, and the next lines dereference it, so each
        // entry name must match an existing action.
        QAction* entry = action(QLatin1String(button.entry));
        // The history's entries bring their own icons and name their step in the tooltip.
        if (button.iconFile)
            entry->setIcon(ToolIcon(button.themeIcon, button.iconFile));
        // A fixed tooltip, as for the port button, wins over the entry's text number. Actions
        // without a text number keep the tooltip they already have.
        if (button.fixedToolTip)
            entry->setToolTip(*button.fixedToolTip);
        else if (entry->property(kTextIdProperty).isValid())
            SetToolTipId(*entry, entry->property(kTextIdProperty).toInt());
        // Adding the existing action makes Qt create a tool button for it rather than a new
        // action.
        m_toolBar->addAction(entry);
        // widgetForAction gives that button, which is named by the key, for example "toolNew".
        m_toolBar->widgetForAction(entry)->setObjectName(QLatin1String(button.key));
    }
}

// Builds the grid's context menu from the Edit menu's own actions, so their enabled state and
// handlers stay the same as the menu's.
void MainWindow::createGridMenu()
{
    // The grid's context menu holds the Edit menu's own entries, which act on the selected rows
    // (nullptr: a separator).
    static const char* const kEntries[] = {"editCut", "editCopy", "editPaste", "editDelete", nullptr,
        "editChangeSelected", "editSort", "editMoveUp", "editMoveDown", "editInsertEmpty"};
    // ItemViewContextMenu is built on the grid and given the same QAction objects below.
    auto* menu = new ItemViewContextMenu(*m_grid);
    for (const char* name : kEntries) {
        // A null name stands for a separator.
        if (name)
            menu->addAction(action(QLatin1String(name)));
        else
            menu->menu().addSeparator();
    }
    // Their keys belong to the grid: in the find bar or another text box they edit the text.
    static const char* const kGridKeys[] = {"editCut", "editCopy", "editPaste", "editDelete", "editSelectAll",
        "editMoveUp", "editMoveDown", "editInsertEmpty", "editDeleteClosingGap"};
    // Adding each action to the grid gives its shortcut context a widget. With the focus in a text
    // box elsewhere, for example, Ctrl+C is left to that box.
    for (const char* name : kGridKeys) {
        QAction* entry = action(QLatin1String(name));
        entry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_grid->addAction(entry);
    }
}

// Enables the five arranging entries only while arrangesInView holds, that is in ViewNormal. Their
// toolbar, menu and context-menu appearances follow, because they are the same actions.
void MainWindow::enableViewCommands()
{
    // Sorting and arranging move memory channels only.
    const bool memoryView = m_manyChannels->arrangesInView();
    // All five names must exist as actions, or action() returns nullptr.
    for (const char* name : {"editSort", "editMoveUp", "editMoveDown", "editInsertEmpty", "editDeleteClosingGap"})
        action(QLatin1String(name))->setEnabled(memoryView);
}

// Wraps a command that touches the data set: the typed text is stored first, and the caption is
// refreshed afterwards.
std::function<void()> MainWindow::dataSetCommand(std::function<void()> command)
{
    // Whatever the command did (a save before a cancelled New included), the caption tells
    // whether unsaved changes are left.
    return [this, command = std::move(command)] {
        // When the open editor's text cannot be stored, the command does not run at all.
        if (!storeTypedText())
            return;
        command();
        // storeTypedText already refreshed the caption. This second refresh reflects what the
        // command itself changed.
        refreshCaption();
    };
}

// Wraps a radio command so that it is refused with a message while the program reports an exchange
// running. Without a program object, the command always runs.
std::function<void()> MainWindow::radioCommand(std::function<void()> command)
{
    return [this, command = std::move(command)] {
        // The message has no icon argument here, unlike openRecentFile's warning.
        if (m_program && m_program->exchangeRunning()) {
            m_prompter.message(m_state.texts.LanguageText(TextId::Message::ExchangeRunning));
            return;
        }
        command();
    };
}

// With a program object, closing goes through it for every window. Otherwise only this window is
// closed.
void MainWindow::exitProgram()
{
    if (m_program)
        m_program->closeAll();
    else
        close();
}

// Commits the cell editor, if one is open, and reports whether that worked. The caption is
// refreshed either way, because a committed edit can leave unsaved changes.
bool MainWindow::storeTypedText()
{
    // The result decides whether dataSetCommand, openRecentFile and the drop handler go on.
    const bool stored = m_editing->commitOpenEditor();
    refreshCaption();
    return stored;
}

// Creates Undo and Redo and puts them at the head of the Edit menu, followed by a separator: Undo,
// Redo, separator, Cut, and so on. createMenus must run first, because edit is found by its object
// name and is dereferenced.
void MainWindow::addHistoryEntries()
{
    QMenu* edit = findChild<QMenu*>(QStringLiteral("editMenu"));
    // value(0) gives nullptr for an empty menu, and inserting before nullptr appends.
    QAction* first = edit->actions().value(0);
    // The menu text comes from the current language's text for EditUndo.
    QAction* undo = m_history.createUndoAction(this, m_state.texts.LanguageText(TextId::Menu::EditUndo));
    undo->setObjectName(QStringLiteral("editUndo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    // The same for Redo, with the EditRedo text.
    QAction* redo = m_history.createRedoAction(this, m_state.texts.LanguageText(TextId::Menu::EditRedo));
    redo->setObjectName(QStringLiteral("editRedo"));
    // Two keys; Ctrl+Y comes first, so it is the one the menu shows.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)));
    // Undo and redo replace the working copy: the typed text is stored (as a step) first.
    for (const auto& [entry, command] : {std::pair{undo, &EditHistory::undo}, std::pair{redo, &EditHistory::redo}}) {
        // Structured bindings cannot be captured by every compiler we build with.
        const auto step = command;
        // Plain copies of the pair's members, so that the lambda below can capture them.
        QAction* const historyAction = entry;
        // Drops every triggered connection the action already has. The step then runs only through
        // the wrapped command below, after the typed text is stored.
        disconnect(historyAction, &QAction::triggered, nullptr, nullptr);
        // Wrapped in dataSetCommand, so the caption is refreshed after the step.
        connect(historyAction, &QAction::triggered, this, dataSetCommand([this, step, historyAction] {
            // "Undo Name change": a screen reader hears what was undone, then the cell again.
            const QString done = ToolTipOfMenuText(historyAction->text());
            (m_history.*step)();
            // The text was read before the step, while the action still named the step being
            // undone or redone.
            TellScreenReaderAt(*m_grid, done);
        }));
    }
    // Both are inserted before the first existing entry, and the separator then goes between them
    // and that entry.
    edit->insertActions(first, {undo, redo});
    edit->insertSeparator(first);
}

// Finds an action by object name among this window's descendants. It returns nullptr when no
// action has the name.
QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

} // namespace zw7j
