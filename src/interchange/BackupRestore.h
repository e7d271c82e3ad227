#pragma once
#include "core/DataSet.h"
#include "files/ImageBackup.h"
#include "interchange/DataSetDiff.h"

#include <array>
#include <optional>

namespace zw7j {

// A backup read back into a data set over `base`, as a read of that radio would make it: with
// the type code kept beside it (0 for a backup that has none). Nothing for a backup that cannot
// be opened.
std::optional<DataCopy> DecodeBackup(const ImageBackup& backup, const DataCopy& base,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults);

// The memory channels (1-200) that hold a channel.
int MemoryChannelsInUse(const DataCopy& copy);

// "QN-80K V100, type code 0", or "identity unknown" for a backup kept without one.
QString BackupIdentityText(const ImageBackup& backup);

// What the list of backups shows of one: when, read or write, the identity, the channels in use
// and, against `workingCopy`, how many differences (the compare of two data sets); a backup that
// cannot be opened shows why instead of the last two.
struct BackupSummary {
    ImageBackup backup;
    std::optional<int> channelsInUse;
    std::optional<QList<Difference>> differences;
};
QList<BackupSummary> SummariseBackups(const QList<ImageBackup>& backups, const DataCopy& workingCopy,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults);

} // namespace zw7j
