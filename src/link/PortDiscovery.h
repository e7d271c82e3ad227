#pragma once
#include <QList>
#include <QString>

namespace zw7j {

struct PortInfo {
    int number = 0;         // COMn on Windows; elsewhere the position in the sorted list, from 1
    QString devicePath;     // what QSerialPort opens: /dev/ttyUSB0, COM3
    QString description;
};

// The serial ports the system lists, sorted by port name. Pseudo-terminals are never listed.
QList<PortInfo> ListSerialPorts();
bool PortExists(int number);
// The number of the first listed port, or 0.
int FirstPort();
// The device path of a port number, or the empty text.
QString DevicePathOfPort(int number);

} // namespace zw7j
