/*
 * Lets the user choose the serial port: a drop-down of the ports a lister reports, a field for a
 * device path typed by hand, and a demo radio check box, in rising order of precedence. Unless
 * OsIsVista is set, a timer lists the ports every second, refills the drop-down only when they
 * changed, then reselects the device the user chose by its path, not its number. OK writes the
 * port number and the device into the settings and the settings file; Cancel writes nothing.
 */
#include "dialogs/PortDialog.h"

#include "lang/IniFile.h"
#include "lang/TextIds.h"
#include "link/DemoRadioTransport.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/Mnemonics.h"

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

// Interval of the port list polling, in milliseconds.
constexpr int kRefreshMs = 1000;
// Where the port list is not trusted, every number a port can have is offered.
constexpr int kHighestPortNumber = 255;

bool SamePorts(const QList<PortInfo>& a, const QList<PortInfo>& b)
{
    // The four-iterator form also compares the lengths, so an added or removed port counts as a
    // change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PortInfo& x, const PortInfo& y) {
        return x.number == y.number && x.devicePath == y.devicePath && PortFacts(x) == PortFacts(y);
    });
}

// The device path, then what a person recognises the port by: USB ids, maker, product and serial
// number (the stable name goes in the tooltip, it is long). The port used last is marked.
QString EntryText(const PortInfo& port, const QString& usedLastMark)
{
    // Description and maker come first, then each fact after the first that is not the stable
    // path, with repeats dropped. With nothing found and no mark the entry is the bare device
    // path, else the path followed by the parts in brackets.
    QStringList about;
    for (const QString& part : {port.description, port.manufacturer}) {
        if (!part.isEmpty() && !about.contains(part))
            about << part;
    }
    for (const QString& fact : PortFacts(port).mid(1)) {
        if (fact != port.stablePath && !about.contains(fact))
            about << fact;
    }
    if (!usedLastMark.isEmpty())
        about << usedLastMark;
    return about.isEmpty() ? port.devicePath
                           : QStringLiteral("%1  (%2)").arg(port.devicePath, about.join(QStringLiteral(", ")));
}

const PortInfo* FindDevice(const QList<PortInfo>& ports, const QString& path)
{
    const auto found = std::find_if(ports.begin(), ports.end(), [&](const PortInfo& p) { return p.IsDevice(path); });
    // The pointer points into the list, so it holds only until the list is replaced.
    return found == ports.end() ? nullptr : &*found;
}

QList<PortInfo> EveryComPort()
{
    QList<PortInfo> ports;
    for (int number = 1; number <= kHighestPortNumber; ++number)
        ports.append({number, QStringLiteral("COM%1").arg(number), QString(), QString(), QString()});
    return ports;
}

} // namespace

