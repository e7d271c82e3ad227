#include "dialogs/FunctionSettingsDialog.h"

#include "core/OptionStoring.h"
#include "core/Prompter.h"
#include "dialogs/EnterMovesFocus.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "dialogs/KeyFilteredEdit.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/Mnemonics.h"
#include "ui/FitToScreen.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <array>

namespace zw7j {

namespace {

const QString kSameToneMessage = QStringLiteral("Cannot be the same, the operation is incorrect!");

#define ZW7J_FIELD(f) [](OptionSettings& o) -> int16_t& { return o.f; }
using Choice = FunctionSettingsDialog::ChoiceField;
using Check = FunctionSettingsDialog::CheckField;

// clang-format off
const std::array<Choice, 7> kMiddleColumn{{
    {"autoPowerOffChoice", "Auto Power Off", ZW7J_FIELD(AutoPowerOff), AutoPowerOffList},
    {"rxSaveChoice", "RX Save", ZW7J_FIELD(RxSave), RxSaveList},
    {"busyLockOutChoice", "Busy Channel Lock-Out", ZW7J_FIELD(BusyLockOut), OffOnList},
    {"beepChoice", "Beep", ZW7J_FIELD(Beep), BeepList},
    {"bellChoice", "Bell", ZW7J_FIELD(Bell), BellList},
    {"keyLockChoice", "Key Lock", ZW7J_FIELD(KeyLock), KeyLockList},
    {"lampChoice", "Lamp", ZW7J_FIELD(Lamp), LampList},
}};
// The VFO scan list closes this column; its entries depend on the channel table.
const std::array<Choice, 6> kRightColumn{{
    {"rfSqlChoice", "RF SQL", ZW7J_FIELD(RfSql), RfSqlList},
    {"monitorTcallChoice", "Monitor/Tcall", ZW7J_FIELD(MonitorTcall), MonitorTcallList},
    {"scanResumeChoice", "Scan Resume", ZW7J_FIELD(ScanResume), ScanResumeList},
    {"wfmChoice", "WFM", ZW7J_FIELD(Wfm), OffOnList},
    {"totChoice", "TOT", ZW7J_FIELD(Tot), TotList},
    {"sqlLevelChoice", "SQL Level", ZW7J_FIELD(SqlLevel), SqlLevelList},
}};
const std::array<Check, 9> kLeftChecks{{
    {"CheckEdgeBeep", "Band Edge Beep", ZW7J_FIELD(EdgeBeep)},
    {"CheckTxLed", "Tx Led", ZW7J_FIELD(TxLed)},
    {"CheckBusyLed", "Busy Led", ZW7J_FIELD(BusyLed)},
    {"CheckPriorityRevert", "Priority Revert ", ZW7J_FIELD(PriorityRevert)},
    {"CheckScanLamp", "Scan Lamp", ZW7J_FIELD(ScanLamp)},
    {"CheckTxSave", "Tx Save", ZW7J_FIELD(TxSave)},
    {"CheckVfoSplit", "VFO Split", ZW7J_FIELD(VfoSplit)},
    {"CheckVox", "VOX", ZW7J_FIELD(Vox)},
    {"CheckWeatherAlert", "Weather Alert ", ZW7J_FIELD(WeatherAlert)},
}};
const std::array<Choice, 2> kZonarChoices{{
    {"zonarModeChoice", "Mode", ZW7J_FIELD(ZonarMode), ZonarModeList},
    {"zonarIntervalChoice", "Interval", ZW7J_FIELD(ZonarInterval), ZonarIntervalList},
}};
const Check kCwIdOn{"CheckCwIdOn", "CW ID", ZW7J_FIELD(CwIdOn)};
const Check kPasswordOn{"CheckPasswordOn", "Enable", ZW7J_FIELD(PasswordOn)};
const Check kAnswerBack{"CheckPagerAnswerBack", "Answer Back", ZW7J_FIELD(PagerAnswerBack)};
// Each row of the pager frame: its label and the two tones that must differ.
struct PagerRow {
    const char* label;
    std::array<Choice, 2> tones;
};
const std::array<PagerRow, 2> kPagerRows{{
    {"Receive", {{{"pagerRxTone1Choice", nullptr, ZW7J_FIELD(PagerRxTone1), PagerToneList},
                  {"pagerRxTone2Choice", nullptr, ZW7J_FIELD(PagerRxTone2), PagerToneList}}}},
    {"Transmit", {{{"pagerTxTone1Choice", nullptr, ZW7J_FIELD(PagerTxTone1), PagerToneList},
                   {"pagerTxTone2Choice", nullptr, ZW7J_FIELD(PagerTxTone2), PagerToneList}}}},
}};
// The keys the frame shows in full; P3 and P4 appear only by their channel lists.
struct KeyRow {
    Choice mode;
    Choice menu;
};
const std::array<KeyRow, 2> kKeyRows{{
    {{"p1ModeChoice", "P1 Mode", ZW7J_FIELD(P1Mode), KeyModeList}, {"p1MenuChoice", "P1 Menu", ZW7J_FIELD(P1Menu), KeyFunctionList}},
    {{"p2ModeChoice", "P2 Mode", ZW7J_FIELD(P2Mode), KeyModeList}, {"p2MenuChoice", "P2 Menu", ZW7J_FIELD(P2Menu), KeyFunctionList}},
}};
const std::array<Choice, kPKeyCount> kKeyChannels{{
    {"p1ChannelChoice", nullptr, ZW7J_FIELD(PChannel[0]), KeyChannelList},
    {"p2ChannelChoice", nullptr, ZW7J_FIELD(PChannel[1]), KeyChannelList},
    {"p3ChannelChoice", nullptr, ZW7J_FIELD(PChannel[2]), KeyChannelList},
    {"p4ChannelChoice", nullptr, ZW7J_FIELD(PChannel[3]), KeyChannelList},
}};
const std::array<FunctionSettingsDialog::FieldOf, kPKeyCount> kKeyModes{
    ZW7J_FIELD(P1Mode), ZW7J_FIELD(P2Mode), ZW7J_FIELD(P3Mode), ZW7J_FIELD(P4Mode)};
// clang-format on
#undef ZW7J_FIELD

// A stored position outside the list shows the first entry; the field keeps its value.
int ShownIndex(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

// The label names its control to a screen reader, which reads a drop-down list by its value
// and finds its name through the label.
QLabel* FixedLabel(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

// A label with its list below it, a little apart from the pair above.
void AddLabelled(QVBoxLayout& column, const char* label, QWidget* list)
{
    if (column.count() > 0)
        column.addSpacing(6);
    column.addWidget(FixedLabel(label, list, column.parentWidget()));
    column.addWidget(list);
}

} // namespace

FunctionSettingsDialog::FunctionSettingsDialog(const DataCopy& data, const LanguageTexts& texts, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_stored(data.header.Options)
    , m_texts(texts)
    , m_prompter(prompter)
    , m_vfoScanOffered(VfoScanOffered(data))
    , m_enterMoves(new EnterMovesFocus(this))
{
    setObjectName(QStringLiteral("FunctionSettingsDialog"));
    SetTextId(*this, TextId::Dialog::FunctionSettingsCaption);

    auto* left = new QVBoxLayout;
    for (const Check& check : kLeftChecks)
        left->addWidget(addCheck(check));
    left->addWidget(zonarFrame());
    left->addWidget(passwordFrame());
    left->addStretch(1);

    // Controls are made in the order Tab and Enter move through them.
    QWidget* middle = labelledColumn(kMiddleColumn.data(), kMiddleColumn.data() + kMiddleColumn.size());
    QWidget* right = labelledColumn(kRightColumn.data(), kRightColumn.data() + kRightColumn.size());
    auto* rightLayout = static_cast<QVBoxLayout*>(right->layout());
    m_vfoScan = new DropDownList(right);
    m_vfoScan->setObjectName(QStringLiteral("vfoScanChoice"));
    m_vfoScan->addItems(m_vfoScanOffered);
    m_enterMoves->watch(*m_vfoScan);
    connect(m_vfoScan, &QComboBox::activated, this, &FunctionSettingsDialog::storeVfoScan);
    AddLabelled(*rightLayout, "VFO Scan", m_vfoScan);
    rightLayout->addSpacing(12);
    auto* dtmf = new QPushButton(QStringLiteral("DTMF"), right);
    dtmf->setObjectName(QStringLiteral("dtmfButton"));
    connect(dtmf, &QPushButton::clicked, this, &FunctionSettingsDialog::editDtmfMemories);
    rightLayout->addWidget(dtmf);

    // The frames below and right of the columns come after them, then OK and Cancel.
    QGroupBox* pager = pagerFrame();
    QGroupBox* keys = keyFrame();
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &FunctionSettingsDialog::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, &FunctionSettingsDialog::LoadControls);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The fields scroll where the screen is too small for them (a large scale factor); the
    // buttons stay in sight.
    auto* fields = new QWidget;
    auto* layout = new QGridLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 0, 0, 2, 1);
    layout->addWidget(middle, 0, 1, Qt::AlignTop);
    layout->addWidget(right, 0, 2, Qt::AlignTop);
    layout->addWidget(pager, 1, 1, 1, 2);
    layout->addWidget(keys, 0, 3, 2, 1);
    layout->setRowStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ScrollingWhenTooLarge(*fields, *this), 1);
    outer->addLayout(buttons);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);
    MarkLabelMnemonics(*this);

