#include "shell/MainWindow.h"

#include "dialogs/AboutBox.h"
#include "dialogs/FrmComSet.h"
#include "dialogs/FrmProgress.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/GridColumns.h"
#include "ui/Twips.h"
#include "shell/ApplyLanguage.h"
#include "shell/MainCaption.h"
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

// Resources of a static library are registered by hand, outside any namespace.
static void InitIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace zw7j {

namespace {

constexpr int kMinimumWidthTwips = 3000;
// A first start shows every column and a good part of the channels where the screen allows.
constexpr int kPreferredHeightTwips = 11400;

QSize PreferredSize(const ChannelGrid& grid)
{
    int width = grid.verticalHeader()->width() + grid.verticalScrollBar()->sizeHint().width() + 2 * grid.frameWidth();
    for (int column = ColFreRx; column < ColFiller; ++column)
        width += TwipsToPixels(kGridColumns[column].widthTwips);
    return QSize(width, TwipsToPixels(kPreferredHeightTwips));
}

} // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_history(state)
    , m_files(state, prompter, [this] { ReShowListByData(); })
    , m_session(state, prompter)
    , m_factory(state)
    , m_model(new ChannelTableModel(state, this))
    , m_grid(new ChannelGrid(*m_model))
    , m_viewBar(new ViewButtonBar)
    , m_statusBar(new StatusPanels(this))
{
    InitIconResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zw7j-48.png")));
    m_radio = new RadioCommands(state, m_files, m_session, m_factory,
        [this](int commMode) { showProgress(commMode); }, [this] { ReShowListByData(); }, this);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_viewBar);
    setCentralWidget(body);
    setStatusBar(m_statusBar);
    createMenus();
    createToolBar();
    // The bars are shown and hidden only through the View menu, whose check marks follow them.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_viewBar, &ViewButtonBar::viewChosen, this, &MainWindow::showChannelView);
    connect(&m_history, &EditHistory::dataReplaced, this, &MainWindow::ReShowListByData);

    ApplyLanguage(*this, state.texts);
    setMinimumWidth(TwipsToPixels(kMinimumWidthTwips));
    restorePlacement();
    ShowListByData();
    m_grid->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowListByData()
{
    m_model->LoadShowList();
    m_grid->Show_Edit_CH_Type();
    ReShowListByData();
}

void MainWindow::ReShowListByData()
{
    setWindowTitle(MainCaption(m_state));
    m_model->ReShowListByData();
}

void MainWindow::SizeControls()
{
    m_grid->FitFillerColumn();
}

void MainWindow::showChannelView(int view)
{
    m_grid->setChannelView(view);
    m_viewBar->showView(view);
    if (view >= 0 && view < m_viewActions.size())
        m_viewActions[view]->setChecked(true);
}

void MainWindow::MnuViewToolBar_Click()
{
    m_toolBar->setVisible(action(QStringLiteral("MnuViewToolBar"))->isChecked());
    SizeControls();
}

void MainWindow::MnuViewStatusBar_Click()
{
    m_statusBar->setVisible(action(QStringLiteral("MnuViewStatusBar"))->isChecked());
    SizeControls();
}

void MainWindow::MnuSetCom_Click()
{
    FrmComSet dialog(m_state, this);
    dialog.exec();
}

void MainWindow::MnuHelpAbout_Click()
{
    AboutBox about(m_state, this);
    about.exec();
}

void MainWindow::showProgress(int commMode)
{
    FrmProgress progress(commMode, [this] { m_session.SendProgram(); }, [this] { return m_session.Cancel(); }, this);
    connect(&m_session, &CloneSession::progressChanged, &progress, &FrmProgress::SetProgressValue);
    connect(&m_session, &CloneSession::closeProgress, &progress, &FrmProgress::closeProgress);
    progress.exec();
}

void MainWindow::restorePlacement()
{
    QSettings settings;
    const std::optional<QRect> stored = LoadPlacement(settings);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onAScreen = stored && std::any_of(screens.begin(), screens.end(),
        [&](const QScreen* screen) { return screen->availableGeometry().intersects(*stored); });
    if (onAScreen) {
        move(stored->topLeft());
        resize(stored->size());
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect place = DefaultPlacement(available, PreferredSize(*m_grid));
    move(place.topLeft());
    resize(place.size());
}

void MainWindow::savePlacement()
{
    if (isMinimized())
        return;
    QSettings settings;
    SavePlacement(settings, QRect(pos(), size()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are never lost without a question; a save that did not happen keeps the
    // window open.
    switch (m_files.AskSaveChanges()) {
    case FileCommands::SaveChoice::Cancel:
    case FileCommands::SaveChoice::SaveFailed:
        event->ignore();
        return;
    default:
        break;
    }
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
    savePlacement();
    event->accept();
}

} // namespace zw7j
