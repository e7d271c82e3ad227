#include "dialogs/BankDialog.h"

#include "core/BankLists.h"
#include "core/BankOps.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/Mnemonics.h"
#include "ui/Twips.h"
#include "values/ChannelLabel.h"
#include "values/ChoiceLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zw7j {

namespace {

constexpr int kChannelRole = Qt::UserRole;
constexpr int kListHeightTwips = 5910;
constexpr int kBankListWidthTwips = 2295;
constexpr int kChannelListWidthTwips = 2655;
constexpr int kClientWidthTwips = 9075;
constexpr int kClientHeightTwips = 7005;

QListWidget* ChannelList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wide enough for "Channel 200" in any font, with room for the scroll bar.
    list->setMinimumWidth(std::max(TwipsToPixels(kChannelListWidthTwips),
        list->fontMetrics().horizontalAdvance(QStringLiteral("Channel 200")) * 2));
    list->setMinimumHeight(TwipsToPixels(kListHeightTwips));
    return list;
}

void FillChannels(QListWidget& list, const QList<int>& channels)
{
    list.clear();
    for (int chNum : channels) {
        auto* entry = new QListWidgetItem(QStringLiteral("Channel ") + ChannelLabel(chNum), &list);
        entry->setData(kChannelRole, chNum);
    }
}

// The channel of the selected entry, or 0 when none is selected.
int SelectedChannel(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(kChannelRole).toInt();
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

// A list's label: it also names the list, which a screen reader does not read through the label.
QLabel* ListLabel(const QString& text, QWidget* list, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(list);
    list->setAccessibleName(text.chopped(text.endsWith(QLatin1Char(':')) ? 1 : 0));
    return label;
}

} // namespace

BankDialog::BankDialog(const DataCopy& data, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_data(data)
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
    CopyBanksForEditing(data.header.Banks, m_work);

    QPushButton* add = ArrowButton("addButton", QStringLiteral("<<"), TextId::ToolTip::AddToBank, this);
    QPushButton* remove = ArrowButton("removeButton", QStringLiteral(">>"), TextId::ToolTip::RemoveFromBank, this);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(add);
    moves->addWidget(remove);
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
    connect(add, &QPushButton::clicked, this, &BankDialog::addSelectedChannel);
    connect(remove, &QPushButton::clicked, this, &BankDialog::removeSelectedMember);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int BankDialog::selectedBank() const
{
    const QList<QListWidgetItem*> selected = m_banks->selectedItems();
    return selected.isEmpty() ? 0 : m_banks->row(selected.first()) + 1;
}

void BankDialog::showSelectedBank()
{
    const int bank = selectedBank();
    FillChannels(*m_members, BankMembers(m_work, bank));
    FillChannels(*m_others, BankCandidates(m_data, m_work, bank));
}

void BankDialog::addSelectedChannel()
{
    const int bank = selectedBank();
    const int chNum = SelectedChannel(*m_others);
    if (bank == 0 || chNum == 0 || m_members->count() >= kBankSlots)
        return;
    AddToBank(m_work, chNum, bank);
    showSelectedBank();
}

void BankDialog::removeSelectedMember()
{
    const int bank = selectedBank();
    const int chNum = SelectedChannel(*m_members);
    if (bank == 0 || chNum == 0)
        return;
    SetBankMember(m_work, chNum, bank, false);
    showSelectedBank();
}

} // namespace zw7j
