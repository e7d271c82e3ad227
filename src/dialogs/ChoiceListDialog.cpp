/*
 * Builds a dialog that lists entries in columns with one push button per action and a Close
 * button. The current row decides whether the action buttons are enabled, and activating a row
 * runs action 0. runAction passes the row's index to the chosen action's callback and closes the
 * dialog only when that action asks to. Each row's index in the list is also its index in
 * m_entries, and both currentEntry and runAction depend on that.
 */
#include "dialogs/ChoiceListDialog.h"

#include "ui/ApplyLanguage.h"
#include "ui/ScreenReaderNotice.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zw7j {

ChoiceListDialog::ChoiceListDialog(const QString& caption, const QString& intro, const QStringList& headers,
    const QList<Entry>& entries, const QList<Action>& actions, QWidget* parent)
    : QDialog(parent), m_entries(entries), m_actions(actions), m_list(new QTreeWidget(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(intro, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    NameByLabel(*label, *m_list);
    layout->addWidget(label);

    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    ReadCurrentItemOnFocus(*m_list);
    m_list->setHeaderLabels(headers);
    // Rows are created in entry order and the list never sorts, so a row's top-level index is its
    // index in m_entries.
    for (const Entry& entry : entries) {
        auto* item = new QTreeWidgetItem(m_list, entry.cells);
        // Only the last column is greyed, and its tooltip repeats the text there, which is where
        // the reason the entry cannot be picked is shown.
        if (!entry.canPick) {
            item->setForeground(headers.size() - 1, palette().color(QPalette::Disabled, QPalette::Text));
            item->setToolTip(headers.size() - 1, entry.cells.value(headers.size() - 1));
        }
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    auto* box = new QDialogButtonBox(this);
    for (int i = 0; i < actions.size(); ++i) {
        QPushButton* button = box->addButton(actions[i].label, QDialogButtonBox::ActionRole);
        // With auto-default off, no action button becomes the default that Enter would press, so
        // Enter in the list reaches itemActivated.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { runAction(i); });
        m_buttons.append(button);
    }
    // Close last, made after the buttons it follows: the box orders Tab as it lays the buttons
    // out, and a button made before those it follows would leave Tab in a loop among them.
    box->addButton(QDialogButtonBox::Close);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &ChoiceListDialog::enableButtons);
    // With no actions, or on a greyed row, runAction's checks make this do nothing.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { runAction(0); });
    // On an empty list no row is current, so enableButtons leaves every action button disabled.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    enableButtons();
    m_list->setFocus();
    resize(760, 420);
}

int ChoiceListDialog::currentEntry() const
{
    QTreeWidgetItem* item = m_list->currentItem();
    return item ? m_list->indexOfTopLevelItem(item) : -1;
}

void ChoiceListDialog::runAction(int action)
{
    const int entry = currentEntry();
    // These checks cover an out-of-range action index, a list with no current row, and an entry
    // that cannot be picked.
    if (action < 0 || action >= m_actions.size() || entry < 0 || !m_entries[entry].canPick)
        return;
    m_actions[action].run(entry);
    // The callback runs before accept(), so it can still read the dialog's state.
    if (m_actions[action].closesDialog)
        accept();
}

void ChoiceListDialog::enableButtons()
{
    const int entry = currentEntry();
    const bool canPick = entry >= 0 && m_entries[entry].canPick;
    for (QPushButton* button : m_buttons)
        button->setEnabled(canPick);
}

} // namespace zw7j
