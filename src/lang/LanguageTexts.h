#pragma once
#include "lang/IniFile.h"

#include <QString>

namespace zw7j {

// The user-interface texts by number, from section OTHER of the language file, and the one
// message of section MSG. A missing file or key gives the empty text.
class LanguageTexts {
public:
    LanguageTexts() = default;
    explicit LanguageTexts(const QString& languageFile) : m_file(IniFile::Load(languageFile)) {}
    static LanguageTexts FromIni(IniFile ini) { LanguageTexts texts; texts.m_file = std::move(ini); return texts; }
    // The language file's bytes as read from disk.
    static LanguageTexts FromBytes(const QByteArray& bytes) { return FromIni(IniFile::FromBytes(bytes)); }

    QString LanguageText(int id) const;
    // Key 9001 of section MSG: the question whether to save a modified data set first.
    QString LanguageMessage() const;

private:
    IniFile m_file;
};

} // namespace zw7j