PortDialog::PortDialog(AppState& state, QWidget* parent, PortLister listPorts)
    : QDialog(parent)
    , m_state(state)
    , m_listPorts(state.OsIsVista ? PortLister(EveryComPort) : std::move(listPorts))
    , m_portChoice(new DropDownList(this))
    , m_device(new QLineEdit(this))
    , m_demo(new QCheckBox(QStringLiteral("Built-in &demo radio (no cable needed)"), this))
{
    setObjectName(QStringLiteral("PortDialog"));
    SetTextId(*this, TextId::Dialog::PortCaption);
    m_portChoice->setObjectName(QStringLiteral("portChoice"));
    m_portChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_portChoice->setMinimumContentsLength(24);
    m_device->setObjectName(QStringLiteral("deviceEdit"));
    m_device->setPlaceholderText(QStringLiteral("e.g. /dev/ttyUSB0 or /dev/pts/3"));
    m_device->setToolTip(QStringLiteral("A device path typed here is used instead of the list."));
    m_device->setClearButtonEnabled(true);
    m_demo->setObjectName(QStringLiteral("demoCheck"));

    auto* portLabel = new QLabel(this);
    portLabel->setObjectName(QStringLiteral("portLabel"));
    SetTextId(*portLabel, TextId::Dialog::PortLabel);
    auto* form = m_form = new QFormLayout;
    NameByLabel(*portLabel, *m_portChoice);
    form->addRow(portLabel, m_portChoice);
    form->addRow(QStringLiteral("Device path:"), m_device);
    form->addRow(QString(), m_demo);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    SetOkCancelCaptions(*this, state.texts);
    ApplyLanguageTexts(*this, state.texts);
    MarkLabelMnemonics(*this);

    m_ports = m_listPorts();
    fillPortList();
    // A stored device the list shows is selected there; any other is one typed by hand.
    const QString& stored = state.settings.comDevice;
    const bool demo = stored == DemoRadioTransport::kPortName;
    m_demo->setChecked(demo);
    // A stored device the list holds is selected and the path field stays empty; a stored path the
    // list lacks goes into the path field, and the drop-down falls back to the stored port number,
    // or the first entry when that number is not listed.
    if (!demo && FindDevice(m_ports, stored)) {
        selectDevice(stored);
    } else {
        m_device->setText(demo ? QString() : stored);
        selectPort(state.settings.comPort);
    }
    // Recorded after the selection so the first refresh reselects this same device.
    m_chosenDevice = SelectedDevice();
    ShowWhatIsUsed();
    connect(m_demo, &QCheckBox::toggled, this, &PortDialog::ShowWhatIsUsed);
    connect(m_device, &QLineEdit::textChanged, this, &PortDialog::ShowWhatIsUsed);
    connect(m_portChoice, &QComboBox::activated, this, &PortDialog::rememberChosenPort);
    connect(ok, &QPushButton::clicked, this, &PortDialog::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the dialog in any way stops the refresh.
    connect(this, &QDialog::finished, &m_refresh, &QTimer::stop);
    if (!state.OsIsVista) {
        connect(&m_refresh, &QTimer::timeout, this, &PortDialog::refreshPortList);
        m_refresh.start(kRefreshMs);
    }
}

void PortDialog::fillPortList()
{
    m_portChoice->clear();
    const AppSettings& stored = m_state.settings;
    for (const PortInfo& port : m_ports) {
        // Only a port this program stored was used: a bare number is the shipped default or the
        // first port found at start.
        const bool usedLast = port.IsDevice(stored.comDevice);
        // Each entry carries its port number as item data, which selectPort searches and
        // storeAndClose stores; the tooltip lists all the port's facts, one per line.
        m_portChoice->addItem(EntryText(port, usedLast ? m_state.texts.LanguageText(TextId::Message::PortUsedLast) : QString()), port.number);
        m_portChoice->setItemData(m_portChoice->count() - 1, PortFacts(port).join(QLatin1Char('\n')), Qt::ToolTipRole);
    }
}

QString PortDialog::SelectedDevice() const
{
    const int index = m_portChoice->currentIndex();
    // An empty list gives index -1, hence the range check and the empty device.
    return index >= 0 && index < m_ports.size() ? m_ports[index].StoredPath() : QString();
}

void PortDialog::selectDevice(const QString& path)
{
    const PortInfo* found = FindDevice(m_ports, path);
    // A device not in the list goes through selectPort(0), which selects a port numbered 0 if one
    // is listed, else the first entry.
    if (!found) {
        selectPort(0);
        return;
    }
    m_portChoice->setCurrentIndex(static_cast<int>(found - m_ports.constData()));
    m_portNumber = found->number;
}

void PortDialog::ShowWhatIsUsed()
{
    // The demo radio wins over a typed path, which wins over the list.
    const bool demo = m_demo->isChecked();
    const bool typed = !m_device->text().trimmed().isEmpty();
    m_device->setEnabled(!demo);
    m_portChoice->setEnabled(!demo && !typed);
    // Each label follows its field so a disabled field does not look usable.
    if (QWidget* label = m_form->labelForField(m_portChoice))
        label->setEnabled(m_portChoice->isEnabled());
    if (QWidget* label = m_form->labelForField(m_device))
        label->setEnabled(m_device->isEnabled());
}

void PortDialog::selectPort(int number)
{
    if (m_portChoice->count() == 0) {
        m_portNumber = 0;
        return;
    }
    // A number not in the list selects the first entry; m_portNumber then holds that entry's
    // number, not the one asked for.
    const int index = m_portChoice->findData(number);
    m_portChoice->setCurrentIndex(index >= 0 ? index : 0);
    m_portNumber = m_portChoice->currentData().toInt();
}

void PortDialog::refreshPortList()
{
    QList<PortInfo> ports = m_listPorts();
    // Refilled only when something changed, so an open drop-down list is left alone.
    if (!SamePorts(ports, m_ports)) {
        // fillPortList clears the drop-down and so loses the selection; the selectDevice call
        // below restores it by path.
        m_ports = std::move(ports);
        fillPortList();
    }
    // The device the user chose, never another one that now has its number; while it is away,
    // the first port, until it comes back.
    selectDevice(m_chosenDevice);
    // If no device was chosen yet, as when the list was empty at the start, the port now selected
    // becomes the chosen one.
    if (m_chosenDevice.isEmpty())
        m_chosenDevice = SelectedDevice();
}

void PortDialog::rememberChosenPort()
{
    // Connected to activated, which fires only on the user's own pick, so selections made during a
    // refresh do not change the chosen device.
    m_portNumber = m_portChoice->currentIndex() >= 0 ? m_portChoice->currentData().toInt() : 0;
    m_chosenDevice = SelectedDevice();
}

void PortDialog::storeAndClose()
{
    AppSettings& settings = m_state.settings;
    const QString& file = m_state.paths.SettingsFile;
    // The port number goes to the file only when an entry is selected.
    if (m_portChoice->currentIndex() < 0) {
        settings.comPort = 0;
    } else {
        settings.comPort = static_cast<int16_t>(m_portChoice->currentData().toInt());
        IniFile::WriteValue(file, kSettingsSection, QStringLiteral("comPort"), QString::number(settings.comPort));
    }
    const QString typed = m_device->text().trimmed();
    // The device follows the precedence ShowWhatIsUsed shows: the demo name, then the typed path,
    // then the device of the selected entry; it is written even when empty.
    if (m_demo->isChecked())
        settings.comDevice = DemoRadioTransport::kPortName;
    else if (!typed.isEmpty())
        settings.comDevice = typed;
    else
        settings.comDevice = SelectedDevice();
    IniFile::WriteValue(file, kSettingsSection, QStringLiteral("comDevice"), settings.comDevice);
    accept();
}

} // namespace zw7j
