/*
 * Edits the radio's function settings on a working copy. Each drop-down list and check box is
 * bound to one int16_t field of m_work through an accessor lambda, and changes the user makes go
 * straight into m_work. The controls are built from tables that pair a control name, a label, the
 * field's stored name and its accessor, so the same tables also give FieldLabel and focusField the
 * on-screen name and the control for a stored field name. LoadControls copies m_stored into m_work
 * and sets every control from it, both at construction and on Cancel; OK stores the password and
 * CW ID texts and accepts. The DTMF dialog also works on m_work.
 */
#include "dialogs/FunctionSettingsDialog.h"

#include "core/OptionStoring.h"
#include "core/Prompter.h"
#include "dialogs/EnterMovesFocus.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "dialogs/KeyFilteredEdit.h"
#include "interchange/ChannelSummary.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/ScreenReaderNotice.h"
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

// Shown by storeChoice when a pager tone would clash with its partner.
const QString kSameToneMessage = QStringLiteral("Cannot be the same, the operation is incorrect!");

// Expands to a lambda that returns a reference to one field of the settings, so a table entry can
// both read and write that field.
#define ZW7J_ACCESS(f) [](OptionSettings& o) -> int16_t& { return o.f; }
// A field by its stored name, as the check and the data set's text name it, and its place.
#define ZW7J_FIELD(f) #f, ZW7J_ACCESS(f)
// Example: ZW7J_KEY_CHANNEL(2) gives the stored name "P2Channel" and an accessor to PChannel[1],
// since keys count from 1 and the array from 0.
#define ZW7J_KEY_CHANNEL(key) "P" #key "Channel", ZW7J_ACCESS(PChannel[key - 1])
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
// Each entry gives the control name, the caption, then ZW7J_FIELD's stored name and accessor;
// FieldLabel trims the trailing spaces two of these captions carry.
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
// Shown inside the ZONAR frame, where FieldLabel puts the frame's title before their short labels.
const std::array<Choice, 2> kZonarChoices{{
    {"zonarModeChoice", "Mode", ZW7J_FIELD(ZonarMode), ZonarModeList},
    {"zonarIntervalChoice", "Interval", ZW7J_FIELD(ZonarInterval), ZonarIntervalList},
}};
const Check kCwIdOn{"CheckCwIdOn", "CW ID", ZW7J_FIELD(CwIdOn)};
const Check kPasswordOn{"CheckPasswordOn", "Enable", ZW7J_FIELD(PasswordOn)};
const Check kAnswerBack{"CheckPagerAnswerBack", "Answer Back", ZW7J_FIELD(PagerAnswerBack)};
// Each row of the pager frame: its label and the two tones that must differ.
struct PagerRow {
    // Also the text FieldLabel puts into "Pager %1 tone %2".
    const char* label;
    // These have no label of their own: the row's label names the first, an accessible description
    // the second.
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
// One channel list per key; keyFrame replaces their entries with the channel summaries.
const std::array<Choice, kPKeyCount> kKeyChannels{{
    {"p1ChannelChoice", nullptr, ZW7J_KEY_CHANNEL(1), KeyChannelList},
    {"p2ChannelChoice", nullptr, ZW7J_KEY_CHANNEL(2), KeyChannelList},
    {"p3ChannelChoice", nullptr, ZW7J_KEY_CHANNEL(3), KeyChannelList},
    {"p4ChannelChoice", nullptr, ZW7J_KEY_CHANNEL(4), KeyChannelList},
}};
// Mode accessors for every key, P3 and P4 included, so ShowKeyChannels can decide each channel
// list's visibility even though only P1 and P2 have mode lists.
const std::array<FunctionSettingsDialog::FieldOf, kPKeyCount> kKeyModes{
    ZW7J_ACCESS(P1Mode), ZW7J_ACCESS(P2Mode), ZW7J_ACCESS(P3Mode), ZW7J_ACCESS(P4Mode)};
// clang-format on
#undef ZW7J_KEY_CHANNEL
#undef ZW7J_FIELD
#undef ZW7J_ACCESS

// The fields whose controls are made one by one rather than from the tables above, and the DTMF
// fields, which the DTMF button opens.
struct OwnControl {
    const char* stored;
    const char* control;
    const char* label;
};
// The four DTMF fields all map to the one button, so a finding on any of them focuses that button
// and is labelled "DTMF".
constexpr std::array<OwnControl, 7> kOwnControls{{
    {"VfoScan", "vfoScanChoice", "VFO Scan"},
    {"CwId", "cwIdEdit", "CW ID"},
    {"Password", "passwordEdit", "Password"},
    {"DtmfMode", "dtmfButton", "DTMF"},
    {"DtmfDelay", "dtmfButton", "DTMF"},
    {"DtmfSpeed", "dtmfButton", "DTMF"},
    {"DtmfMemories", "dtmfButton", "DTMF"},
}};

// A stored position outside the list shows the first entry; the field keeps its value.
int ShownIndex(int value, int count)
{
    // Example: value 7 with 5 entries shows entry 0, while value 3 shows entry 3.
    return value >= 0 && value < count ? value : 0;
}

// The label names its control to a screen reader, which reads a drop-down list by its value
// and finds its name through the label.
QLabel* FixedLabel(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    NameByLabel(*label, *buddy);
    return label;
}

template <class Field, std::size_t N>
const Field* Named(const std::array<Field, N>& fields, const QString& stored)
{
    // Linear search by stored name; the first match wins, and nullptr means the table has no such
    // field.
    for (const Field& field : fields) {
        if (stored == QLatin1String(field.stored))
            return &field;
    }
    return nullptr;
}

// The key channel list's entries ("12", "L3") followed by what each channel is, so that the user
// picks a channel by its name and frequency.
QStringList KeyChannelEntries(const DataCopy& data, const LanguageTexts& texts)
{
    // The empty-channel text is fetched once and handed to every ChannelSummary call.
    const QString empty = texts.LanguageText(TextId::Dialog::EmptyChannel);
    QStringList entries;
    for (int index = 0; index < KeyChannelList().size(); ++index) {
        // Entry n stands for channel n + 1: the memory channels, then the scan limits.
        entries.append(KeyChannelList().at(index) + QStringLiteral(", ") + ChannelSummary(data, index + 1, empty));
    }
    return entries;
}

// A label with its list below it, a little apart from the pair above.
void AddLabelled(QVBoxLayout& column, const char* label, QWidget* list)
{
    // No spacing before the first pair, so a column starts level with its neighbours.
    if (column.count() > 0)
        column.addSpacing(6);
    // The label's parent is the widget the column layout belongs to, so the label lives as long as
    // that column.
    column.addWidget(FixedLabel(label, list, column.parentWidget()));
    column.addWidget(list);
}

} // namespace