    LoadControls();
    m_loaded = true;
}

QComboBox* FunctionSettingsDialog::addChoice(const ChoiceField& choice)
{
    auto* combo = new DropDownList(this);
    combo->setObjectName(QLatin1String(choice.control));
    combo->addItems(choice.entries());
    m_enterMoves->watch(*combo);
    m_choices.append({combo, choice.field});
    const BoundChoice bound = m_choices.last();
    connect(combo, &QComboBox::activated, this, [this, bound](int position) { storeChoice(bound, position); });
    return combo;
}

QCheckBox* FunctionSettingsDialog::addCheck(const CheckField& check)
{
    auto* box = new QCheckBox(QString::fromLatin1(check.caption), this);
    box->setObjectName(QLatin1String(check.control));
    m_enterMoves->watch(*box);
    m_checks.append({box, check.field});
    const FieldOf field = check.field;
    connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
        if (m_loaded)
            field(m_work) = on ? 1 : 0;
    });
    return box;
}

// Each list below its label.
QWidget* FunctionSettingsDialog::labelledColumn(const ChoiceField* first, const ChoiceField* last)
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const ChoiceField* choice = first; choice != last; ++choice)
        AddLabelled(*layout, choice->label, addChoice(*choice));
    return column;
}

QGroupBox* FunctionSettingsDialog::zonarFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("ZONAR"), this);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const Choice& choice : kZonarChoices) {
        QComboBox* list = addChoice(choice);
        grid->addWidget(FixedLabel(choice.label, list, frame), row, 0);
        grid->addWidget(list, row++, 1);
    }
    grid->addWidget(addCheck(kCwIdOn), row++, 0, 1, 2);
    m_cwId = new KeyFilteredEdit(kCwIdWidth, CwIdChar, frame);
    m_cwId->setObjectName(QStringLiteral("cwIdEdit"));
    grid->addWidget(FixedLabel("CW ID", m_cwId, frame), row, 0);
    grid->addWidget(m_cwId, row, 1);
    return frame;
}

