/*
 * Lets the user pick how the radio is reached (a listed port, a typed device path or the built-in
 * demo radio) and stores the choice in the settings file on OK. The port list comes from the given
 * lister, or from EveryComPort when state.OsIsVista is set; otherwise a timer re-reads it each
 * second and refills the list only when it changed. m_ports and the drop-down list run in
 * parallel, entry i standing for m_ports[i], and m_chosenDevice keeps the device the user picked,
 * so a refresh reselects it by path, not by position.
 */
#include "dialogs/FrmComSet.h"

#include "lang/IniFile.h"
#include "link/DemoRadioTransport.h"
#include "ui/ApplyLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zw7j {

namespace {

constexpr int kCaptionText = 1401;
constexpr int kPortLabelText = 1402;
constexpr int kRefreshMs = 1000;
// Where the port list is not trusted, every number a port can have is offered.
constexpr int kHighestPortNumber = 255;

// The four-iterator std::equal also compares lengths, so a port added or removed counts as a
// change, as does any differing field.
bool SamePorts(const QList<PortInfo>& a, const QList<PortInfo>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PortInfo& x, const PortInfo& y) {
        return x.number == y.number && x.devicePath == y.devicePath && x.description == y.description
            && x.manufacturer == y.manufacturer && x.stablePath == y.stablePath;
    });
}

// Example: path /dev/ttyUSB0 with description "USB Serial" and an empty or identical manufacturer
// gives "/dev/ttyUSB0  (USB Serial)"; with both empty it is just the path.
QString EntryText(const PortInfo& port)
{
    QStringList about;
    for (const QString& part : {port.description, port.manufacturer}) {
        if (!part.isEmpty() && !about.contains(part))
            about << part;
    }
    return about.isEmpty() ? port.devicePath
                           : QStringLiteral("%1  (%2)").arg(port.devicePath, about.join(QStringLiteral(", ")));
}

// The returned pointer points into ports and holds only while that list is unchanged.
const PortInfo* FindDevice(const QList<PortInfo>& ports, const QString& path)
{
    const auto found = std::find_if(ports.begin(), ports.end(), [&](const PortInfo& p) { return p.IsDevice(path); });
    return found == ports.end() ? nullptr : &*found;
}

// Entries carry only a number and a COMn path; description, manufacturer and stable path stay
// empty.
QList<PortInfo> EveryComPort()
{
    QList<PortInfo> ports;
    for (int number = 1; number <= kHighestPortNumber; ++number)
        ports.append({number, QStringLiteral("COM%1").arg(number), QString(), QString(), QString()});
    return ports;
}

} // namespace

