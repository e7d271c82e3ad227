#pragma once
#include <QString>

namespace zw7j {

// The 16 characters the radio keeps for a DTMF memory as the data set holds it: "*" and "#" as
// the digits E and F, and "-" in every unused place. An empty memory and one of 16 dashes are
// the same to the radio, and so are a memory and the same text with spaces after it.
QString DtmfMemoryAsStored(const QString& memory);

} // namespace zw7j
