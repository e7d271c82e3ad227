#pragma once
#include <QColor>

class QPalette;

namespace zw7j {

// Contrast of two colours as the web accessibility guidelines define it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast the program accepts for its fixed text colours, and for dimmed text.
constexpr double kTextContrast = 4.5;
constexpr double kDimmedTextContrast = 3.0;

// A colour the program fixes (the blue header and label texts) as shown on `background`: kept
// as it is where it reads well, which is the case on the usual light palettes; on a dark
// background made lighter (on a light one darker), keeping its hue, until it reads well. Any
// window or dialog that fixes a text colour picks it through this, so a dark palette never
// hides it.
QColor ReadableOn(const QColor& wanted, const QColor& background, double minimumContrast = kTextContrast);

} // namespace zw7j
