#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace zw7j {

// A private-profile INI file: section and key names match without regard to case, values come
// back without surrounding blanks and whole (commas and backslashes are plain characters), a
// missing key gives the caller's default, and a write replaces the key's value or adds the key.
// Every line a write does not change keeps its bytes: its line end, the file's byte-order mark
// and its encoding. Files are UTF-8; a file that is not valid UTF-8 is Latin-1 and stays so
// unless a value written cannot be said in Latin-1 (then the whole file becomes UTF-8, with the
// same text); a file that starts with a UTF-16 byte-order mark is UTF-16 in that byte order and
// stays so.
class IniFile {
public:
    // An absent, unreadable or oversized file reads as an empty one.
    static IniFile Load(const QString& path);
    // The file's bytes as read from disk.
    static IniFile FromBytes(const QByteArray& bytes);
    static IniFile FromText(const QString& text);

    bool HasSection(const QString& section) const { return findSection(section) >= 0; }
    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // The keys of the first section of that name and their values, as value() gives them, in the
    // file's order (a key written twice comes twice). They are views of this file's lines, good
    // until the file is changed or goes.
    QList<std::pair<QStringView, QStringView>> entries(const QString& section) const;
    // False when the key already held that value and nothing changed.
    bool setValue(const QString& section, const QString& key, const QString& value);
    QString text() const;
    // The file's bytes in its own encoding.
    QByteArray bytes() const;

    // Writes the file safely (a full disk leaves the old file as it was); false when it cannot be written.
    bool save(const QString& path) const;

    // Reads the file, sets one key and writes it back: the settings file's way of writing. A file
    // whose key already holds the value is not written at all; a file that exists but cannot be
    // read whole is never overwritten.
    static bool WriteValue(const QString& path, const QString& section, const QString& key, const QString& value);

private:
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE };
    struct Line {
        QString text;
        QString end;    // "\r\n", "\n", or empty for a last line without one
    };

    // Line index of the section header, or -1.
    int findSection(const QString& section) const;
    // Line index of the key inside the section starting after `sectionLine`, or -1.
    int findKey(int sectionLine, const QString& key) const;
    int sectionEnd(int sectionLine) const;
    void insertLine(int at, const QString& text);

    QList<Line> m_lines;
    QString m_newLine = QStringLiteral("\n");   // for added lines: CR LF when the file uses it
    Encoding m_encoding = Encoding::Utf8;
    bool m_byteOrderMark = false;
};

} // namespace zw7j
