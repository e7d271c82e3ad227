/*
 * Reads, edits and writes INI files line by line, keeping every line an edit does not touch as it
 * was. Loading picks an encoding from a byte-order mark, or from whether the bytes decode as
 * UTF-8. It then splits the text into lines, each remembering its own line end. Every lookup scans
 * the lines afresh: findSection finds the header, sectionEnd the next header and findKey the key
 * between them, so an edit only has to change or insert lines. bytes() joins the lines and encodes
 * them back in the recorded encoding, and WriteValue chains reading, setValue and save.
 */
#include "lang/IniFile.h"

#include "storage/RegularFileRead.h"
#include "storage/SafeFileWrite.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace zw7j {

namespace {

// Settings and language files are a few kB; anything near this is not one of them.
constexpr qint64 kLargestIniFile = 4 * 1024 * 1024;

// The same marks are used to recognise a file and to write it back.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LEMark("\xFF\xFE");
const QByteArray kUtf16BEMark("\xFE\xFF");

// Lines are looked at through views, so that a lookup in a language file of thousands of lines
// allocates nothing.
bool IsSectionHeader(QStringView line, QStringView* name = nullptr)
{
    // Text after the ']' is ignored and the name is trimmed, so "[ Main ] ;x" gives "Main".
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

bool IsComment(QStringView trimmed)
{
    // Only a line that starts with ';' or '#' is a comment, so a ';' later in a line stays part of
    // the value.
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

struct Entry {
    QStringView key;
    QStringView value;
};

// A line "key = value" inside a section, both without surrounding blanks; nothing for a blank
// line, a comment or a line without a key.
std::optional<Entry> EntryOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    // Only the first '=' splits the line, so "a=b=c" gives the key "a" and the value "b=c". A line
    // with no '=', or one that starts with it, has no key.
    if (equals <= 0)
        return std::nullopt;
    return Entry{trimmed.first(equals).trimmed(), trimmed.sliced(equals + 1).trimmed()};
}

// The whole file; empty when there is none, nothing when it exists but cannot be read whole.
std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    // An absent file reads as empty bytes, so WriteValue can create it.
    if (!QFileInfo::exists(path))
        return QByteArray();
    auto bytes = ReadRegularFile(path, kLargestIniFile + 1);
    // Anything read back longer than the limit is refused.
    if (!bytes || bytes->size() > kLargestIniFile)
        return std::nullopt;
    return bytes;
}

bool FitsLatin1(const QString& text)
{
    // Latin-1 holds exactly the code points up to 0xFF.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text)
{
    // Without the WriteBom flag the encoder adds no mark; bytes() prepends one itself.
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    return encoder.encode(text);
}

} // namespace

IniFile IniFile::Load(const QString& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? FromBytes(*bytes) : IniFile();
}

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    // A byte-order mark is believed only when what follows decodes cleanly (UTF-16 of an odd
    // length does not); otherwise the file is read as the bytes it is below, so that a write
    // gives every other byte back unchanged.
    const auto withMark = [&bytes](const QByteArray& mark, QStringConverter::Encoding encoding,
                              Encoding kept) -> std::optional<IniFile> {
        // For example, a 2-byte mark followed by 5 bytes leaves an odd count, which cannot be
        // UTF-16.
        const bool halfAUnit = encoding != QStringConverter::Utf8 && (bytes.size() - mark.size()) % 2 != 0;
        if (!bytes.startsWith(mark) || halfAUnit)
            return std::nullopt;
        // The mark is decoded too, and FromText takes exactly one: a second mark stays text.
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return std::nullopt;
        IniFile ini = FromText(text);
        // FromText always leaves the encoding at Utf8, so the encoding the mark chose is set
        // afterwards.
        ini.m_encoding = kept;
        return ini;
    };
    if (auto ini = withMark(kUtf16LEMark, QStringConverter::Utf16LE, Encoding::Utf16LE))
        return *ini;
    if (auto ini = withMark(kUtf16BEMark, QStringConverter::Utf16BE, Encoding::Utf16BE))
        return *ini;
    if (auto ini = withMark(kUtf8Mark, QStringConverter::Utf8, Encoding::Utf8))
        return *ini;

    // With no mark that can be trusted, valid UTF-8 is taken as UTF-8. A UTF-8 mark followed by
    // invalid bytes also ends here, and its bytes become Latin-1 characters that a write gives
    // back unchanged.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return FromText(text);
    // Latin-1 decoding maps each byte to one character and cannot fail, so a file always loads.
    IniFile ini = FromText(QString::fromLatin1(bytes));
    ini.m_encoding = Encoding::Latin1;
    return ini;
}

