/*
 * Shows a titled summary above a list of lines in which several can be selected at once. Ctrl+C on
 * the list copies the selected lines, and Copy All copies the summary with every line. Once
 * setLineChannels has tied lines to channels, a double-click or Enter on such a line emits
 * channelChosen and leaves the dialog open. The event filter on the list takes Enter before the
 * dialog sees it, and channelOfLine maps a row to its channel.
 */
#include "dialogs/ReportDialog.h"

#include "ui/ApplyLanguage.h"
#include "ui/ScreenReaderNotice.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw7j {

ReportDialog::ReportDialog(const QString& title, const QString& summary, const QStringList& lines, QWidget* parent)
    : QDialog(parent)
    , m_summary(summary)
    , m_lines(lines)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* summaryLabel = new QLabel(summary, this);
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NameByLabel(*summaryLabel, *m_list);
    layout->addWidget(summaryLabel);

    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ReadCurrentItemOnFocus(*m_list);
    m_list->addItems(lines);
    // An empty report hides the list, and below it disables Copy All and makes the window shorter.
    m_list->setVisible(!lines.isEmpty());
    auto* copy = new QAction(m_list);
    copy->setShortcut(QKeySequence::Copy);
    // The copy shortcut acts only while the list has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(selectedText()); });
    m_list->addAction(copy);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (const int chNum = channelOfLine(m_list->row(item)); chNum != 0)
            emit channelChosen(chNum);
    });
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyAll = buttons->addButton(tr("Copy &All"), QDialogButtonBox::ActionRole);
    copyAll->setEnabled(!lines.isEmpty());
    connect(copyAll, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(allText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, lines.isEmpty() ? 120 : 420);
}

// Rows are walked in list order, so the text follows the list and not the order of clicking; with
// nothing selected it is empty.
QString ReportDialog::selectedText() const
{
    QStringList selected;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            selected << m_list->item(row)->text();
    }
    return selected.join(QLatin1Char('\n'));
}

QString ReportDialog::allText() const
{
    // Uses the lines as given, after the summary: summary "2 errors" with lines A and B gives "2
    // errors\nA\nB".
    return (QStringList{m_summary} + m_lines).join(QLatin1Char('\n'));
}

void ReportDialog::setLineChannels(std::vector<int> channels)
{
    // Indexed by row; rows past the end of `channels` have no channel.
    m_channels = std::move(channels);
}

bool ReportDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a line that names a channel chooses it rather than closing the report.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && channelOfLine(m_list->currentRow()) != 0) {
            emit channelChosen(channelOfLine(m_list->currentRow()));
            // Consuming the key keeps Enter from reaching the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ReportDialog::channelOfLine(int line) const
{
    // With channels {0, 17}, row 1 gives 17; row 0, row 2 and -1 (no current row) give 0.
    return line >= 0 && line < static_cast<int>(m_channels.size()) ? m_channels[static_cast<std::size_t>(line)] : 0;
}

} // namespace zw7j
