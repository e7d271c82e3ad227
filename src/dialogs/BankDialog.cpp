/*
 * Edits which channels belong to which bank in a working copy of the bank table, m_work, taken
 * from the data set's header. The data set itself is only read here, for channel summaries and
 * candidates. Selecting a bank refills both channel lists from m_work. The arrow buttons, double
 * clicks and Enter each call addChannels or removeMembers, which change m_work and then call
 * showMoved. showMoved refills the lists and leaves the moved entries selected. The constructor
 * ends by selecting bank 1, which fills the lists the first time.
 */
#include "dialogs/BankDialog.h"

#include "core/BankLists.h"
#include "core/BankOps.h"
#include "interchange/ChannelSummary.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/Mnemonics.h"
#include "ui/ScreenReaderNotice.h"
#include "ui/Twips.h"
#include "values/ChannelLabel.h"
#include "values/ChoiceLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zw7j {

namespace {

// Each list entry keeps its channel number under this role, so the shown text never has to be
// parsed back.
constexpr int kChannelRole = Qt::UserRole;
// Sizes in twips; TwipsToPixels converts each one for the screen.
constexpr int kListHeightTwips = 5910;
constexpr int kBankListWidthTwips = 2295;
constexpr int kChannelListWidthTwips = 2655;
constexpr int kClientWidthTwips = 9075;
constexpr int kClientHeightTwips = 7005;

QListWidget* ChannelList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // Shift, Ctrl and Ctrl+A pick many channels for one move.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wide enough for a channel with a name, with room for the scroll bar.
    list->setMinimumWidth(std::max(TwipsToPixels(kChannelListWidthTwips),
        list->fontMetrics().horizontalAdvance(QStringLiteral("Channel 200, ABCDEF, 145.50000")) + 2 * list->fontMetrics().height()));
    list->setMinimumHeight(TwipsToPixels(kListHeightTwips));
    ReadCurrentItemOnFocus(*list);
    return list;
}

// The channels of the selected entries, ascending.
QList<int> SelectedChannels(const QListWidget& list)
{
    QList<int> chosen;
    for (const QListWidgetItem* entry : list.selectedItems())
        chosen.append(entry->data(kChannelRole).toInt());
    // The sort makes every move run lowest channel first, whatever order the selection was made
    // in.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// What Enter moves: the selected entries, or the current one when none is selected.
QList<int> EnteredChannels(const QListWidget& list)
{
    QList<int> chosen = SelectedChannels(list);
    // Keeps Enter useful after showMoved, which leaves a current entry but no selection in the
    // list just left.
    if (chosen.isEmpty() && list.currentItem())
        chosen.append(list.currentItem()->data(kChannelRole).toInt());
    return chosen;
}

int RowOfChannel(const QListWidget& list, int chNum)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(kChannelRole).toInt() == chNum)
            return row;
    }
    // -1 when the channel is not listed; QListWidget::item(-1) then gives nullptr, which showMoved
    // relies on.
    return -1;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A button whose caption is an arrow: its tooltip says what it does, and so it is named.
QPushButton* ArrowButton(const char* name, const QString& arrow, int meaningTextId, QWidget* parent)
{
    QPushButton* button = Button(name, arrow, parent);
    SetToolTipId(*button, meaningTextId);
    SetAccessibleNameId(*button, meaningTextId);
    return button;
}

QLabel* ListLabel(const QString& text, QWidget* list, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    NameByLabel(*label, *list);
    return label;
}

} // namespace

BankDialog::BankDialog(const DataCopy& data, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_data(data)
    , m_texts(texts)
    , m_banks(new QListWidget(this))
    , m_members(ChannelList("memberList", this))
    , m_others(ChannelList("otherList", this))
{
    setObjectName(QStringLiteral("BankDialog"));
    setWindowTitle(QStringLiteral("Bank Channel"));
    m_banks->setObjectName(QStringLiteral("bankList"));
    m_banks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_banks->addItems(BankList());
    m_banks->setMinimumWidth(TwipsToPixels(kBankListWidthTwips));
    ReadCurrentItemOnFocus(*m_banks);
    // data.header.Banks is read only here; every later change goes to m_work.
    CopyBanksForEditing(data.header.Banks, m_work);

    QPushButton* add = ArrowButton("addButton", QStringLiteral("<<"), TextId::ToolTip::AddToBank, this);
    QPushButton* remove = ArrowButton("removeButton", QStringLiteral(">>"), TextId::ToolTip::RemoveFromBank, this);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(add);
    moves->addWidget(remove);
    // A stretch of 1 above and 3 below holds the arrows in the upper part of their column.
    moves->addStretch(3);

    auto* ok = Button("okButton", QString(), this);
    auto* cancel = Button("cancelButton", QString(), this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ListLabel(QStringLiteral("Bank:"), m_banks, this), 0, 0);
    layout->addWidget(ListLabel(QStringLiteral("Channel In Bank:"), m_members, this), 0, 1);
    layout->addWidget(ListLabel(QStringLiteral("Other Channel:"), m_others, this), 0, 3);
    layout->addWidget(m_banks, 1, 0);
    layout->addWidget(m_members, 1, 1);
    layout->addLayout(moves, 1, 2);
    layout->addWidget(m_others, 1, 3);
    // The button row spans all four columns; column 2 holds only the arrows and gets no stretch.
    layout->addLayout(buttons, 2, 0, 1, 4);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(3, 3);
    layout->setRowStretch(1, 1);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);
    MarkLabelMnemonics(*this);
    // Tab goes left to right: the banks, the bank's channels, the two arrows, the other channels.
    setTabOrder(m_banks, m_members);
    setTabOrder(m_members, add);
    setTabOrder(add, remove);
    setTabOrder(remove, m_others);
    setTabOrder(m_others, ok);
    // The lists' own size hints would make the dialog wider than it needs to be.
    resize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));

    connect(m_banks, &QListWidget::itemSelectionChanged, this, &BankDialog::showSelectedBank);
    // The arrows move only selected entries; a current entry that is not selected is moved by
    // Enter alone.
    connect(add, &QPushButton::clicked, this, [this] { addChannels(SelectedChannels(*m_others)); });
    connect(remove, &QPushButton::clicked, this, [this] { removeMembers(SelectedChannels(*m_members)); });
    connect(m_others, &QListWidget::itemDoubleClicked, this,
        [this](const QListWidgetItem* entry) { addChannels({entry->data(kChannelRole).toInt()}); });
    connect(m_members, &QListWidget::itemDoubleClicked, this,
        [this](const QListWidgetItem* entry) { removeMembers({entry->data(kChannelRole).toInt()}); });
    // Enter on a channel list moves its entries rather than pressing OK.
    m_others->installEventFilter(this);
    m_members->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // In single selection, setting the current row also selects it, which fires
    // itemSelectionChanged and fills both lists.
    showBank(1);
}

