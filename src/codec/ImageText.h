#pragma once
#include "codec/CloneImage.h"

#include <QString>

namespace zw7j {

// Texts in the image are single-byte character codes (Latin-1).

// Writes the first `width` characters of `text` from `address`, `pad` filling the rest. False, and
// nothing written, when one of those characters has no single-byte code.
bool WriteImageText(CloneImage& image, int address, int width, const QString& text, QChar pad);

// Up to `width` characters from `address`, ending before the first byte `accepts` refuses.
QString ReadImageText(const CloneImage& image, int address, int width, bool (*accepts)(QChar));

} // namespace zw7j
