#pragma once
#include <QRect>

class QScrollArea;
class QWidget;

namespace zw7j {

// The size a window of `wanted` size takes on a screen whose free area is `available`: never
// larger than that area, less a margin for the window's frame and title.
QSize SizeWithinScreen(const QSize& wanted, const QRect& available);

// Puts `content` into a frameless scroll area that shows it whole where the screen allows, and
// sizes `window` (which the area will be laid out in) to fit the screen it is on. The scroll
// bars appear only where the content does not fit.
QScrollArea* ScrollingWhenTooLarge(QWidget& content, QWidget& window);

} // namespace zw7j
