#include "lang/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace zw7j {

namespace {

bool IsSectionHeader(const QString& line, QString* name = nullptr)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

bool IsComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

} // namespace

IniFile IniFile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IniFile();
    return FromBytes(file.readAll());
}

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return FromText(text);
}

IniFile IniFile::FromText(const QString& text)
{
    IniFile ini;
    QString normalised = text;
    ini.m_crlf = text.contains(QStringLiteral("\r\n"));
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (normalised.startsWith(QChar(0xFEFF)))
        normalised.remove(0, 1);
    ini.m_lines = normalised.split(QLatin1Char('\n'));
    if (!ini.m_lines.isEmpty() && ini.m_lines.last().isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

int IniFile::findSection(const QString& section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (IsSectionHeader(m_lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int sectionLine) const
{
    int end = sectionLine + 1;
    while (end < m_lines.size() && !IsSectionHeader(m_lines[end]))
        ++end;
    return end;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (trimmed.isEmpty() || IsComment(trimmed))
            continue;
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals > 0 && trimmed.left(equals).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const int sectionLine = findSection(section);
    if (sectionLine < 0)
        return fallback;
    const int keyLine = findKey(sectionLine, key);
    if (keyLine < 0)
        return fallback;
    const QString& line = m_lines[keyLine];
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + QLatin1Char('=') + value;
    int sectionLine = findSection(section);
    if (sectionLine < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return;
    }
    const int keyLine = findKey(sectionLine, key);
    if (keyLine >= 0) {
        const QString& old = m_lines[keyLine];
        m_lines[keyLine] = old.left(old.indexOf(QLatin1Char('=')) + 1) + value;
        return;
    }
    // After the section's last non-blank line, so blank separators stay between sections.
    int insertAt = sectionEnd(sectionLine);
    while (insertAt > sectionLine + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

QString IniFile::text() const
{
    const QString newline = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return m_lines.isEmpty() ? QString() : m_lines.join(newline) + newline;
}

bool IniFile::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text().toUtf8());
    return file.commit();
}

bool IniFile::WriteValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    IniFile ini = Load(path);
    ini.setValue(section, key, value);
    return ini.save(path);
}

} // namespace zw7j
