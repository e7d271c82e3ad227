#pragma once
#include <QRect>
#include <optional>

class QSettings;

namespace zw7j {

// The main window's position and size in the per-user settings store: group "Settings", keys
// MainLeft, MainTop, MainWidth and MainHeight, in twips as decimal texts.
std::optional<QRect> LoadPlacement(QSettings& settings);
void SavePlacement(QSettings& settings, const QRect& placement);

// Where the window goes on a first start, or when the stored place lies on no screen any more:
// the preferred size (all columns, a good many rows) where the screen allows, centred in the
// screen's free area. It is at most nine tenths of that area each way, except that the full
// width is used whenever every column then fits.
QRect DefaultPlacement(const QRect& available, const QSize& preferred);

// A stored place on a screen whose free area is `available`: shrunk to that area, less room for
// the window's frame and title bar, where it is larger (a place kept at another scale factor or on
// a larger screen), then moved into it with that room.
QRect FitOntoScreen(const QRect& placement, const QRect& available);

} // namespace zw7j
