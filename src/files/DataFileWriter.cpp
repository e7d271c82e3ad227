/*
 * Turns a data copy into the bytes of the current layout and writes them: the header, then every
 * row, then every transmit frequency in the same order. The VFO-A numbers are swapped on a private
 * copy, leaving the caller's data as it was; the reader swaps them back after loading.
 */
#include "files/DataFile.h"

#include "files/DataFileLayout.h"
#include "files/DataFileRecords.h"


namespace zw7j {

using namespace datafile;

QByteArray DataFileBytes(const DataCopy& copy)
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

FileWriteResult WriteDataFile(const QString& path, const DataCopy& copy)
{
    return WriteFileSafely(path, DataFileBytes(copy));
}

} // namespace zw7j
