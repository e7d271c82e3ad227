#include "interchange/Csv.h"

namespace zw7j {

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

// Walks the text once; `record` collects the fields of the record being read.
class CsvScanner {
public:
    explicit CsvScanner(const QString& text) : m_text(text) {}

    QList<CsvRecord> records()
    {
        while (m_pos < m_text.size())
            readRecord();
        return m_records;
    }

private:
    void readRecord()
    {
        CsvRecord record;
        record.line = m_line;
        bool lineHasText = false;
        while (true) {
            lineHasText |= m_pos < m_text.size() && !atLineEnd();
            record.fields.append(readField(record.wellFormed));
            if (m_pos >= m_text.size())
                break;
            if (m_text[m_pos] == kComma) {
                ++m_pos;
                lineHasText = true;
                continue;
            }
            skipLineEnd();
            break;
        }
        if (lineHasText)
            m_records.append(record);
    }

    QString readField(bool& wellFormed)
    {
        QString field;
        if (m_pos < m_text.size() && m_text[m_pos] == kQuote) {
            ++m_pos;
            bool closed = false;
            while (m_pos < m_text.size()) {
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
                if (c == kLf)
                    ++m_line;
                field.append(c);
            }
            if (!closed)
                wellFormed = false;
            // Anything between the closing quote and the next comma or line end spoils the field.
            while (m_pos < m_text.size() && m_text[m_pos] != kComma && !atLineEnd()) {
                wellFormed = false;
                field.append(m_text[m_pos++]);
            }
            return field;
        }
        while (m_pos < m_text.size() && m_text[m_pos] != kComma && !atLineEnd()) {
            if (m_text[m_pos] == kQuote)
                wellFormed = false;
            field.append(m_text[m_pos++]);
        }
        return field;
    }

    bool atLineEnd() const
    {
        const QChar c = m_text[m_pos];
        return c == kLf || (c == kCr && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] == kLf));
    }

    void skipLineEnd()
    {
        if (m_text[m_pos] == kCr)
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == kLf)
            ++m_pos;
        ++m_line;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    QList<CsvRecord> m_records;
};

} // namespace

QList<CsvRecord> ParseCsv(const QString& text)
{
    return CsvScanner(text).records();
}

QString CsvTextFromBytes(const QByteArray& bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    return QString::fromUtf8(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes);
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        const bool needsQuotes = field.contains(kComma) || field.contains(kQuote) || field.contains(kCr)
            || field.contains(kLf);
        if (!needsQuotes) {
            quoted.append(field);
            continue;
        }
        QString escaped = field;
        escaped.replace(kQuote, QStringLiteral("\"\""));
        quoted.append(kQuote + escaped + kQuote);
    }
    return quoted.join(kComma) + QStringLiteral("\r\n");
}

} // namespace zw7j
