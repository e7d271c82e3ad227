#pragma once
#include <QString>
#include <QStringList>

namespace zw7j {

// A private-profile INI file: section and key names match without regard to case, values come
// back without surrounding blanks and whole (commas and backslashes are plain characters), a
// missing key gives the caller's default, and a write replaces the key's value or adds the key
// while keeping every other line as it was. Files are UTF-8; a file that is not valid UTF-8 is
// read as Latin-1.
class IniFile {
public:
    // An absent or unreadable file reads as an empty one.
    static IniFile Load(const QString& path);
    // The file's bytes as read from disk.
    static IniFile FromBytes(const QByteArray& bytes);
    static IniFile FromText(const QString& text);

    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    QString text() const;

    // Writes the file through a temporary copy; false when it cannot be written.
    bool save(const QString& path) const;

    // Reads the file, sets one key and writes it back: the settings file's way of writing.
    static bool WriteValue(const QString& path, const QString& section, const QString& key, const QString& value);

private:
    // Line index of the section header, or -1.
    int findSection(const QString& section) const;
    // Line index of the key inside the section starting after `sectionLine`, or -1.
    int findKey(int sectionLine, const QString& key) const;
    int sectionEnd(int sectionLine) const;

    QStringList m_lines;
    bool m_crlf = false;    // a file written with CR LF line ends keeps them
};

} // namespace zw7j
