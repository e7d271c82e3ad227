/*
 * Reads and writes comma-separated text. CsvRecordReader moves a position and a line counter
 * through text it does not own: next() collects fields from readField until it reaches a line end,
 * and skipLineEnd steps over CR, LF or CRLF. For a quoted field, readField asks nextLineIsARecord
 * at each line end whether to stop there. That check parses the next line on its own and compares
 * its field count with that of the last record returned. ReadCsvFile reads a capped number of
 * bytes, CsvTextFromBytes decodes them, and CsvLine writes one record with quotes only where they
 * are needed.
 */
#include "interchange/Csv.h"

#include "storage/RegularFileRead.h"


namespace zw7j {

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

} // namespace

CsvRecordReader::CsvRecordReader(const QString& text, QChar separator) : m_text(text), m_separator(separator) {}

std::optional<CsvRecord> CsvRecordReader::next()
{
    // An empty line gives one empty field and leaves lineHasText false, so the loop moves on
    // without returning it. A line holding only a separator counts as text and gives empty fields.
    while (m_pos < m_text.size()) {
        CsvRecord record;
        record.line = m_line;
        // The field count of the last record is used as a guess at the size, since the records of
        // one text usually match.
        record.fields.reserve(m_fieldsOfLastRecord);
        bool lineHasText = false;
        while (true) {
            lineHasText |= m_pos < m_text.size() && !atLineEnd();
            record.fields.append(readField(record.wellFormed));
            record.lastLine = m_line;
            if (m_pos >= m_text.size()) {
                // Only a quoted field left open takes in the text's last line break.
                if (m_text.endsWith(kLf))
                    record.lastLine = m_line - 1;
                break;
            }
            if (m_text[m_pos] == m_separator) {
                ++m_pos;
                lineHasText = true;
                continue;
            }
            // Neither the end of the text nor a separator, so the reader stands at a line end: the
            // record ends here.
            skipLineEnd();
            break;
        }
        if (lineHasText) {
            // Only returned records set this count. nextLineIsARecord compares against it, and it
            // starts at 0 before the first record.
            m_fieldsOfLastRecord = record.fields.size();
            return record;
        }
    }
    return std::nullopt;
}

QString CsvRecordReader::readField(bool& wellFormed)
{
    QString field;
    if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
        ++m_pos;
        bool closed = false;
        while (m_pos < m_text.size()) {
            // When the line after this one reads as a record of its own, the field is cut here and
            // left unclosed, which marks the record as not well-formed.
            if (atLineEnd() && nextLineIsARecord())
                break;
            const QChar c = m_text[m_pos++];
            if (c == kQuote) {
                if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
                    field.append(kQuote);
                    ++m_pos;
                    continue;
                }
                closed = true;
                break;
            }
            // An LF inside a quoted field moves the line counter, so lastLine and later line
            // numbers stay right. CR characters are kept in the field text.
            if (c == kLf)
                ++m_line;
            field.append(c);
        }
        if (!closed)
            wellFormed = false;
        // Anything between the closing quote and the next comma or line end spoils the field.
        while (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd()) {
            wellFormed = false;
            field.append(m_text[m_pos++]);
        }
        return field;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd()) {
        if (m_text[m_pos] == kQuote)
            wellFormed = false;
        ++m_pos;
    }
    return m_text.mid(start, m_pos - start);
}

bool CsvRecordReader::atLineEnd() const
{
    // The caller must keep m_pos inside the text. A CR counts as a line end only before an LF or
    // as the last character, so a lone CR elsewhere stays field text.
    const QChar c = m_text[m_pos];
    return c == kLf || (c == kCr && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] == kLf));
}

bool CsvRecordReader::nextLineIsARecord() const
{
    // With fewer than two fields, any line without a separator would match by count, and a quoted
    // field could then never span lines. A count of 0 also covers the first record of a text.
    if (m_fieldsOfLastRecord < 2)
        return false;
    // indexOf gives -1 when there is no LF, so start is 0 and the check fails. An LF as the last
    // character leaves no next line.
    const qsizetype start = m_text.indexOf(kLf, m_pos) + 1;
    if (start <= 0 || start >= m_text.size())
        return false;
    const qsizetype end = m_text.indexOf(kLf, start);
    // The line alone: a quote it leaves open runs to its end and makes it not well-formed.
    const QString line = m_text.mid(start, end < 0 ? -1 : end - start);
    // The nested reader refers to the local `line`, which outlives it.
    CsvRecordReader reader(line, m_separator);
    const std::optional<CsvRecord> record = reader.next();
    return record && record->wellFormed && record->fields.size() == m_fieldsOfLastRecord;
}

void CsvRecordReader::skipLineEnd()
{
    // CRLF is stepped over as one line end, and so is a CR that ends the text.
    if (m_text[m_pos] == kCr)
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == kLf)
        ++m_pos;
    ++m_line;
}

QList<CsvRecord> ParseCsv(const QString& text)
{
    QList<CsvRecord> records;
    CsvRecordReader reader(text);
    while (std::optional<CsvRecord> record = reader.next())
        records.append(std::move(*record));
    return records;
}

CsvFile ReadCsvFile(const QString& path)
{
    // One byte more than the cap shows a file that is too long.
    const RegularFileBytes file = ReadRegularFileOrWhy(path, kLargestCsvFile + 1);
    if (!file.bytes)
        return {QString(), file.whyNot};
    // Only a file longer than the cap can reach this size, because the read stops one byte past
    // it.
    if (file.bytes->size() > kLargestCsvFile)
        return {QString(), QStringLiteral("larger than %1 MB, too large for a channel list").arg(kLargestCsvFile / (1024 * 1024))};
    return {CsvTextFromBytes(*file.bytes), QString()};
}

QString CsvTextFromBytes(const QByteArray& bytes)
{
    // The mark is dropped only at the very start; the rest is decoded as UTF-8.
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    return QString::fromUtf8(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes);
}

QString CsvLine(const QStringList& fields, QChar separator)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        // Only fields that need quoting are quoted. For example, a"b becomes "a""b", while a plain
        // abc stays as it is.
        const bool needsQuotes = field.contains(separator) || field.contains(kQuote) || field.contains(kCr)
            || field.contains(kLf);
        if (!needsQuotes) {
            quoted.append(field);
            continue;
        }
        QString escaped = field;
        escaped.replace(kQuote, QStringLiteral("\"\""));
        quoted.append(kQuote + escaped + kQuote);
    }
    return quoted.join(separator) + QStringLiteral("\r\n");
}

} // namespace zw7j