QGroupBox* FunctionSettingsDialog::passwordFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Password"), this);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(addCheck(kPasswordOn));
    m_password = new KeyFilteredEdit(kPasswordWidth, PasswordChar, frame);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    SetAccessibleNameId(*m_password, TextId::AccessibleName::Password);
    connect(m_password, &KeyFilteredEdit::focusLost, this,
        [this] { m_password->setText(TrimFixedText(m_password->text())); });
    row->addWidget(m_password, 1);
    return frame;
}

QGroupBox* FunctionSettingsDialog::pagerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Pager"), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(addCheck(kAnswerBack), 0, 0, 1, 3);
    int row = 1;
    for (const PagerRow& pager : kPagerRows) {
        // The row's label names its first tone; the second is told apart by its description.
        QComboBox* first = addChoice(pager.tones[0]);
        QComboBox* second = addChoice(pager.tones[1]);
        second->setAccessibleDescription(
            m_texts.LanguageText(TextId::AccessibleDescription::PagerSecondTone).arg(QLatin1String(pager.label)));
        grid->addWidget(FixedLabel(pager.label, first, frame), row, 0);
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row++, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return frame;
}

QGroupBox* FunctionSettingsDialog::keyFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Programmable Key Assignments"), this);
    auto* grid = new QGridLayout(frame);
    auto addChannelList = [&](int key, int row) {
        QComboBox* list = addChoice(kKeyChannels[key]);
        list->setToolTip(m_texts.LanguageText(TextId::ToolTip::KeyChannel).arg(QStringLiteral("P%1").arg(key + 1)));
        // Showing or hiding a channel list never moves the other controls.
        QSizePolicy policy = list->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        list->setSizePolicy(policy);
        grid->addWidget(list, row, 2);
        m_keyChannels.append(list);
    };
    int row = 0;
    for (int key = 0; key < static_cast<int>(kKeyRows.size()); ++key) {
        const KeyRow& keyRow = kKeyRows[key];
        QComboBox* mode = addChoice(keyRow.mode);
        grid->addWidget(FixedLabel(keyRow.mode.label, mode, frame), row, 0);
        grid->addWidget(mode, row, 1);
        addChannelList(key, row++);
        QComboBox* menu = addChoice(keyRow.menu);
        grid->addWidget(FixedLabel(keyRow.menu.label, menu, frame), row, 0);
        grid->addWidget(menu, row++, 1);
    }
    // P3 and P4 have no mode or function list here; their channel lists show when the stored
    // mode gives them a channel.
    for (int key = static_cast<int>(kKeyRows.size()); key < kPKeyCount; ++key)
        addChannelList(key, row++);
    grid->setRowStretch(row, 1);
    return frame;
}

