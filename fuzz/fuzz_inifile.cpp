// The INI reader and writer behind the language file and the settings file, over any bytes (any
// encoding, line ends, sections and keys): lookups never fail, a file nobody changed is written
// back byte for byte, and a key the program writes reads back as written without changing another.

#include "lang/IniFile.h"
#include "lang/LanguageTexts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    for (const int id : std::array{101, 2002, 8900})
        texts.LanguageText(id);
    texts.LanguageMessage();

    IniFile ini = IniFile::FromBytes(bytes);
    if (ini.bytes() != bytes) {
        std::fprintf(stderr, "a settings file nobody changed would be written with other bytes\n");
        std::abort();
    }
    const QString before = ini.value(QStringLiteral("OTHER"), QStringLiteral("101"));
    ini.setValue(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("3"));
    // Read back as text: a file that only looks like UTF-16 (a mark, then an odd length) may
    // look like it for real once a write has changed its length. The text holds no mark of the
    // file's own, so one is put in front for the reader to take: a mark that is part of the
    // text (EF BB BF twice) stays text, as it did for the program.
    const IniFile reread = IniFile::FromText(QChar(0xFEFF) + ini.text());
    if (reread.value(QStringLiteral("language"), QStringLiteral("comPort")) != QStringLiteral("3")) {
        std::fprintf(stderr, "a key written to the settings file does not read back\n");
        std::abort();
    }
    if (reread.value(QStringLiteral("OTHER"), QStringLiteral("101")) != before) {
        std::fprintf(stderr, "writing one key changed another\n");
        std::abort();
    }
    return 0;
}
