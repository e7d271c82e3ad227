#include "dialogs/ChangeSelectedChannelsDialog.h"

#include "dialogs/EnterMovesFocus.h"
#include "dialogs/KeyFilteredEdit.h"
#include "interchange/ManyChannelChangeNotes.h"
#include "interchange/ChannelColumns.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/FitToScreen.h"
#include "ui/Mnemonics.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/Frequency.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zw7j {

namespace {

// The typed fields take what the grid's editors take: a frequency or shift, a name of the
// radio's characters (NameCharsOf: a letter it lacks spelt plain).
QChar FrequencyChar(QChar typed)
{
    return IsFrequencyChar(typed) ? typed : QChar();
}

// Two columns: the frequency and tone fields (up to the encode DCS code), then the others with
// the bank boxes below them.
constexpr int kFieldsInFirstColumn = 8;

// A box holds one control: less room around it than a frame of several.
constexpr QMargins kBoxMargins(8, 2, 8, 6);

// Each column is wide enough that the lines above and below the fields read in one or two lines.
constexpr int kColumnWidthChars = 40;

QString HeaderText(const LanguageTexts& texts, int fieldId)
{
    return texts.LanguageText(kGridColumns[fieldId].headerTextId);
}

// The position the field stores for entry `entry` of its editor's list: the step editor leaves
// out 6.25 KHz, the field keeps the full list's positions.
int StoredPosition(int fieldId, const QStringList& choices, int entry)
{
    return fieldId == FieldStep ? ListIndexOfText(StepList(), choices.value(entry)) : entry;
}

QString FieldObjectName(int fieldId, const char* kind)
{
    return ManyChannelFieldName(fieldId) + QLatin1String(kind);
}

} // namespace

ChangeSelectedChannelsDialog::ChangeSelectedChannelsDialog(const LanguageTexts& texts, int channelCount, QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
    , m_enterMoves(new EnterMovesFocus(this))
{
    setObjectName(QStringLiteral("ChangeSelectedChannelsDialog"));
    SetTextId(*this, TextId::Dialog::ChangeChannelsCaption);

    auto* intro = new QLabel(texts.LanguageText(TextId::Dialog::ChangeChannelsIntro).arg(channelCount), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setWordWrap(true);

    QStringList captions;
    for (const ManyChannelField& field : kManyChannelFields)
        captions.append(HeaderText(texts, field.fieldId));
    captions.append(texts.LanguageText(TextId::Dialog::AddToBankLabel));
    captions.append(texts.LanguageText(TextId::Dialog::RemoveFromBankLabel));
    // The buttons' captions keep their own shortcut letters, if the language gives them any.
    const QStringList marked = WithMnemonics(captions, {texts.LanguageText(TextId::Ok), texts.LanguageText(TextId::Cancel)});

    // Boxes are made in the order Tab moves through them: down the first column, down the
    // second, the two bank boxes, then OK and Cancel.
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(kManyChannelFields.size()); ++i) {
        QGroupBox* box = fieldBox(kManyChannelFields[i].fieldId, marked[i]);
        const bool first = i < kFieldsInFirstColumn;
        grid->addWidget(box, first ? i : i - kFieldsInFirstColumn, first ? 0 : 1);
    }
    const int firstBank = static_cast<int>(kManyChannelFields.size());
    const int bankRow = firstBank - kFieldsInFirstColumn;
    grid->addWidget(bankBox(TextId::Dialog::AddToBankLabel, true, marked[firstBank]), bankRow, 1);
    grid->addWidget(bankBox(TextId::Dialog::RemoveFromBankLabel, false, marked[firstBank + 1]), bankRow + 1, 1);
    for (int column = 0; column < 2; ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, fontMetrics().averageCharWidth() * kColumnWidthChars);
    }

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problemLabel"));
    m_problem->setWordWrap(true);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_problem, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    // The fields scroll where the screen is too small for them (a large scale factor); the
    // buttons stay in sight.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    QScrollArea* area = ScrollingWhenTooLarge(*fields, *this);
    outer->addWidget(area, 1);
    outer->addLayout(buttons);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);
    // The fields whole where the screen has room for them: a window's first size would otherwise
    // be at most two thirds of the screen, and the wrapped line above them could squeeze them.
    // Sizes are asked after the style has polished every control, as they will be shown.
    ensurePolished();
    area->setMinimumSize(area->sizeHint());
    resize(sizeHint());

    QWidget* previous = nullptr;
    const auto chain = [&](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const FieldControl& field : m_fields) {
        chain(field.box);
        chain(field.choice ? static_cast<QWidget*>(field.choice) : field.text);
    }
    for (const BankControl& bank : m_banks) {
        chain(bank.box);
        chain(bank.bank);
    }
    chain(m_ok);
    chain(cancel);
    // The dialog opens on its first field, not on the first button of the focus chain.
    m_fields.front().box->setFocus();
    updateOk();
}