// Both the VFO scan entries and the key channel entries are worked out here from the data set and
// stay fixed while the dialog is open.
FunctionSettingsDialog::FunctionSettingsDialog(const DataCopy& data, const LanguageTexts& texts, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_stored(data.header.Options)
    , m_texts(texts)
    , m_prompter(prompter)
    , m_vfoScanOffered(VfoScanOffered(data))
    , m_keyChannelEntries(KeyChannelEntries(data, texts))
    , m_enterMoves(new EnterMovesFocus(this))
{
    setObjectName(QStringLiteral("FunctionSettingsDialog"));
    SetTextId(*this, TextId::Dialog::FunctionSettingsCaption);

    // The left column holds the check boxes, then the ZONAR and Password frames, pushed to the top
    // by the stretch.
    auto* left = new QVBoxLayout;
    for (const Check& check : kLeftChecks)
        left->addWidget(addCheck(check));
    left->addWidget(zonarFrame());
    left->addWidget(passwordFrame());
    left->addStretch(1);

    // Controls are made in the order Tab and Enter move through them.
    QWidget* middle = labelledColumn(kMiddleColumn.data(), kMiddleColumn.data() + kMiddleColumn.size());
    QWidget* right = labelledColumn(kRightColumn.data(), kRightColumn.data() + kRightColumn.size());
    // labelledColumn always installs a QVBoxLayout, so the cast holds; the VFO scan list and the
    // DTMF button go below the lists built from the table.
    auto* rightLayout = static_cast<QVBoxLayout*>(right->layout());
    // Made by hand rather than by addChoice, because its value goes through VfoScanValue and
    // VfoScanShownIndex rather than being a plain list position.
    m_vfoScan = new DropDownList(right);
    m_vfoScan->setObjectName(QStringLiteral("vfoScanChoice"));
    m_vfoScan->addItems(m_vfoScanOffered);
    m_enterMoves->watch(*m_vfoScan);
    connect(m_vfoScan, &QComboBox::activated, this, &FunctionSettingsDialog::storeVfoScan);
    AddLabelled(*rightLayout, "VFO Scan", m_vfoScan);
    rightLayout->addSpacing(12);
    // The DTMF fields are reached only through this button, which kOwnControls finds by its object
    // name.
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
    // Cancel puts the stored settings back and stays open; the screen reader is told, as nothing
    // else it reads changes.
    connect(cancel, &QPushButton::clicked, this, [this] {
        // LoadControls copies m_stored into m_work again, so anything the DTMF dialog wrote is
        // dropped as well.
        LoadControls();
        TellScreenReaderAt(*this, m_texts.LanguageText(TextId::ScreenReader::SettingsRestored), false);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The fields scroll where the screen is too small for them (a large scale factor); the
    // buttons stay in sight.
    auto* fields = new QWidget;
    auto* layout = new QGridLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    // The left column spans both rows; middle and right sit in row 0 with the pager frame under
    // them, and the key frame fills column 3 across both rows.
    layout->addLayout(left, 0, 0, 2, 1);
    layout->addWidget(middle, 0, 1, Qt::AlignTop);
    layout->addWidget(right, 0, 2, Qt::AlignTop);
    layout->addWidget(pager, 1, 1, 1, 2);
    layout->addWidget(keys, 0, 3, 2, 1);
    // Row 1 takes the spare height, keeping the top row at its natural size.
    layout->setRowStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    m_scroll = ScrollingWhenTooLarge(*fields, *this);
    outer->addWidget(m_scroll, 1);
    outer->addLayout(buttons);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);
    MarkLabelMnemonics(*this);
    // Filled last, once the hand-made controls exist and carry their object names; a name
    // findChild does not find is stored as nullptr, which focusField treats as nothing to focus.
    for (const OwnControl& own : kOwnControls)
        m_fieldControls.insert(QLatin1String(own.stored), findChild<QWidget*>(QLatin1String(own.control)));

    // The store slots check m_loaded, so nothing they receive before the next line is written to
    // m_work.
    LoadControls();
    m_loaded = true;
    // The buttons were made before the fields' frame, so the dialog would open on OK.
    m_checks.first().box->setFocus();
}

// Each list is registered twice: in m_choices for LoadControls and under its stored name in
// m_fieldControls for focusField.
QComboBox* FunctionSettingsDialog::addChoice(const ChoiceField& choice)
{
    auto* combo = new DropDownList(this);
    combo->setObjectName(QLatin1String(choice.control));
    combo->addItems(choice.entries());
    m_enterMoves->watch(*combo);
    m_choices.append({combo, choice.field});
    m_fieldControls.insert(QLatin1String(choice.stored), combo);
    // The slot captures a copy of the binding, because later appends to m_choices may move its
    // elements.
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
    m_fieldControls.insert(QLatin1String(check.stored), box);
    const FieldOf field = check.field;
    // clicked comes only from the user, not from setChecked in LoadControls; checked stores 1 and
    // unchecked stores 0.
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
    // Half-open range: last is one past the final entry, as given by data() plus size().
    for (const ChoiceField* choice = first; choice != last; ++choice)
        AddLabelled(*layout, choice->label, addChoice(*choice));
    return column;
}

QGroupBox* FunctionSettingsDialog::zonarFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("ZONAR"), this);
    auto* grid = new QGridLayout(frame);
    // Rows are Mode, Interval, the CW ID check box across both columns, then the CW ID text with
    // its label.
    int row = 0;
    for (const Choice& choice : kZonarChoices) {
        QComboBox* list = addChoice(choice);
        grid->addWidget(FixedLabel(choice.label, list, frame), row, 0);
        grid->addWidget(list, row++, 1);
    }
    grid->addWidget(addCheck(kCwIdOn), row++, 0, 1, 2);
    // The CW ID text is not bound to a field; storeAndClose passes it to StoreOptionTexts.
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
    // The password box has no label, so its name for a screen reader comes from
    // SetAccessibleNameId.
    m_password = new KeyFilteredEdit(kPasswordWidth, PasswordChar, frame);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    SetAccessibleNameId(*m_password, TextId::AccessibleName::Password);
    // Leaving the box replaces its text with TrimFixedText of that text, the same trim
    // LoadControls applies to the stored value.
    connect(m_password, &KeyFilteredEdit::focusLost, this,
        [this] { m_password->setText(TrimFixedText(m_password->text())); });
    row->addWidget(m_password, 1);
    return frame;
}