void FunctionSettingsDialog::LoadControls()
{
    m_work = m_stored;
    for (const BoundChoice& choice : std::as_const(m_choices))
        choice.combo->setCurrentIndex(ShownIndex(choice.field(m_work), choice.combo->count()));
    for (const BoundCheck& check : std::as_const(m_checks))
        check.box->setChecked(check.field(m_work) != 0);
    m_vfoScan->setCurrentIndex(VfoScanShownIndex(m_vfoScanOffered, m_work.VfoScan));
    m_password->setText(TrimFixedText(m_work.Password));
    m_cwId->setText(TrimFixedText(m_work.CwId));
    ShowKeyChannels();
}

void FunctionSettingsDialog::ShowKeyChannels()
{
    for (int key = 0; key < kPKeyCount; ++key)
        m_keyChannels[key]->setVisible(kKeyModes[key](m_work) == kKeyModeChannel);
}

void FunctionSettingsDialog::storeChoice(const BoundChoice& choice, int position)
{
    if (!m_loaded)
        return;
    int16_t& field = choice.field(m_work);
    if (PagerToneClashes(m_work, field, position)) {
        m_prompter.message(kSameToneMessage);
        choice.combo->setCurrentIndex(ShownIndex(field, choice.combo->count()));
        return;
    }
    field = static_cast<int16_t>(position);
    ShowKeyChannels();
}

void FunctionSettingsDialog::storeVfoScan(int position)
{
    if (m_loaded)
        m_work.VfoScan = VfoScanValue(m_vfoScan->itemText(position));
}

void FunctionSettingsDialog::storeAndClose()
{
    StoreOptionTexts(m_work, m_password->text(), m_cwId->text());
    accept();
}

void FunctionSettingsDialog::editDtmfMemories()
{
    DtmfMemoryDialog dtmf(m_work, m_texts, this);
    dtmf.exec();
}

} // namespace zw7j
