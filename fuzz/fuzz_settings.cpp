// The settings file and the language file over any bytes (the same input serves as both): the
// settings read as values or their defaults, what start-up writes back (the port, the first-run
// flag) reads back as written, and every text lookup gives a text.

#include "core/AppSettings.h"
#include "lang/IniFile.h"
#include "lang/LanguageTexts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace zw7j;

namespace {

// Texts of every kind the program looks up: menu entries, link messages, edit warnings, the
// file dialog's filter and a number no file holds.
constexpr std::array kTextIds{101, 1088, 1090, 2002, 2003, 2004, 2007, 4050, 4052, 8900, 65535};

[[noreturn]] void Finding(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    IniFile ini = IniFile::FromBytes(bytes);
    const AppSettings settings = AppSettings::FromIni(ini);
    ini.setValue(kSettingsSection, QStringLiteral("comPort"), QString::number(settings.comPort));
    ini.setValue(kSettingsSection, QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    const AppSettings written = AppSettings::FromIni(ini);
    if (written.comPort != settings.comPort)
        Finding("the port start-up writes back reads back as another port");
    if (written.IsFirstRun)
        Finding("the first run is still a first run after start-up cleared it");
    if (written.comDevice != settings.comDevice || written.Skin != settings.Skin)
        Finding("writing the port changed another setting");

    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    for (const int id : kTextIds)
        texts.LanguageText(id);
    texts.LanguageMessage();
    return 0;
}
