/*
 * Builds the main window and ties its command objects together. The constructor creates the
 * commands and hands them callbacks that redraw rows, clear the edit history, show status-bar text
 * or open dialogs. It then lays out the find bar, grid and view bar, restores the window's screen
 * place and creates the cell editor, clipboard, drag and check helpers. refreshAllRows redraws the
 * caption and every model row, and refreshCaption adds "*" while the data set has unsaved changes.
 * closeEvent lets the window close only when no exchange runs, the typed text is stored and
 * changes are saved or discarded. Only then does it close this window's dialogs and save its
 * place.
 */
#include "shell/MainWindow.h"

#include "core/BankOps.h"
#include "core/Prompter.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BankDialog.h"
#include "dialogs/PortDialog.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "dialogs/ImportPreviewDialog.h"
#include "dialogs/ProgressWindow.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelFindBar.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "shell/ApplicationIcon.h"
#include "shell/BackupCommands.h"
#include "shell/ChannelClipboardCommands.h"
#include "shell/ChannelCountPanel.h"
#include "shell/ChannelRowDrag.h"
#include "shell/CheckCommands.h"
#include "shell/FindingsCountButton.h"
#include "ui/AccessibleMenuEntry.h"
#include "ui/AccessibleTextBox.h"
#include "ui/ApplyLanguage.h"
#include "ui/Twips.h"
#include "shell/InterchangeCommands.h"
#include "shell/ManyChannelCommands.h"
#include "shell/MainCaption.h"
#include "shell/ProgramWindows.h"
#include "shell/RadioCommands.h"
#include "shell/StatusPanels.h"
#include "shell/ViewButtonBar.h"
#include "shell/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zw7j {

