/*
 * Measures contrast with the relative luminance of the web accessibility guidelines. Where a fixed
 * text colour, blended over its background, lacks the asked contrast, it walks the colour's HSL
 * lightness away from the background until the contrast is reached.
 */
#include "ui/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace zw7j {

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// A see-through colour as it shows over the background.
QColor Opaque(const QColor& colour, const QColor& background)
{
    const QColor top = colour.toRgb();
    const QColor under = background.toRgb();
    // The background's own alpha is not used; the blended result is always opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
        float(top.blueF() * a + under.blueF() * (1 - a)));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Example: white (luminance 1) on black (0) gives 1.05 / 0.05 = 21, and two equal colours give
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double minimumContrast)
{
    if (ContrastRatio(Opaque(wanted, background), background) >= minimumContrast)
        return wanted;
    // Below this luminance white text contrasts more than black text does.
    const bool lighten = Luminance(background) < 0.179;
    const QColor hsl = Opaque(wanted, background).toHsl();
    const int step = lighten ? 8 : -8;
    // Lightness moves in steps of 8 from the blended colour, e.g. 100, 108, 116 … on a dark
    // background, and stops before leaving 0-255. A candidate found here is opaque even when
    // `wanted` was not.
    for (int lightness = hsl.lightness() + step; lightness >= 0 && lightness <= 255; lightness += step) {
        const QColor candidate = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (ContrastRatio(candidate, background) >= minimumContrast)
            return candidate;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace zw7j