QGroupBox* FunctionSettingsDialog::pagerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Pager"), this);
    auto* grid = new QGridLayout(frame);
    // Answer Back spans all three columns of row 0, and the tone rows start at row 1.
    grid->addWidget(addCheck(kAnswerBack), 0, 0, 1, 3);
    int row = 1;
    for (const PagerRow& pager : kPagerRows) {
        // The row's label names its first tone; the second is told apart by its description.
        QComboBox* first = addChoice(pager.tones[0]);
        QComboBox* second = addChoice(pager.tones[1]);
        // Example: in the Transmit row the second list's description is PagerSecondTone with
        // "Transmit" filled in.
        second->setAccessibleDescription(
            m_texts.LanguageText(TextId::AccessibleDescription::PagerSecondTone).arg(QLatin1String(pager.label)));
        grid->addWidget(FixedLabel(pager.label, first, frame), row, 0);
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row++, 2);
    }
    // The two tone columns share the spare width equally, and the label column keeps its size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return frame;
}

QGroupBox* FunctionSettingsDialog::keyFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Programmable Key Assignments"), this);
    auto* grid = new QGridLayout(frame);
    // Each channel list is made by addChoice for its binding and then refilled: its entries become
    // m_keyChannelEntries, and each item's data the channel number, so index 0 carries 1.
    auto addChannelList = [&](int key, int row) {
        QComboBox* list = addChoice(kKeyChannels[key]);
        list->clear();
        list->addItems(m_keyChannelEntries);
        for (int index = 0; index < list->count(); ++index)
            list->setItemData(index, index + 1);    // the channel number
        // Example: for key index 2 the tooltip is the KeyChannel text with "P3".
        list->setToolTip(m_texts.LanguageText(TextId::ToolTip::KeyChannel).arg(QStringLiteral("P%1").arg(key + 1)));
        // Showing or hiding a channel list never moves the other controls.
        QSizePolicy policy = list->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        list->setSizePolicy(policy);
        grid->addWidget(list, row, 2);
        // m_keyChannels is filled in key order, P1, P2, then the rest, so ShowKeyChannels can
        // index it by key.
        m_keyChannels.append(list);
    };
    int row = 0;
    // Each key gets its mode list with the channel list beside it, then its menu list; P1 takes
    // rows 0 and 1, P2 rows 2 and 3.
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
    // The stretch row below the last channel list keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    return frame;
}