void BankDialog::showBank(int b)
{
    // Bank numbers count from 1; a number outside the list changes nothing.
    if (b < 1 || b > m_banks->count())
        return;
    m_banks->setCurrentRow(b - 1);
    m_banks->setFocus();
}

bool BankDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_others || watched == m_members)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_others)
                addChannels(EnteredChannels(*m_others));
            else
                removeMembers(EnteredChannels(*m_members));
            // Returning true swallows the key, so it never reaches the default OK button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int BankDialog::selectedBank() const
{
    const QList<QListWidgetItem*> selected = m_banks->selectedItems();
    // Row 0 is bank 1. A result of 0 means no bank is selected, and addChannels and removeMembers
    // then do nothing.
    return selected.isEmpty() ? 0 : m_banks->row(selected.first()) + 1;
}

void BankDialog::showSelectedBank()
{
    const int bank = selectedBank();
    fillChannels(*m_members, BankMembers(m_work, bank));
    fillChannels(*m_others, BankCandidates(m_data, m_work, bank));
}

void BankDialog::fillChannels(QListWidget& list, const QList<int>& channels) const
{
    const QString empty = m_texts.LanguageText(TextId::Dialog::EmptyChannel);
    // clear deletes the old entries, so any item pointer taken before a refill is not valid after
    // it.
    list.clear();
    for (int chNum : channels) {
        auto* entry = new QListWidgetItem(
            QStringLiteral("Channel ") + ChannelLabel(chNum) + QStringLiteral(", ") + ChannelSummary(m_data, chNum, empty), &list);
        entry->setData(kChannelRole, chNum);
    }
}

void BankDialog::addChannels(const QList<int>& chNums)
{
    const int bank = selectedBank();
    if (bank == 0 || chNums.isEmpty())
        return;
    QList<int> added;
    for (int chNum : chNums) {
        // A full bank takes no more; the channels left over stay where they are.
        if (BankMembers(m_work, bank).size() >= kBankSlots)
            break;
        AddToBank(m_work, chNum, bank);
        // Only channels BankHolds confirms afterwards count as added, so a channel AddToBank did
        // not take is neither reported nor selected as moved.
        if (BankHolds(m_work, chNum, bank))
            added.append(chNum);
    }
    showMoved(*m_others, *m_members, added);
}

void BankDialog::removeMembers(const QList<int>& chNums)
{
    const int bank = selectedBank();
    if (bank == 0 || chNums.isEmpty())
        return;
    for (int chNum : chNums)
        SetBankMember(m_work, chNum, bank, false);
    showMoved(*m_members, *m_others, chNums);
}

void BankDialog::showMoved(QListWidget& from, QListWidget& to, const QList<int>& moved)
{
    if (moved.isEmpty())
        return;
    // Taken before showSelectedBank refills the lists: the row the first moved entry had in the
    // list it left.
    const int leftRow = RowOfChannel(from, moved.first());
    showSelectedBank();
    // The next entry of the list they left becomes current but not selected: Enter moves it next,
    // a second press of an arrow moves nothing unasked.
    if (from.count() > 0) {
        // The list is now shorter. Moving rows 3 and 4 of five leaves rows 0 to 2, so row 2
        // becomes current, and a -1 for a channel not found becomes 0.
        const int row = std::clamp(leftRow, 0, from.count() - 1);
        from.selectionModel()->setCurrentIndex(from.model()->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    QListWidgetItem* first = nullptr;
    for (int chNum : moved) {
        if (QListWidgetItem* entry = to.item(RowOfChannel(to, chNum))) {
            entry->setSelected(true);
            // The first of `moved` that is found becomes the one to make current and scroll to.
            first = first ? first : entry;
        }
    }
    if (first) {
        // NoUpdate moves the current index to the first moved entry and keeps the whole moved
        // group selected.
        to.selectionModel()->setCurrentIndex(to.indexFromItem(first), QItemSelectionModel::NoUpdate);
        to.scrollToItem(first);
    }
}

} // namespace zw7j