namespace {

// Converted with TwipsToPixels; the constructor raises it to the view bar's minimum width where
// that is larger.
constexpr int kMinimumWidthTwips = 3000;
// A first start shows every column and a good part of the channels where the screen allows.
constexpr int kPreferredHeightTwips = 11400;

QSize PreferredSize(const ChannelGrid& grid)
{
    // The width counts the row header, the vertical scroll bar and the frame on both sides.
    int width = grid.verticalHeader()->width() + grid.verticalScrollBar()->sizeHint().width() + 2 * grid.frameWidth();
    // The loop stops before ColFiller, so the filler column adds no width of its own.
    for (int column = ColFreRx; column < ColFiller; ++column)
        width += TwipsToPixels(kGridColumns[column].widthTwips);
    // The height is fixed at 11400 twips whatever the columns are.
    return QSize(width, TwipsToPixels(kPreferredHeightTwips));
}

} // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_prompter(prompter)
    , m_history(state)
    , m_files(state, prompter, [this] {
        rememberCurrentFile();
        refreshAllRows();
    })
    , m_session(state, prompter)
    , m_factory(state)
    , m_model(new ChannelTableModel(state, this))
    , m_grid(new ChannelGrid(*m_model))
    , m_viewBar(new ViewButtonBar)
    , m_statusBar(new StatusPanels(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(ApplicationIcon());
    // What a screen reader is told of menus and text boxes, here and in every dialog opened from here.
    MakeMenuShortcutsHeard();
    MakeTextBoxesReadWhole();
    // Every read and write leaves the radio's image in the backup folder when it succeeds, and
    // every exchange its log, kept as the exchange ends.
    m_radio = new RadioCommands(state, prompter, m_files, m_session, m_factory,
        [this](CloneSession& session, int exchangeMode) { showProgress(session, exchangeMode); },
        [this] { m_history.Clear(); refreshAllRows(); }, [this](const QString& text) { m_statusBar->showMessage(text); }, this);
    // With the data set replaced, the history is cleared so that undo cannot reach back into the
    // data that was replaced.
    m_files.setDataReplaced([this] { m_history.Clear(); });
    m_interchange = std::make_unique<InterchangeCommands>(state, prompter, m_history, [this] { refreshAllRows(); });
    // The merge chooser is the modal import preview: a cancel gives nothing, an accept gives the
    // options picked in it.
    m_interchange->setMergeChooser([this](const QString& sourceName, const std::vector<IncomingChannel>& incoming,
                                        const DataCopy& target, bool sourceHasBanks) -> std::optional<MergeOptions> {
        ImportPreviewDialog preview(m_state.texts, sourceName, incoming, target, sourceHasBanks, this);
        if (preview.exec() != QDialog::Accepted)
            return std::nullopt;
        return preview.options();
    });
    m_backups = std::make_unique<BackupCommands>(state, prompter, m_history, *this, [this] { refreshAllRows(); },
        [this](const QString& text) { m_statusBar->showMessage(text); });
    // Logs from the session and from the radio commands both go to the backup commands' log view.
    m_session.setShowLog([this](const ExchangeLog& log) { m_backups->ShowLog(log); });
    m_radio->setShowLog([this](const ExchangeLog& log) { m_backups->ShowLog(log); });
    // A write that went wrong part way offers the image last read.
    connect(&m_session, &CloneSession::finished, this, [this] {
        // Only a write that stopped part way offers the last image read; a completed one does
        // nothing here.
        if (m_session.writeStoppedEarly())
            m_backups->OfferLastRead();
    });

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // With no margins or spacing, the bars sit flush against the grid.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_findBar = new ChannelFindBar(*m_grid, state, [this](int view) { showChannelView(view); }, body);
    layout->addWidget(m_findBar);
    // The stretch of 1 gives the grid all the height the bars do not need.
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_viewBar);
    setCentralWidget(body);
    setStatusBar(m_statusBar);
    m_manyChannels = new ManyChannelCommands(state, prompter, m_history, *m_grid, *this);
    createMenus();
    addHistoryEntries();
    createToolBar();
    createGridMenu();
    enableViewCommands();
    SetAccessibleNameId(*m_grid, TextId::AccessibleName::ChannelTable);
    SetAccessibleNameId(*m_viewBar, TextId::AccessibleName::ViewChoice);
    // The bars are shown and hidden only through the View menu, whose check marks follow them.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped files are handled by dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    connect(m_viewBar, &ViewButtonBar::viewChosen, this, &MainWindow::showChannelView);
    // The open cell editor is discarded rather than stored, since its text was typed against data
    // that is no longer there.
    connect(&m_history, &EditHistory::dataReplaced, this, [this] {
        m_editing->discardOpenEditor();
        refreshAllRows();
    });
    // Each history change redraws the caption, so the "*" follows every edit, undo and redo.
    connect(&m_history, &EditHistory::changed, this, &MainWindow::refreshCaption);

    // The language is applied before the minimum width is taken, so the view bar's size hint
    // reflects the translated button texts.
    ApplyLanguage(*this, state.texts);
    // Never so narrow that the view buttons would lie on top of each other.
    setMinimumWidth(std::max(TwipsToPixels(kMinimumWidthTwips), m_viewBar->minimumSizeHint().width()));
    restorePlacement();
    reloadGrid();
    m_editing = new CellEditorController(*m_grid, state, prompter,
        [this](const QString& name, const std::function<void()>& change, int mergeKey) { m_history.Apply(name, change, mergeKey); });
    m_clipboard = new ChannelClipboardCommands(state, prompter, *m_grid, *m_manyChannels);
    // A drag runs its command through dataSetCommand, so typed text is stored first and a refusal
    // stops the drag.
    auto* rowDrag = new ChannelRowDrag(*m_grid, *m_clipboard, *m_manyChannels,
        [this](const std::function<void()>& command) { dataSetCommand(command)(); });
    rowDrag->setObjectName(QStringLiteral("rowDrag"));
    m_checks = new CheckCommands(state, m_history, *m_grid,
        {[this](int view) { m_editing->commitOpenEditor(); showChannelView(view); },
            [this](const QString& field) { showFunctionSettings(field); }, [this](int bank) { showBankDialog(bank); },
            [this](const QString& text) { m_statusBar->showMessage(text); }},
        this);
    m_statusBar->addBesideStatus(&m_checks->countButton());
    m_statusBar->addBesideStatus(new ChannelCountPanel(state, m_history, *m_grid, m_statusBar));
    // The menu entry has stored what was typed into an open cell editor before this runs.
    m_radio->setBeforeWrite([this] { return m_checks->ConfirmWrite(); });
    // New Window stays disabled until joinProgram gives the window a ProgramWindows to open one
    // in.
    action(QStringLiteral("fileNewWindow"))->setEnabled(false);
    m_grid->setFocus();
}

