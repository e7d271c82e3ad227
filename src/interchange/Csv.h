#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zw7j {

// One record of a comma-separated file, with the line it starts on (counted from 1).
struct CsvRecord {
    int line = 0;
    QStringList fields;
    // False when a quote stands inside an unquoted field, text follows a closing quote, or a
    // quoted field is still open at the end of the file.
    bool wellFormed = true;
};

// The records of a comma-separated text: fields split at commas, a field in double quotes may
// hold commas, line breaks and doubled quotes. CRLF and LF both end a record; empty lines give
// no record.
QList<CsvRecord> ParseCsv(const QString& text);

// The file's bytes as text: UTF-8, a leading byte-order mark dropped.
QString CsvTextFromBytes(const QByteArray& bytes);

// One record ended by CRLF; a field holding a comma, a quote or a line break is quoted.
QString CsvLine(const QStringList& fields);

} // namespace zw7j
