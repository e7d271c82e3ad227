#include "files/DataFile.h"

#include "files/DataFileLayout.h"
#include "files/DataFileRecords.h"
#include "storage/FileFailure.h"
#include "storage/RegularFileRead.h"
#include "values/Bands.h"
#include "values/FixedText.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <bitset>
#include <cmath>

namespace zw7j {

namespace {

using namespace datafile;

// What a user's file must pass beyond the checks every file gets.
struct Checks {
    QString expectedModel;      // empty: any model
    bool userFile = true;       // legacy layout by length, exact length, band variant with a band plan
};

DataFileRead Refused(DataFileError error, const QString& reason)
{
    return {std::nullopt, error, reason};
}

const QString kNotADataFile = QStringLiteral("not a data file of this program");
const QString kCutShort = QStringLiteral("damaged: cut short");

// A model code of plain letters, digits and marks with a channel count the layout allows is
// another model's data file; anything else under a wrong model code is no data file at all.
QString WhatTheFileIs(const DataHeader& header)
{
    const QString model = TrimFixedText(header.ModelCode);
    const bool printable = !model.isEmpty()
        && std::all_of(model.begin(), model.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
    if (!printable || header.RowCount < 0 || header.RowCount > kMaxChannels)
        return kNotADataFile;
    return QStringLiteral("a data file for the model \"%1\"").arg(model);
}

// The companion of a legacy file: its name with the last three characters replaced by "fre".
// Files copied from systems that ignore case come as "CLUB.DAT" and "CLUB.FRE", so when that
// exact name is not there, a name in the same folder that differs only in case is taken (the
// first in name order, should there be several). Empty when there is none.
QString FindCompanion(const QString& path)
{
    const QString exact = path.left(std::max<qsizetype>(0, path.size() - 3)) + QStringLiteral("fre");
    if (QFileInfo::exists(exact))
        return exact;
    const QFileInfo wanted(exact);
    const QDir folder = wanted.dir();
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

void AppendRowsFrom(QByteArrayView rowBytes, QByteArrayView freTxBytes, int count, DataCopy& copy)
{
    copy.header.RowCount = 0;
    for (int k = 0; k < count; ++k) {
        const ChannelRecord row = DecodeRow(rowBytes.sliced(k * kRowSize, kRowSize));
        const double freTx = freTxBytes.isEmpty() ? row.FreRx : DecodeDouble(freTxBytes.sliced(k * kFreTxSize, kFreTxSize));
        copy.AppendRow(row, freTx);
    }
}

// Rows and transmit frequencies after the header. Bytes after the last transmit frequency are
// not the data set's and are left unread.
bool ReadCurrentRows(QByteArrayView bytes, int count, DataCopy& copy)
{
    const qsizetype needed = kHeaderSize + qsizetype(kRowSize + kFreTxSize) * count;
    if (bytes.size() < needed)
        return false;
    AppendRowsFrom(bytes.sliced(kHeaderSize, kRowSize * count),
        bytes.sliced(kHeaderSize + kRowSize * count, kFreTxSize * count), count, copy);
    return true;
}

// A legacy file's rows, from its companion; no companion means no rows. The rows carry no
// transmit frequencies, so each takes its receive frequency.
bool ReadLegacyRows(std::optional<QByteArrayView> companion, int count, DataCopy& copy)
{
    if (!companion) {
        copy.header.RowCount = 0;
        return true;
    }
    if (companion->size() < qsizetype(kRowSize) * count)
        return false;
    AppendRowsFrom(companion->first(qsizetype(kRowSize) * count), {}, count, copy);
    return true;
}

// A number that is not finite cannot be shown, edited or compared: the file is damaged.
bool HasFiniteNumbers(const DataCopy& copy)
{
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        if (!std::isfinite(copy.rows[slot].FreRx) || !std::isfinite(copy.rows[slot].Offset)
            || !std::isfinite(copy.FreTx[slot]))
            return false;
    }
    return true;
}

bool HasValidChannelNumbers(const DataCopy& copy)
{
    std::bitset<kMaxChannels + 1> seen;
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        const int number = copy.rows[slot].ChNum;
        if (number < 1 || number > kMaxChannels || seen.test(number))
            return false;
        seen.set(number);
    }
    return true;
}

bool IsLegacyLayout(QByteArrayView bytes, const Checks& checks)
{
    return checks.userFile && bytes.size() == kLegacyFileSize;
}

DataFileRead ReadFromBytes(QByteArrayView bytes, const Checks& checks, std::optional<QByteArrayView> companion)
{
    if (bytes.isEmpty())
        return Refused(DataFileError::Damaged, QStringLiteral("the file is empty"));
    if (bytes.size() < kHeaderSize) {
        const bool ours = !checks.expectedModel.isEmpty() && bytes.startsWith(checks.expectedModel.toLatin1());
        return Refused(DataFileError::Damaged, ours ? kCutShort : kNotADataFile);
    }

    DataCopy copy;
    copy.header = DecodeHeader(bytes.first(kHeaderSize));
    if (!checks.expectedModel.isEmpty() && TrimFixedText(copy.header.ModelCode) != checks.expectedModel)
        return Refused(DataFileError::ModelMismatch, WhatTheFileIs(copy.header));
    const int count = copy.header.RowCount;
    if (count < 0 || count > kMaxChannels)
        return Refused(DataFileError::Damaged, QStringLiteral("damaged: it counts %1 channels, not 0-%2").arg(count).arg(kMaxChannels));
    if (checks.userFile && !DeriveBandLimits(BandTextOfVariant(copy.header.BandVariant)))
        return Refused(DataFileError::Damaged, QStringLiteral("damaged: band plan %1 is unknown").arg(copy.header.BandVariant));

    const bool rowsRead = IsLegacyLayout(bytes, checks)
        ? ReadLegacyRows(companion, count, copy)
        : ReadCurrentRows(bytes, count, copy);
    if (!rowsRead)
        return Refused(DataFileError::Damaged, kCutShort);
    if (!HasValidChannelNumbers(copy))
        return Refused(DataFileError::Damaged, QStringLiteral("damaged: a channel number outside 1-%1 or given twice").arg(kMaxChannels));
    if (!HasFiniteNumbers(copy))
        return Refused(DataFileError::Damaged, QStringLiteral("damaged: a frequency that is not a number"));
    copy.SwapVfoANumbers();
    return {std::move(copy), DataFileError::None, QString()};
}

DataFileRead ReadFile(const QString& path, const Checks& checks)
{
    // One byte more than the largest file tells a longer file from the legacy layout's length.
    const RegularFileBytes file = ReadRegularFileOrWhy(path, kLargestFileSize + 1);
    if (!file.bytes)
        return Refused(DataFileError::Damaged, file.whyNot);
    const std::optional<QByteArray>& bytes = file.bytes;
    if (!IsLegacyLayout(*bytes, checks))
        return ReadFromBytes(*bytes, checks, std::nullopt);

    const QString companionPath = FindCompanion(path);
    if (companionPath.isEmpty())
        return ReadFromBytes(*bytes, checks, std::nullopt);
    const RegularFileBytes companion = ReadRegularFileOrWhy(companionPath, qint64(kRowSize) * kMaxChannels);
    if (!companion.bytes)
        return Refused(DataFileError::Damaged, QStringLiteral("its channel file ") + PathAndReason(companionPath, companion.whyNot));
    return ReadFromBytes(*bytes, checks, QByteArrayView(*companion.bytes));
}

} // namespace

DataFileRead ReadDataFile(const QString& path, const QString& expectedModel)
{
    return ReadFile(path, Checks{expectedModel, true});
}

DataFileRead ReadDataFileBytes(QByteArrayView bytes, const QString& expectedModel, std::optional<QByteArrayView> companion)
{
    return ReadFromBytes(bytes, Checks{expectedModel, true}, companion);
}

DataFileRead ReadInitTemplate(const QString& path)
{
    return ReadFile(path, Checks{QString(), false});
}

} // namespace zw7j
