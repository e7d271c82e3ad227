#pragma once
#include <QString>
#include <cstdint>

namespace zw7j {

class IniFile;

// The keys of section "language" of mysetup.ini. A missing or garbled value reads as the
// sensible default below and never stops the program.
struct AppSettings {
    bool IsFirstRun = false;
    QString Skin;
    int16_t comPort = 1;        // port number; 0 means none
    int16_t Handshaking = 0;
    int16_t StopBit = 0;
    int16_t FactoryFres = 0;
    // A device path typed in the port dialog (a pseudo-terminal, a port the list cannot show);
    // it wins over comPort when present.
    QString comDevice;

    static AppSettings Read(const QString& settingsFile);
    static AppSettings FromIni(const IniFile& ini);
};

inline const QString kSettingsSection = QStringLiteral("language");

} // namespace zw7j
