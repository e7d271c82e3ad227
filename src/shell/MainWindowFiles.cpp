// The main window's ways to a data file besides File › Open: the command line, a drop on the
// window, and the recent-file list.
#include "shell/MainWindow.h"

#include "core/Prompter.h"
#include "lang/TextIds.h"
#include "shell/RecentFiles.h"
#include "ui/ApplyLanguage.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace zw7j {

namespace {


// The first local .dat file among the dropped ones; empty when there is none.
QString DroppedDataFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

bool MainWindow::OpenFile(const QString& path)
{
    return m_files.OpenPath(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedDataFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedDataFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The questions wait until the drop is over, so the program it came from is not held up.
    QTimer::singleShot(0, this, [this, path] {
        if (storeTypedText())
            OpenFile(path);
    });
}

void MainWindow::rememberCurrentFile()
{
    if (m_state.file.IsUntitled)
        return;
    QSettings settings;
    AddRecentFile(settings, m_state.file.CurrentFileName);
}

void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    QSettings settings;
    const QStringList files = RecentFileList(settings);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* entry = m_recentMenu->addAction(RecentFileMenuText(i + 1, path));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(QString());
    clear->setObjectName(QStringLiteral("fileRecentClear"));
    SetTextId(*clear, TextId::Menu::FileRecentClear);
    ApplyLanguageTexts(*clear, m_state.texts);
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [] {
        QSettings settings;
        ClearRecentFiles(settings);
    });
}

void MainWindow::openRecentFile(const QString& path)
{
    if (!storeTypedText())
        return;
    if (!QFileInfo(path).isFile()) {
        QSettings settings;
        RemoveRecentFile(settings, path);
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::RecentFileGone) + QLatin1Char('\n') + path, Prompter::Icon::Warning);
        return;
    }
    OpenFile(path);
}

} // namespace zw7j
