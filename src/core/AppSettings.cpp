/*
 * Reads the program's own settings from section "language" of an ini file. Each missing or
 * unreadable number becomes a fixed default.
 */
#include "core/AppSettings.h"

#include "lang/IniFile.h"

#include <QLocale>

namespace zw7j {

namespace {

int16_t ReadShort(const IniFile& ini, const char* key, int16_t fallback)
{
    bool ok = false;
    // The C locale makes a value parse the same on any system. A number outside int16_t, such as
    // 40000, or text like "2x" yields the fallback.
    const int value = QLocale::c().toInt(ini.value(kSettingsSection, QLatin1String(key)), &ok);
    return ok && value >= INT16_MIN && value <= INT16_MAX ? static_cast<int16_t>(value) : fallback;
}

bool ReadFlag(const IniFile& ini, const char* key)
{
    const QString text = ini.value(kSettingsSection, QLatin1String(key));
    // A flag is true for "True" in any letter case, or for any number other than zero, such as "1"
    // or "-1". "0", other words and an empty value read as false.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    return ok && number != 0;
}

} // namespace

AppSettings AppSettings::Read(const QString& settingsFile)
{
    return FromIni(IniFile::Load(settingsFile));
}

AppSettings AppSettings::FromIni(const IniFile& ini)
{
    AppSettings settings;
    settings.IsFirstRun = ReadFlag(ini, "IsFirstRun");
    settings.Skin = ini.value(kSettingsSection, QStringLiteral("Skin"));
    settings.comPort = ReadShort(ini, "comPort", 1);
    settings.Handshaking = ReadShort(ini, "Handshaking", 0);
    settings.StopBit = ReadShort(ini, "StopBit", 0);
    settings.FactoryFres = ReadShort(ini, "FactoryFres", 0);
    settings.comDevice = ini.value(kSettingsSection, QStringLiteral("comDevice"));
    return settings;
}

} // namespace zw7j