// The lookup goes in order: the plain columns and checks, the framed controls with their frame
// names, the pager tones, the P1 and P2 mode and menu lists, the key channels, then the hand-made
// controls; an unknown name comes back unchanged.
QString FunctionSettingsDialog::FieldLabel(const QString& stored, const LanguageTexts& texts)
{
    const auto is = [&stored](const char* name) { return stored == QLatin1String(name); };
    // Trimming removes the trailing spaces some captions carry, so "Priority Revert " becomes
    // "Priority Revert".
    const auto label = [](const char* text) { return QString::fromLatin1(text).trimmed(); };
    if (const Choice* choice = Named(kMiddleColumn, stored))
        return label(choice->label);
    if (const Choice* choice = Named(kRightColumn, stored))
        return label(choice->label);
    if (const Check* check = Named(kLeftChecks, stored))
        return label(check->caption);
    // Controls inside a frame are named with the frame's title where their own is too short.
    if (const Choice* choice = Named(kZonarChoices, stored))
        return QStringLiteral("ZONAR ") + label(choice->label);
    if (is(kCwIdOn.stored) || is(kAnswerBack.stored))
        return label(is(kCwIdOn.stored) ? kCwIdOn.caption : kAnswerBack.caption);
    // Example: "PasswordOn" gives "Password Enable", and "ZonarInterval" above gives "ZONAR
    // Interval".
    if (is(kPasswordOn.stored))
        return QStringLiteral("Password ") + label(kPasswordOn.caption);
    for (const PagerRow& row : kPagerRows) {
        // Example: "PagerTxTone2" gives "Pager Transmit tone 2".
        for (int tone = 0; tone < 2; ++tone) {
            if (is(row.tones[tone].stored))
                return QStringLiteral("Pager %1 tone %2").arg(label(row.label)).arg(tone + 1);
        }
    }
    for (const KeyRow& row : kKeyRows) {
        if (is(row.mode.stored) || is(row.menu.stored))
            return label(is(row.mode.stored) ? row.mode.label : row.menu.label);
    }
    if (const Choice* channel = Named(kKeyChannels, stored)) {
        // The entry's offset in kKeyChannels is the key index, so "P4Channel" gives index 3 and
        // the KeyChannel text with "P4".
        const int key = static_cast<int>(channel - kKeyChannels.data());
        return texts.LanguageText(TextId::ToolTip::KeyChannel).arg(QStringLiteral("P%1").arg(key + 1));
    }
    // Reached for VfoScan, CwId, Password and the DTMF fields, which have no table entry.
    if (const OwnControl* own = Named(kOwnControls, stored))
        return label(own->label);
    return stored;
}

