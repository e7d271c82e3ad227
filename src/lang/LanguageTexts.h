#pragma once
#include "lang/IniFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace zw7j {

// The user-interface texts by number, from section OTHER of the language file, and the one
// message of section MSG. A key missing from the file gives the empty text. A language file
// that is missing or holds no texts at all gives the program's built-in English texts instead,
// so that no question or failure is ever shown as an empty line.
class LanguageTexts {
public:
    // No texts at all: every text is empty.
    LanguageTexts() = default;
    explicit LanguageTexts(const QString& languageFile);
    static LanguageTexts FromIni(const IniFile& ini);
    // The language file's bytes as read from disk (empty for a missing file).
    static LanguageTexts FromBytes(const QByteArray& bytes);

    QString LanguageText(int id) const;
    // Key 9001 of section MSG: the question whether to save a modified data set first.
    QString LanguageMessage() const;

private:
    // Looked up once when the file is read: the program asks for texts by the hundred.
    QHash<int, QString> m_texts;
    QString m_message;
};

} // namespace zw7j
