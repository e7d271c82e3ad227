#pragma once
#include "core/DataSet.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zw7j {

// The JSON text that show --json prints (DataSetJsonText), read back into a copy: exactly what
// it says, with nothing snapped, rounded or filled in, so that the copy saves to the very bytes
// of the data file it came from. Texts shorter than their field are padded with blanks, as a
// data file pads them. Refused, with `error` naming the key's path as show --json spells it
// ("Rows[12].ChNum: 999 is not a channel number"): text that is not JSON, a missing, unknown or
// mistyped key, a whole number outside 16 bits, a number that is not finite, a channel number
// outside 1-232 or given twice, more than 232 rows, a text longer than its field or holding a
// character outside Latin-1, another model than `expectedModel` or a band variant other than 0.
// What a data file can hold but the radio would refuse is left to the check.
struct DataSetJsonRead {
    std::optional<DataCopy> copy;
    QString error;
};
DataSetJsonRead DataSetFromJson(QByteArrayView json, const QString& expectedModel);

} // namespace zw7j
