#pragma once
#include "core/AppState.h"
#include "link/CloneSession.h"
#include "link/TransportFactory.h"
#include "shell/ChannelChangeTeller.h"
#include "shell/EditHistory.h"
#include "shell/FileCommands.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QToolBar;

namespace zw7j {

class BackupCommands;
class CellEditorController;
class CheckCommands;
class ChannelGrid;
class ChannelTableModel;
class InterchangeCommands;
class ChannelFindBar;
class ChannelClipboardCommands;
class ManyChannelCommands;
class ProgramWindows;
class Prompter;
class RadioCommands;
class StatusPanels;
class ViewButtonBar;

// The program's window: menus, toolbar, the channel grid with its view buttons, and the status
// bar. It owns the commands on the data set as a whole and the exchange with the radio, keeps its
// place on the screen between runs and names the model and file in its caption.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    ~MainWindow() override;

    ChannelGrid& grid() const { return *m_grid; }
    CellEditorController& editing() const { return *m_editing; }
    // The check of the data set: its findings, their count on the status bar and their list.
    CheckCommands& checks() const { return *m_checks; }
    // The user's changes, one undo step per command.
    EditHistory& history() { return m_history; }
    // The ports and the demo radio this window's exchanges use.
    TransportFactory& transports() { return m_factory; }
    // A menu entry by its name ("fileNew"); the toolbar runs the same entries.
    QAction* action(const QString& name) const;

    // Every grid row shows the data set again, and the caption names its model and file.
    void refreshAllRows();
    // The caption names the model and file, and ends in "*" while the data set has unsaved changes.
    void refreshCaption();
    // Fits what the layout does not size by itself, after a resize or a bar shown or hidden.
    void fitLayout();
    // Opens a data file named on the command line, dropped on the window or picked from the
    // recent list, with the questions and checks of File › Open. True when it was opened.
    bool OpenFile(const QString& path);
    // Joins the program's windows: File › New Window opens another beside this one, File › Exit
    // closes them all, the demo radio is theirs in common, and while one of them exchanges data
    // with the radio the others' exchanges are refused.
    void joinProgram(ProgramWindows& program);

signals:
    // The window has closed, its save question answered.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct MenuEntry;
    struct MenuDef;
    struct ToolButton;

    void createMenus();
    void createToolBar();
    void createGridMenu();
    // The commands that act on memory channels only are enabled in the memory view.
    void enableViewCommands();
    void addHistoryEntries();
    // THE way every command that reads, writes or replaces the data set, or leaves the window,
    // is run: the text typed into an open cell editor is stored first, exactly as Enter would
    // store it, and when that is refused (its message said why) the command does not run.
    // Afterwards the caption tells whether unsaved changes are left. A new command of that kind
    // joins by wrapping its handler in the menu table: `dataSetCommand([this] { … })`; code that
    // runs such a command outside the menus (a drop, the recent list, closing) calls
    // `storeTypedText` first and stops when it returns false.
    std::function<void()> dataSetCommand(std::function<void()> command);
    bool storeTypedText();
    // A read, write or compare with the radio: refused with a message while another window's
    // exchange runs.
    std::function<void()> radioCommand(std::function<void()> command);
    void exitProgram();
    // Closes the dialogs this window opened, not those of the program's other windows.
    void closeOwnDialogs();
    QAction* addEntry(QMenu& menu, const MenuEntry& entry);
    void reloadGrid();
    void restorePlacement();
    void savePlacement();

    void showChannelView(int view);
    void toggleToolBar();
    void toggleStatusBar();
    // With the focus on the field of that stored name, if any.
    void showFunctionSettings(const QString& field = {});
    void showBankDialog(int bank = 1);
    void showPortDialog();
    void showAboutBox();
    // The progress window for an exchange of `session`, until it has ended.
    void showProgress(CloneSession& session, int exchangeMode);
    // The recent-file list: the data set's file joins it when opened or saved.
    void rememberCurrentFile();
    void fillRecentMenu();
    void openRecentFile(const QString& path);

    AppState& m_state;
    Prompter& m_prompter;
    ProgramWindows* m_program = nullptr;
    EditHistory m_history;
    FileCommands m_files;
    CloneSession m_session;
    TransportFactory m_factory;
    RadioCommands* m_radio;
    std::unique_ptr<InterchangeCommands> m_interchange;
    std::unique_ptr<BackupCommands> m_backups;
    int m_exchangeMode = CloneSession::Idle;   // of the exchange the progress window shows
    ChannelTableModel* m_model;
    ChannelGrid* m_grid;
    CellEditorController* m_editing = nullptr;
    CheckCommands* m_checks = nullptr;
    ManyChannelCommands* m_manyChannels = nullptr;
    ChannelClipboardCommands* m_clipboard = nullptr;
    ChannelFindBar* m_findBar = nullptr;
    ViewButtonBar* m_viewBar;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_recentMenu = nullptr;
    StatusPanels* m_statusBar;
    // What a command did to the channels, told on the status bar and to a screen reader.
    ChannelChangeTeller m_changes;
    QList<QAction*> m_viewActions;
};

} // namespace zw7j
