#pragma once
#include "core/ChannelRecord.h"
#include "values/Bands.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zw7j {

// The columns of the community channel list, in the order an export writes them.
enum CsvColumn : int {
    CsvLocation, CsvName, CsvFrequency, CsvDuplex, CsvOffset, CsvTone, CsvRToneFreq, CsvCToneFreq,
    CsvDtcsCode, CsvDtcsPolarity, CsvRxDtcsCode, CsvCrossMode, CsvMode, CsvTStep, CsvSkip, CsvPower,
    CsvComment, CsvUrCall, CsvRpt1Call, CsvRpt2Call, CsvDvCode, kCsvColumnCount
};
extern const std::array<const char*, kCsvColumnCount> kCsvHeader;

using CsvChannelFields = std::array<QString, kCsvColumnCount>;

// The channel number of a Location: "1" … "200" or "L1", "U1" … "L10", "U10"; nothing else.
std::optional<int> ChannelOfLocation(const QString& location);

// A memory or limit channel as the fields of its line; Comment is left empty.
CsvChannelFields ChannelToCsv(const ChannelRecord& row, double freTx, const BandLimits& limits);

// A channel's fields as an export writes them: ChannelToCsv, with what the layout cannot carry
// (CsvLosses, returned in `losses`) named in Comment.
CsvChannelFields ExportedChannelFields(const ChannelRecord& row, double freTx, const BandLimits& limits, QStringList& losses);

// What one line makes of a channel: the channel, or why the line is skipped; and each value the
// radio could not take as written, with what it became (the name's note apart).
struct CsvChannelRead {
    std::optional<ChannelRecord> row;
    double FreTx = 0.0;
    QString skipReason;
    QStringList changes;
    QString nameChange;     // the note of a name spelt in plain letters or shortened, else empty
};
// `base` is the record the line replaces (its channel number and reserved words stay).
CsvChannelRead ChannelFromCsv(const CsvChannelFields& fields, const ChannelRecord& base, const BandLimits& limits);

// What the layout cannot carry of a channel: each field that would read back otherwise
// ("Step Auto reads back as 5 KHz").
QStringList CsvLosses(const ChannelRecord& row, double freTx, const BandLimits& limits);

} // namespace zw7j