QGroupBox* ChangeSelectedChannelsDialog::fieldBox(int fieldId, const QString& caption)
{
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(FieldObjectName(fieldId, "Box"));
    box->setCheckable(true);
    box->setChecked(false);
    m_enterMoves->watch(*box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kBoxMargins);
    FieldControl control{fieldId, box, nullptr, nullptr};
    QWidget* value = nullptr;
    const QStringList choices = ManyChannelFieldChoices(fieldId, m_texts);
    if (choices.isEmpty()) {
        control.text = fieldId == FieldName ? new KeyFilteredEdit(kRadioNameLength, NameCharsOf, box)
                                         : new KeyFilteredEdit(kTypedFrequencyLength, FrequencyChar, box);
        connect(control.text, &QLineEdit::textChanged, this, &ChangeSelectedChannelsDialog::updateOk);
        value = control.text;
    } else {
        control.choice = new DropDownList(box);
        control.choice->addItems(choices);
        m_enterMoves->watch(*control.choice);
        value = control.choice;
    }
    // A screen reader names the control by its field, and a list also through the box's title.
    value->setObjectName(FieldObjectName(fieldId, choices.isEmpty() ? "Edit" : "Choice"));
    SetAccessibleNameId(*value, kGridColumns[fieldId].headerTextId);
    row->addWidget(value);
    connect(box, &QGroupBox::toggled, this, &ChangeSelectedChannelsDialog::updateOk);
    m_fields.push_back(control);
    return box;
}

QGroupBox* ChangeSelectedChannelsDialog::bankBox(int textId, bool member, const QString& caption)
{
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(member ? QStringLiteral("addToBankBox") : QStringLiteral("removeFromBankBox"));
    box->setCheckable(true);
    box->setChecked(false);
    m_enterMoves->watch(*box);
    auto* bank = new DropDownList(box);
    bank->setObjectName(member ? QStringLiteral("addToBankChoice") : QStringLiteral("removeFromBankChoice"));
    bank->addItems(BankList());
    SetAccessibleNameId(*bank, textId);
    m_enterMoves->watch(*bank);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kBoxMargins);
    row->addWidget(bank);
    connect(box, &QGroupBox::toggled, this, &ChangeSelectedChannelsDialog::updateOk);
    connect(bank, &QComboBox::currentIndexChanged, this, &ChangeSelectedChannelsDialog::updateOk);
    m_banks.push_back({member, box, bank});
    return box;
}

ManyChannelChangeRequest ChangeSelectedChannelsDialog::request() const
{
    ManyChannelChangeRequest request;
    for (const FieldControl& field : m_fields) {
        if (!field.box->isChecked())
            continue;
        if (field.text) {
            request.fields.push_back({field.fieldId, FieldValue::Text(field.text->text())});
        } else {
            const QStringList choices = ManyChannelFieldChoices(field.fieldId, m_texts);
            request.fields.push_back({field.fieldId,
                FieldValue::Index(StoredPosition(field.fieldId, choices, field.choice->currentIndex()))});
        }
    }
    for (const BankControl& bank : m_banks) {
        if (bank.box->isChecked())
            request.banks.push_back({bank.bank->currentIndex() + 1, bank.member});
    }
    return request;
}

QString ChangeSelectedChannelsDialog::whatStopsOk() const
{
    const ManyChannelChangeRequest wanted = request();
    if (wanted.fields.empty() && wanted.banks.empty())
        return m_texts.LanguageText(TextId::Dialog::ChangeChannelsNothingChecked);
    for (const ManyChannelFieldValue& field : wanted.fields) {
        if (ManyChannelFieldTakes(field, m_texts))
            continue;
        const int textId = field.fieldId == FieldName ? TextId::Dialog::ChangeChannelsNotAName
                                                   : TextId::Dialog::ChangeChannelsNeedsNumber;
        return m_texts.LanguageText(textId).arg(HeaderText(m_texts, field.fieldId));
    }
    if (wanted.banks.size() == 2 && wanted.banks[0].bank == wanted.banks[1].bank)
        return m_texts.LanguageText(TextId::Dialog::ChangeChannelsSameBank).arg(wanted.banks[0].bank);
    return QString();
}

void ChangeSelectedChannelsDialog::updateOk()
{
    const QString problem = whatStopsOk();
    m_problem->setText(problem);
    m_ok->setEnabled(problem.isEmpty());
}

} // namespace zw7j
