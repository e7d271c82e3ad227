#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zw7j {

// One record of a comma-separated file, with the lines it starts and ends on (counted from 1).
struct CsvRecord {
    int line = 0;
    int lastLine = 0;
    QStringList fields;
    // False when a quote stands inside an unquoted field, text follows a closing quote, or a
    // quoted field is left open.
    bool wellFormed = true;
};

// The records of a comma-separated text, one at a time, so that a long text never has all its
// records in memory at once: fields split at commas, a field in double quotes may hold commas,
// line breaks and doubled quotes. CRLF and LF both end a record; empty lines give no record.
// A quoted field still open at the end of a line ends there when the next line reads as a record
// of its own (well-formed, with as many fields as the record before), so that one stray quote
// does not swallow the lines after it; the record is then not well-formed.
// Cells copied from a spreadsheet read the same way with a tab as the separator.
// The text must outlive the reader.
class CsvRecordReader {
public:
    explicit CsvRecordReader(const QString& text, QChar separator = QLatin1Char(','));
    // The next record, or nothing at the end of the text.
    std::optional<CsvRecord> next();

private:
    QString readField(bool& wellFormed);
    bool atLineEnd() const;
    void skipLineEnd();
    // Whether the line after the line end at the reading position reads as a record of its own.
    bool nextLineIsARecord() const;

    const QString& m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
    qsizetype m_fieldsOfLastRecord = 0;   // records of one text have the same fields, as a rule
};

// Every record of a text at once (CsvRecordReader).
QList<CsvRecord> ParseCsv(const QString& text);

// The largest CSV file read: far more than any channel list, small enough to read at once.
constexpr qint64 kLargestCsvFile = 16 * 1024 * 1024;

// The text of a CSV file, read as the data files are: only a regular file (a FIFO or a device
// is refused without waiting or reading without end), and at most kLargestCsvFile bytes.
struct CsvFile {
    QString text;
    QString whyNot;     // why it could not be read, for the line under the message; empty when it was
};
CsvFile ReadCsvFile(const QString& path);

// The file's bytes as text: UTF-8, a leading byte-order mark dropped.
QString CsvTextFromBytes(const QByteArray& bytes);

// One record ended by CRLF; a field holding the separator, a quote or a line break is quoted.
QString CsvLine(const QStringList& fields, QChar separator = QLatin1Char(','));

} // namespace zw7j