// The lister is chosen once: with OsIsVista set, EveryComPort replaces the given one, and no
// refresh timer is started below.
FrmComSet::FrmComSet(AppState& state, QWidget* parent, PortLister listPorts)
    : QDialog(parent)
    , m_state(state)
    , m_listPorts(state.OsIsVista ? PortLister(EveryComPort) : std::move(listPorts))
    , m_combo(new QComboBox(this))
    , m_device(new QLineEdit(this))
    , m_demo(new QCheckBox(QStringLiteral("Built-in demo radio (no cable needed)"), this))
{
    setObjectName(QStringLiteral("FrmComSet"));
    setWindowTitle(state.texts.LanguageText(kCaptionText));
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_combo->setMinimumContentsLength(24);
    m_device->setObjectName(QStringLiteral("TextDevice"));
    m_device->setPlaceholderText(QStringLiteral("e.g. /dev/ttyUSB0 or /dev/pts/3"));
    m_device->setToolTip(QStringLiteral("A device path typed here is used instead of the list."));
    m_device->setClearButtonEnabled(true);
    m_demo->setObjectName(QStringLiteral("CheckDemo"));

    auto* portLabel = new QLabel(state.texts.LanguageText(kPortLabelText), this);
    portLabel->setObjectName(QStringLiteral("Label1"));
    auto* form = m_form = new QFormLayout;
    form->addRow(portLabel, m_combo);
    form->addRow(QStringLiteral("Device path:"), m_device);
    form->addRow(QString(), m_demo);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    SetOkCancelCaptions(*this, state.texts);

    // The list must be filled before the stored device or port can be selected in it.
    m_ports = m_listPorts();
    FillPortList();
    // A stored device the list shows is selected there; any other is one typed by hand.
    const QString& stored = state.settings.comDevice;
    const bool demo = stored == DemoRadioTransport::kPortName;
    m_demo->setChecked(demo);
    if (!demo && FindDevice(m_ports, stored)) {
        selectDevice(stored);
    } else {
        m_device->setText(demo ? QString() : stored);
        // A typed path or the demo radio still leaves the list on the stored port number, or on
        // the first entry when that number is absent.
        selectPort(state.settings.comPort);
    }
    // Taken after the first selection, so a refresh keeps whatever the dialog opened with.
    m_chosenDevice = SelectedDevice();
    ShowWhatIsUsed();
    connect(m_demo, &QCheckBox::toggled, this, &FrmComSet::ShowWhatIsUsed);
    connect(m_device, &QLineEdit::textChanged, this, &FrmComSet::ShowWhatIsUsed);
    connect(m_combo, &QComboBox::activated, this, &FrmComSet::Combo1_Click);
    connect(ok, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the dialog in any way stops the refresh.
    connect(this, &QDialog::finished, &m_refresh, &QTimer::stop);
    if (!state.OsIsVista) {
        connect(&m_refresh, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
        m_refresh.start(kRefreshMs);
    }
}

void FrmComSet::FillPortList()
{
    // Each entry carries its port number as data and its stable path as tooltip, in m_ports order,
    // so combo index i always matches m_ports[i], which SelectedDevice and selectDevice rely on.
    m_combo->clear();
    for (const PortInfo& port : m_ports) {
        m_combo->addItem(EntryText(port), port.number);
        if (!port.stablePath.isEmpty())
            m_combo->setItemData(m_combo->count() - 1, port.stablePath, Qt::ToolTipRole);
    }
}

QString FrmComSet::SelectedDevice() const
{
    const int index = m_combo->currentIndex();
    // An empty list or no selection gives an empty path.
    return index >= 0 && index < m_ports.size() ? m_ports[index].StoredPath() : QString();
}

void FrmComSet::selectDevice(const QString& path)
{
    const PortInfo* found = FindDevice(m_ports, path);
    if (!found) {
        selectPort(0);
        return;
    }
    // The pointer's offset into m_ports is the entry's index, because FillPortList adds entries in
    // the same order.
    m_combo->setCurrentIndex(static_cast<int>(found - m_ports.constData()));
    m_portId = found->number;
}

void FrmComSet::ShowWhatIsUsed()
{
    // The demo radio wins over a typed path, which wins over the list.
    const bool demo = m_demo->isChecked();
    // Whitespace alone does not count as a typed path, matching the trim in CommandOK_Click.
    const bool typed = !m_device->text().trimmed().isEmpty();
    m_device->setEnabled(!demo);
    m_combo->setEnabled(!demo && !typed);
    if (QWidget* label = m_form->labelForField(m_combo))
        label->setEnabled(m_combo->isEnabled());
    if (QWidget* label = m_form->labelForField(m_device))
        label->setEnabled(m_device->isEnabled());
}

void FrmComSet::selectPort(int number)
{
    if (m_combo->count() == 0) {
        m_portId = 0;
        return;
    }
    // A number the list lacks falls back to the first entry, so m_portId becomes that entry's
    // number rather than the one asked for.
    const int index = m_combo->findData(number);
    m_combo->setCurrentIndex(index >= 0 ? index : 0);
    m_portId = m_combo->currentData().toInt();
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    // Called every second while the dialog is open; finishing the dialog stops the timer.
    QList<PortInfo> ports = m_listPorts();
    // Refilled only when something changed, so an open drop-down list is left alone.
    if (!SamePorts(ports, m_ports)) {
        m_ports = std::move(ports);
        FillPortList();
    }
    // The device the user chose, never another one that now has its number; while it is away,
    // the first port, until it comes back.
    selectDevice(m_chosenDevice);
    // Only when nothing was remembered does the current selection become the remembered device.
    if (m_chosenDevice.isEmpty())
        m_chosenDevice = SelectedDevice();
}

void FrmComSet::Combo1_Click()
{
    // Only a choice by the user changes m_chosenDevice; refreshes only follow it.
    m_portId = m_combo->currentIndex() >= 0 ? m_combo->currentData().toInt() : 0;
    m_chosenDevice = SelectedDevice();
}

void FrmComSet::CommandOK_Click()
{
    AppSettings& settings = m_state.settings;
    const QString& file = m_state.paths.SettingsFile;
    // With no entry selected the port becomes 0 in memory and the file's comPort is left as it
    // was.
    if (m_combo->currentIndex() < 0) {
        settings.comPort = 0;
    } else {
        settings.comPort = static_cast<int16_t>(m_combo->currentData().toInt());
        IniFile::WriteValue(file, kSettingsSection, QStringLiteral("comPort"), QString::number(settings.comPort));
    }
    const QString typed = m_device->text().trimmed();
    // Same order as ShowWhatIsUsed: demo radio, then typed path, then the listed device.
    if (m_demo->isChecked())
        settings.comDevice = DemoRadioTransport::kPortName;
    else if (!typed.isEmpty())
        settings.comDevice = typed;
    else
        settings.comDevice = SelectedDevice();
    // comDevice is written in every case, as an empty string when no entry is selected and nothing
    // is typed.
    IniFile::WriteValue(file, kSettingsSection, QStringLiteral("comDevice"), settings.comDevice);
    accept();
}

} // namespace zw7j
