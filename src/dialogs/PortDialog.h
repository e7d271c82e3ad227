#pragma once
#include "core/AppState.h"
#include "link/PortDiscovery.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace zw7j {

// The port dialog: the serial ports the system lists (refreshed every second while open, so a
// cable plugged in or pulled shows at once), a field for a device path the list cannot show, and
// the built-in demo radio. The demo radio wins over a typed path, which wins over the list; what
// is overridden is disabled. OK stores the choice in the settings and the settings file: the
// device itself (by its stable name where it has one) in comDevice, the list's number in comPort.
class PortDialog : public QDialog {
    Q_OBJECT
public:
    using PortLister = std::function<QList<PortInfo>()>;

    explicit PortDialog(AppState& state, QWidget* parent = nullptr, PortLister listPorts = ListSerialPorts);

    // The number of the port selected in the list, 0 when none.
    int selectedPortNumber() const { return m_portNumber; }
    // What the refresh timer does every second: lists the ports again and selects the device the
    // user chose while it is there, else the first.
    void refreshPortList();
    bool isRefreshing() const { return m_refresh.isActive(); }

private:
    void fillPortList();
    void selectPort(int number);
    void selectDevice(const QString& path);
    void ShowWhatIsUsed();
    QString SelectedDevice() const;
    void rememberChosenPort();
    void storeAndClose();

    AppState& m_state;
    PortLister m_listPorts;
    QList<PortInfo> m_ports;
    int m_portNumber = 0;
    QString m_chosenDevice;     // the device the user picked or the settings named; kept across refreshes
    QTimer m_refresh;
    QFormLayout* m_form = nullptr;
    QComboBox* m_portChoice;
    QLineEdit* m_device;
    QCheckBox* m_demo;
};

} // namespace zw7j
