#pragma once
#include "core/DataSet.h"

#include <QByteArray>
#include <QByteArrayView>

namespace zw7j::datafile {

// The records of a data file as bytes (layout in DataFileLayout.h). Decoders take exactly the
// record's bytes; texts keep every character, padding and NUL characters included.
QByteArray EncodeHeader(const DataHeader& header);
DataHeader DecodeHeader(QByteArrayView bytes);

QByteArray EncodeRow(const ChannelRecord& row);
ChannelRecord DecodeRow(QByteArrayView bytes);

QByteArray EncodeDouble(double value);
double DecodeDouble(QByteArrayView bytes);

} // namespace zw7j::datafile