void MainWindow::joinProgram(ProgramWindows& program)
{
    m_program = &program;
    // The demo radio is shared with the program's other windows through their transports.
    m_factory.shareDemoRadioOf(program.transports());
    action(QStringLiteral("fileNewWindow"))->setEnabled(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::reloadGrid()
{
    // The texts are reloaded before the view is shown and the rows are redrawn.
    m_model->reloadTexts();
    m_grid->showCurrentView();
    refreshAllRows();
}

void MainWindow::refreshAllRows()
{
    refreshCaption();
    m_model->refreshAllRows();
}

void MainWindow::refreshCaption()
{
    // Whether the data set counts as modified depends on the identity's band variant.
    const bool modified = m_state.data.IsModified(m_state.identity.BandVariant);
    setWindowTitle(MainCaption(m_state) + (modified ? QStringLiteral("*") : QString()));
}

void MainWindow::fitLayout()
{
    m_grid->FitFillerColumn();
}

void MainWindow::showChannelView(int view)
{
    m_grid->setChannelView(view);
    m_viewBar->showView(view);
    enableViewCommands();
    // A view with no matching menu entry, e.g. -1, leaves the menu's check marks as they are.
    if (view >= 0 && view < m_viewActions.size())
        m_viewActions[view]->setChecked(true);
}

void MainWindow::toggleToolBar()
{
    // The bar follows its menu entry's check mark, and the layout is fitted to the space gained or
    // lost.
    m_toolBar->setVisible(action(QStringLiteral("viewToolBar"))->isChecked());
    fitLayout();
}

void MainWindow::toggleStatusBar()
{
    m_statusBar->setVisible(action(QStringLiteral("viewStatusBar"))->isChecked());
    fitLayout();
}

void MainWindow::showFunctionSettings(const QString& field)
{
    FunctionSettingsDialog dialog(m_state.data.working, m_state.texts, m_prompter, this);
    dialog.focusField(field);
    // Only an accepted dialog changes the data, as one history step; a cancel leaves the options
    // untouched.
    if (dialog.exec() == QDialog::Accepted)
        m_history.Apply(QStringLiteral("Function Settings"), [&] { m_state.data.working.header.Options = dialog.work(); });
}

void MainWindow::showBankDialog(int bank)
{
    BankDialog dialog(m_state.data.working, m_state.texts, this);
    dialog.showBank(bank);
    if (dialog.exec() == QDialog::Accepted)
        m_history.Apply(QStringLiteral("Banks"), [&] { StoreEditedBanks(dialog.work(), m_state.data.working.header.Banks); });
    // The rows are redrawn even when the dialog was cancelled.
    refreshAllRows();
}

void MainWindow::showPortDialog()
{
    PortDialog dialog(m_state, this);
    // The port settings reach the other windows only when accepted and only once the window has
    // joined the program.
    if (dialog.exec() == QDialog::Accepted && m_program)
        m_program->shareSettings(*this);
}

void MainWindow::showAboutBox()
{
    AboutBox about(m_state, this);
    about.exec();
}

void MainWindow::showProgress(CloneSession& session, int exchangeMode)
{
    // The progress window starts the exchange through SendProgram and cancels it through Cancel.
    ProgressWindow progress(exchangeMode, [&session] { session.SendProgram(); }, [&session] { return session.Cancel(); }, this);
    ApplyLanguageTexts(progress, m_state.texts);
    connect(&session, &CloneSession::progressChanged, &progress, &ProgressWindow::SetProgressValue);
    connect(&session, &CloneSession::closeProgress, &progress, &ProgressWindow::closeProgress);
    // The program's other windows stay at hand while this one talks to the radio.
    progress.setWindowModality(Qt::WindowModal);
    // While the progress window runs, m_exchangeMode is not Idle, so closeEvent refuses to close;
    // the other windows are told an exchange is running.
    m_exchangeMode = exchangeMode;
    if (m_program)
        m_program->setExchangeRunning(true);
    progress.exec();
    if (m_program)
        m_program->setExchangeRunning(false);
    // The mode goes back to Idle once exec returns, which also lets the window close again.
    m_exchangeMode = CloneSession::Idle;
}

void MainWindow::restorePlacement()
{
    QSettings settings;
    const std::optional<QRect> stored = LoadPlacement(settings);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The stored place is kept only if it overlaps the usable area of some screen, e.g. one from a
    // monitor since unplugged is dropped.
    const auto home = stored ? std::find_if(screens.begin(), screens.end(),
        [&](const QScreen* screen) { return screen->availableGeometry().intersects(*stored); }) : screens.end();
    if (home != screens.end()) {
        // The stored rectangle is fitted onto the first screen it overlaps.
        const QRect place = FitOntoScreen(*stored, (*home)->availableGeometry());
        move(place.topLeft());
        resize(place.size());
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 area stands in for the default placement.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect place = DefaultPlacement(available, PreferredSize(*m_grid));
    move(place.topLeft());
    resize(place.size());
}

void MainWindow::savePlacement()
{
    // A minimised window's position and size are not its normal place, so nothing is stored then.
    if (isMinimized())
        return;
    QSettings settings;
    SavePlacement(settings, QRect(pos(), size()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The exchange's progress window waits on this window: it closes when the exchange is over.
    if (m_exchangeMode != CloneSession::Idle) {
        // The close is ignored until the exchange ends.
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::ExchangeRunning));
        event->ignore();
        return;
    }
    // Typed text is stored before the save question, so the question covers it.
    if (!storeTypedText()) {
        event->ignore();
        return;
    }
    // Unsaved changes are never lost without a question; a save that did not happen keeps the
    // window open.
    if (!m_files.ChangesSavedOrDiscarded()) {
        event->ignore();
        return;
    }
    // This window's dialogs are closed before the close is accepted, and its place is stored while
    // its geometry is still valid.
    closeOwnDialogs();
    savePlacement();
    event->accept();
    // closed is emitted only after the close has been accepted.
    emit closed();
}

void MainWindow::closeOwnDialogs()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Each top-level window's parent chain is walked up; only windows whose chain reaches this
        // window are closed, so the other windows' dialogs stay open.
        QWidget* owner = (*it)->parentWidget();
        while (owner && owner != this)
            owner = owner->parentWidget();
        if (owner == this && (*it)->isVisible())
            (*it)->close();
    }
}

} // namespace zw7j
