#pragma once
#include "core/DataSet.h"
#include "values/BandLimits.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zw7j {

// The channel list in the community CSV layout: the header, then every memory channel in use,
// then the scan limits. What the layout cannot carry is listed per channel ("U3: Step Auto reads
// back as 5 KHz") and named in that channel's Comment.
struct CsvExport {
    QString text;
    QStringList losses;
    int channels = 0;
};
CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits);

// Reads channels from CSV text into `copy`: each imported channel replaces the channel at its
// position; banks, settings and other channels stay. Each line stands on its own: a line that
// cannot be used is skipped, and every skip and every value changed on the way is reported
// with its line number. When the header lacks Location or Frequency, or no line is usable,
// `error` says why and the copy is unchanged.
struct CsvImport {
    int imported = 0;
    int skipped = 0;
    QStringList report;
    std::optional<QString> error;
};
CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits);

// The import report as the user reads it: a summary line, then each skip and change.
QString CsvImportSummary(const CsvImport& result);

} // namespace zw7j
