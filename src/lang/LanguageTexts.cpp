#include "lang/LanguageTexts.h"

#include "storage/RegularFileRead.h"

#include <QFile>
#include <algorithm>

namespace zw7j {

namespace {
// The lengths the language file's readers have always kept. A text is cut to its length before
// it is trimmed, so a cut never leaves blanks at its end.
constexpr int kTextLength = 254;
constexpr int kMessageLength = 511;
constexpr qint64 kLargestLanguageFile = 4 * 1024 * 1024;

const QString kTextSection = QStringLiteral("OTHER");
const QString kMessageSection = QStringLiteral("MSG");
const QString kMessageKey = QStringLiteral("9001");

// The English language file the program carries in itself.
IniFile BuiltInEnglish()
{
    QFile file(QStringLiteral(":/zw7j/language/english.ini"));
    return file.open(QIODevice::ReadOnly) ? IniFile::FromBytes(file.readAll()) : IniFile();
}

// Digits without a leading zero: the only way a text's number is written as a key.
bool IsTextNumber(QStringView key)
{
    return !key.startsWith(QLatin1Char('0'))
        && std::all_of(key.begin(), key.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool HoldsTexts(const IniFile& ini)
{
    return ini.HasSection(kTextSection) || ini.HasSection(kMessageSection);
}

} // namespace

LanguageTexts::LanguageTexts(const QString& languageFile)
    : LanguageTexts(FromBytes(ReadRegularFile(languageFile, kLargestLanguageFile).value_or(QByteArray())))
{
}

LanguageTexts LanguageTexts::FromBytes(const QByteArray& bytes)
{
    const IniFile ini = IniFile::FromBytes(bytes);
    return FromIni(HoldsTexts(ini) ? ini : BuiltInEnglish());
}

LanguageTexts LanguageTexts::FromIni(const IniFile& ini)
{
    LanguageTexts texts;
    for (const auto& [key, value] : ini.entries(kTextSection)) {
        // Text 101 is the key "101" alone, as the file's own lookup has it ("0101" is another
        // key); the first of a key written twice counts.
        bool isNumber = false;
        const int id = key.toInt(&isNumber);
        if (isNumber && IsTextNumber(key) && !texts.m_texts.contains(id))
            texts.m_texts.insert(id, value.left(kTextLength).trimmed().toString());
    }
    texts.m_message = ini.value(kMessageSection, kMessageKey).left(kMessageLength).trimmed();
    return texts;
}

QString LanguageTexts::LanguageText(int id) const
{
    return m_texts.value(id);
}

QString LanguageTexts::LanguageMessage() const
{
    return m_message;
}

} // namespace zw7j
