#include "files/DataFile.h"

#include "files/DataFileLayout.h"
#include "files/DataFileRecords.h"

#include <QSaveFile>

namespace zw7j {

namespace {

using namespace datafile;

// The whole file in the current layout, with 221 and 222 exchanged as files keep them.
QByteArray FileBytes(const DataCopy& copy)
{
    DataCopy onDisk = copy;
    onDisk.SwapVfoANumbers();
    const int count = onDisk.RowCount();
    QByteArray bytes = EncodeHeader(onDisk.header);
    bytes.reserve(kHeaderSize + (kRowSize + kFreTxSize) * count);
    for (int slot = 0; slot < count; ++slot)
        bytes += EncodeRow(onDisk.rows[slot]);
    for (int slot = 0; slot < count; ++slot)
        bytes += EncodeDouble(onDisk.FreTx[slot]);
    return bytes;
}

} // namespace

bool WriteDataFile(const QString& path, const DataCopy& copy)
{
    const QByteArray bytes = FileBytes(copy);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zw7j
