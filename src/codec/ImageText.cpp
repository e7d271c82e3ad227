/*
 * Moves Latin-1 text between QStrings and fixed-width byte fields of a clone image.
 */
#include "codec/ImageText.h"

#include <algorithm>

namespace zw7j {

bool WriteImageText(CloneImage& image, int address, int width, const QString& text, QChar pad)
{
    const QStringView field = QStringView(text).left(width);
    const auto fitsAByte = [](QChar c) { return c.unicode() <= 0xFF; };
    // Every character is checked before any byte is written, so a refusal leaves the image
    // untouched. The pad is checked only when the text is shorter than width and the pad is
    // needed.
    if (!std::all_of(field.begin(), field.end(), fitsAByte) || (field.size() < width && !fitsAByte(pad)))
        return false;
    for (int i = 0; i < width; ++i)
        image[address + i] = static_cast<uint8_t>((i < field.size() ? field[i] : pad).unicode());
    return true;
}

QString ReadImageText(const CloneImage& image, int address, int width, bool (*accepts)(QChar))
{
    QString text;
    for (int i = 0; i < width; ++i) {
        const QChar c(image[address + i]);
        if (!accepts(c))
            break;
        text += c;
    }
    return text;
}

} // namespace zw7j