IniFile IniFile::FromText(const QString& text)
{
    IniFile ini;
    ini.m_lines.reserve(text.count(QLatin1Char('\n')) + 1);
    QStringView rest(text);
    // Exactly one leading U+FEFF is dropped and remembered, so bytes() can write the UTF-8 mark
    // back.
    if (rest.startsWith(QChar(0xFEFF))) {
        rest = rest.sliced(1);
        ini.m_byteOrderMark = true;
    }
    while (!rest.isEmpty()) {
        const qsizetype newline = rest.indexOf(QLatin1Char('\n'));
        // A last line with no newline keeps an empty end, so text() leaves it off again. Empty
        // text gives no lines.
        if (newline < 0) {
            ini.m_lines.append({rest.toString(), QString()});
            break;
        }
        // A CR counts as part of the line end only just before the LF; any other CR stays in the
        // line's text.
        const bool crlf = newline > 0 && rest[newline - 1] == QLatin1Char('\r');
        ini.m_lines.append({rest.first(newline - (crlf ? 1 : 0)).toString(),
            crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")});
        // One CR LF anywhere is enough to make the lines added later use CR LF.
        if (crlf)
            ini.m_newLine = QStringLiteral("\r\n");
        rest = rest.sliced(newline + 1);
    }
    return ini;
}

int IniFile::findSection(const QString& section) const
{
    QStringView name;
    for (int i = 0; i < m_lines.size(); ++i) {
        // The first header that matches wins, regardless of case, so "[main]" is found for "Main".
        if (IsSectionHeader(m_lines[i].text, &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int sectionLine) const
{
    int end = sectionLine + 1;
    // A section runs to the next header or to the end of the file.
    while (end < m_lines.size() && !IsSectionHeader(m_lines[end].text))
        ++end;
    return end;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    // The key asked for is trimmed, since EntryOf trims the keys it finds.
    const QStringView wanted = QStringView(key).trimmed();
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const auto entry = EntryOf(m_lines[i].text);
        if (entry && entry->key.compare(wanted, Qt::CaseInsensitive) == 0)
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
    // This entry cannot be empty: findKey only returns a line that EntryOf accepted.
    return EntryOf(m_lines[keyLine].text)->value.toString();
}

QList<std::pair<QStringView, QStringView>> IniFile::entries(const QString& section) const
{
    QList<std::pair<QStringView, QStringView>> found;
    const int sectionLine = findSection(section);
    if (sectionLine < 0)
        return found;
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        if (const auto entry = EntryOf(m_lines[i].text))
            found.append({entry->key, entry->value});
    }
    return found;
}

void IniFile::insertLine(int at, const QString& text)
{
    // A last line without a line end gets one before anything follows it.
    if (at > 0 && m_lines[at - 1].end.isEmpty())
        m_lines[at - 1].end = m_newLine;
    // A new line ends with the file's own line end.
    m_lines.insert(at, {text, m_newLine});
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // Added entries are written with no blanks around the '='.
    const QString entry = key + QLatin1Char('=') + value;
    const int sectionLine = findSection(section);
    if (sectionLine < 0) {
        // A missing section is added at the end of the file, with its header first.
        insertLine(int(m_lines.size()), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(int(m_lines.size()), entry);
        return true;
    }
    const int keyLine = findKey(sectionLine, key);
    if (keyLine >= 0) {
        QString& line = m_lines[keyLine].text;
        // The comparison uses the trimmed value, so setting "5 " where "a = 5" is stored changes
        // nothing and returns false.
        if (EntryOf(line)->value == QStringView(value).trimmed())
            return false;
        // Everything up to and including the first '=' keeps its bytes (the key's spelling, its
        // case and its blanks), and only the value is replaced; for example, "Port = 3" set to "4"
        // becomes "Port =4".
        line = line.left(line.indexOf(QLatin1Char('=')) + 1) + value;
        return true;
    }
    // After the section's last non-blank line, so blank separators stay between sections.
    int insertAt = sectionEnd(sectionLine);
    // Stopping at the line after the header means a section of blank lines gets its entry right
    // below the header.
    while (insertAt > sectionLine + 1 && m_lines[insertAt - 1].text.trimmed().isEmpty())
        --insertAt;
    insertLine(insertAt, entry);
    return true;
}

QString IniFile::text() const
{
    // The total length is counted first, so the result is allocated only once.
    qsizetype length = 0;
    for (const Line& line : m_lines)
        length += line.text.size() + line.end.size();
    QString text;
    text.reserve(length);
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.end;
    }
    return text;
}

QByteArray IniFile::bytes() const
{
    const QString body = text();
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return kUtf16LEMark + Encoded(QStringConverter::Utf16LE, body);
    case Encoding::Utf16BE:
        return kUtf16BEMark + Encoded(QStringConverter::Utf16BE, body);
    case Encoding::Latin1:
        // A Latin-1 file whose text no longer fits Latin-1 falls through and is written as UTF-8.
        if (FitsLatin1(body))
            return body.toLatin1();
        break;
    case Encoding::Utf8:
        break;
    }
    // The UTF-8 mark is written back only when the file had one.
    return (m_byteOrderMark ? kUtf8Mark : QByteArray()) + body.toUtf8();
}

bool IniFile::save(const QString& path) const
{
    return WriteFileSafely(path, bytes()).ok();
}

bool IniFile::WriteValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    // A file that exists but cannot be read whole is left alone and reported as a failure.
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return false;
    IniFile ini = FromBytes(*bytes);
    // When the key already holds the value, the file is left as it is and the call still succeeds.
    if (!ini.setValue(section, key, value))
        return true;
    return ini.save(path);
}

} // namespace zw7j
