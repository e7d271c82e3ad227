#include "codec/ImageText.h"

namespace zw7j {

bool WriteImageText(CloneImage& image, int address, int width, const QString& text, QChar pad)
{
    const QString field = text.left(width).leftJustified(width, pad);
    for (const QChar c : field) {
        if (c.unicode() > 0xFF)
            return false;
    }
    for (int i = 0; i < width; ++i)
        image[address + i] = static_cast<uint8_t>(field.at(i).unicode());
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