// Moves the keyboard focus to the control for a stored field name and scrolls it into view; it
// does nothing when no control is registered or the control is hidden.
void FunctionSettingsDialog::focusField(const QString& stored)
{
    QWidget* control = m_fieldControls.value(stored);
    // A key's channel list shows only in channel mode; its mode list is where that is changed.
    if (control && control->isHidden() && stored.endsWith(QLatin1String("Channel")))
        control = m_fieldControls.value(stored.chopped(int(qstrlen("Channel"))) + QStringLiteral("Mode"));
    // Example: a hidden "P1Channel" has already been swapped for "P1Mode"; "P3Channel" gets no
    // control, since no "P3Mode" is registered, and the call ends here.
    if (!control || control->isHidden())
        return;
    control->setFocus(Qt::OtherFocusReason);
    m_scroll->ensureWidgetVisible(control);
}

void FunctionSettingsDialog::LoadControls()
{
    // The working copy is reset first, so every control shows the stored values and earlier edits
    // are discarded.
    m_work = m_stored;
    // Setting the index here does not emit activated, so loading writes nothing back into the
    // working copy.
    for (const BoundChoice& choice : std::as_const(m_choices))
        choice.combo->setCurrentIndex(ShownIndex(choice.field(m_work), choice.combo->count()));
    for (const BoundCheck& check : std::as_const(m_checks))
        check.box->setChecked(check.field(m_work) != 0);
    m_vfoScan->setCurrentIndex(VfoScanShownIndex(m_vfoScanOffered, m_work.VfoScan));
    m_password->setText(TrimFixedText(m_work.Password));
    m_cwId->setText(TrimFixedText(m_work.CwId));
    // Key modes may have changed with the reset, so which channel lists show is worked out again.
    ShowKeyChannels();
}

void FunctionSettingsDialog::ShowKeyChannels()
{
    // Only the mode value kKeyModeChannel shows a key's list; any other mode value hides it.
    for (int key = 0; key < kPKeyCount; ++key)
        m_keyChannels[key]->setVisible(kKeyModes[key](m_work) == kKeyModeChannel);
}

void FunctionSettingsDialog::storeChoice(const BoundChoice& choice, int position)
{
    if (!m_loaded)
        return;
    int16_t& field = choice.field(m_work);
    // A refused tone leaves the field as it was and, after the message, puts the list back on that
    // value.
    if (PagerToneClashes(m_work, field, position)) {
        m_prompter.message(kSameToneMessage);
        choice.combo->setCurrentIndex(ShownIndex(field, choice.combo->count()));
        return;
    }
    // The list position itself is the stored value; in a key channel list, position 0 is channel 1
    // by its item data.
    field = static_cast<int16_t>(position);
    // A key's mode list may just have changed, so the channel lists follow at once.
    ShowKeyChannels();
}

void FunctionSettingsDialog::storeVfoScan(int position)
{
    // The value comes from the entry's text through VfoScanValue, not its position, because the
    // offered entries depend on the channel table.
    if (m_loaded)
        m_work.VfoScan = VfoScanValue(m_vfoScan->itemText(position));
}

void FunctionSettingsDialog::storeAndClose()
{
    // Password and CW ID are read from their boxes only here, so typing in them changes m_work
    // only on OK.
    StoreOptionTexts(m_work, m_password->text(), m_cwId->text());
    accept();
}

void FunctionSettingsDialog::editDtmfMemories()
{
    // Runs modally on m_work; a later Cancel in this dialog reloads m_work from m_stored and drops
    // what it wrote.
    DtmfMemoryDialog dtmf(m_work, m_texts, this);
    dtmf.exec();
}

} // namespace zw7j
