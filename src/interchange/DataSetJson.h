#pragma once
#include "core/DataSet.h"

#include <QByteArray>
#include <QJsonObject>

namespace zw7j {

// The whole copy as one JSON object: "ModelCode", "BandVariant", "Options" (every field by its
// name, P1Channel … P4Channel, CwId, Password, DtmfMemories, Reserved), "Rows" in table order
// and "Banks" (10 arrays of 220 slots). Texts are whole, padding included; channel numbers are
// in memory numbering; doubles read back to the same value.
QJsonObject DataSetToJson(const DataCopy& copy);

// The object as compact JSON text: one line, ended by a line feed.
QByteArray DataSetJsonText(const DataCopy& copy);

} // namespace zw7j
