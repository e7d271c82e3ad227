/*
 * Builds the sort dialog: a line saying whether the selected channels or all of them are sorted,
 * one radio button per entry of kSortChoices, then OK and Cancel. The table's order sets both the
 * buttons' order and the default, since the first button is checked and focused. After the dialog
 * is accepted, sortKey reads the checked button back into its key.
 */
#include "dialogs/SortChannelsDialog.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zw7j {

namespace {

// One sort choice: the key returned, the button's object name and its caption's text id.
struct SortChoice {
    ChannelSortKey key;
    const char* name;
    int textId;
};
constexpr std::array<SortChoice, 3> kSortChoices{{
    {ChannelSortKey::Frequency, "sortByFrequency", TextId::Dialog::SortByFrequency},
    {ChannelSortKey::Name, "sortByName", TextId::Dialog::SortByName},
    {ChannelSortKey::Number, "sortByNumber", TextId::Dialog::SortByNumber},
}};

} // namespace

SortChannelsDialog::SortChannelsDialog(const LanguageTexts& texts, int selectedCount, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SortChannelsDialog"));
    // Named as the menu entry that opens it.
    SetTextId(*this, TextId::Menu::EditSort);
    auto* layout = new QVBoxLayout(this);
    // A count of 0 or 1 gives the all-channels text; 5 gives the selected text with its argument
    // set to 5.
    const QString what = selectedCount > 1 ? texts.LanguageText(TextId::Dialog::SortSelected).arg(selectedCount)
                                           : texts.LanguageText(TextId::Dialog::SortAll);
    auto* scope = new QLabel(what, this);
    scope->setObjectName(QStringLiteral("sortScope"));
    scope->setWordWrap(true);
    layout->addWidget(scope);

    // "Sort by" is a line of the frame rather than its title: a screen reader says a frame's
    // title again with every choice the arrows move to, and reads a line once, with the dialog.
    auto* keys = new QGroupBox(this);
    keys->setObjectName(QStringLiteral("sortKeyGroup"));
    auto* keyLayout = new QVBoxLayout(keys);
    auto* keysCaption = new QLabel(keys);
    SetTextId(*keysCaption, TextId::Dialog::SortBy);
    keyLayout->addWidget(keysCaption);
    // m_keys and kSortChoices both have three entries, so index i ties each button to its key.
    for (size_t i = 0; i < kSortChoices.size(); ++i) {
        m_keys[i] = new QRadioButton(keys);
        m_keys[i]->setObjectName(QLatin1String(kSortChoices[i].name));
        SetTextId(*m_keys[i], kSortChoices[i].textId);
        keyLayout->addWidget(m_keys[i]);
    }
    m_keys[0]->setChecked(true);
    layout->addWidget(keys);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    SetOkCancelCaptions(*this, texts);
    // Comes after every SetTextId above, so each captioned widget already has its text id.
    ApplyLanguageTexts(*this, texts);
    m_keys[0]->setFocus();
}

ChannelSortKey SortChannelsDialog::sortKey() const
{
    for (size_t i = 0; i < kSortChoices.size(); ++i) {
        if (m_keys[i]->isChecked())
            return kSortChoices[i].key;
    }
    // Reached only if no button is checked; the constructor checks the first, so this matches that
    // default.
    return ChannelSortKey::Frequency;
}

} // namespace zw7j
