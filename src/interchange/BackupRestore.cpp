/*
 * Turns stored radio image backups into data sets and rows for the backup list. DecodeBackup lays
 * a backup's image over a copy of a base data set. SummariseBackups does this for each backup
 * against the working copy, then counts the memory channels in use and compares the two copies. A
 * backup that cannot be opened, or has no image, keeps both of those empty.
 */
#include "interchange/BackupRestore.h"

#include "codec/Codec.h"
#include "values/ChannelNumbers.h"

#include <algorithm>

namespace zw7j {

std::optional<DataCopy> DecodeBackup(const ImageBackup& backup, const DataCopy& base,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults)
{
    if (!backup.canOpen() || !backup.image)
        return std::nullopt;
    // The image is decoded into a copy, so base is left as it was whatever the image holds.
    DataCopy copy = base;
    DecodeImage(*backup.image, copy, uint8_t(backup.typeCode()), pChannelDefaults);
    return copy;
}

int MemoryChannelsInUse(const DataCopy& copy)
{
    // Only rows below RowCount are looked at; a row counts when InUse is set and its number is
    // from 1 to kLastMemoryChannel, so higher numbers are never counted.
    return int(std::count_if(copy.rows.begin(), copy.rows.begin() + copy.RowCount(),
        [](const ChannelRecord& row) { return row.InUse != 0 && row.ChNum >= 1 && row.ChNum <= kLastMemoryChannel; }));
}

QString BackupIdentityText(const ImageBackup& backup)
{
    if (!backup.identity)
        return QStringLiteral("identity unknown");
    return QStringLiteral("%1 %2, type code %3").arg(backup.identity->model, backup.identity->version).arg(backup.identity->typeCode);
}

QList<BackupSummary> SummariseBackups(const QList<ImageBackup>& backups, const DataCopy& workingCopy,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults)
{
    QList<BackupSummary> summaries;
    for (const ImageBackup& backup : backups) {
        BackupSummary summary{backup, std::nullopt, std::nullopt};
        if (const std::optional<DataCopy> decoded = DecodeBackup(backup, workingCopy, pChannelDefaults)) {
            summary.channelsInUse = MemoryChannelsInUse(*decoded);
            summary.differences = CompareDataCopies(workingCopy, *decoded);
        }
        summaries.append(summary);
    }
    return summaries;
}

} // namespace zw7j
