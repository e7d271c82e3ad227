#pragma once
#include <QString>
#include <cstdint>

namespace zw7j {

// DTMF texts: the radio keeps "*" as the hexadecimal digit E and "#" as F.
// Both work character by character and leave every other character unchanged.
QString DtmfToDisplay(const QString& hexDigits);  // "E" -> "*", "F" -> "#"
QString DtmfToDigits(const QString& dtmfText);    // "*" -> "E", "#" -> "F"

// Two upper-case hexadecimal digits ("05", "FF").
QString ByteToHex(uint8_t byte);

// The part of a path after its last folder separator, "\" or "/" (both count, as paths here
// use "/"); the whole text when it has none.
QString FileNameOfPath(const QString& path);

} // namespace zw7j
