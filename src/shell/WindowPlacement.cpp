#include "shell/WindowPlacement.h"

#include "ui/FitToScreen.h"
#include "ui/Twips.h"

#include <QSettings>
#include <QStyle>
#include <algorithm>
#include <array>

namespace zw7j {

namespace {

const QString kGroup = QStringLiteral("Settings");
constexpr std::array<const char*, 4> kKeys{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
// A first start leaves some of the screen free around the window.
constexpr double kLargestShare = 0.9;

} // namespace

std::optional<QRect> LoadPlacement(QSettings& settings)
{
    settings.beginGroup(kGroup);
    std::array<int, 4> twips{};
    bool complete = true;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        bool ok = false;
        twips[i] = settings.value(QLatin1String(kKeys[i])).toString().toInt(&ok);
        complete = complete && ok;
    }
    settings.endGroup();
    if (!complete || twips[2] <= 0 || twips[3] <= 0)
        return std::nullopt;
    return QRect(TwipsToPixels(twips[0]), TwipsToPixels(twips[1]), TwipsToPixels(twips[2]), TwipsToPixels(twips[3]));
}

void SavePlacement(QSettings& settings, const QRect& placement)
{
    const std::array<int, 4> pixels{placement.x(), placement.y(), placement.width(), placement.height()};
    settings.beginGroup(kGroup);
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        settings.setValue(QLatin1String(kKeys[i]), QString::number(PixelsToTwips(pixels[i])));
    settings.endGroup();
}

QRect DefaultPlacement(const QRect& available, const QSize& preferred)
{
    QSize size = preferred.boundedTo(available.size() * kLargestShare);
    // Every column in view is worth more than a free margin, wherever the screen can hold them.
    if (preferred.width() <= available.width())
        size.setWidth(preferred.width());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
}

QRect FitOntoScreen(const QRect& placement, const QRect& available)
{
    // The place is the corner of the window's frame and the size of what lies inside it: the
    // title bar and borders come on top. A size fitted to the whole free area (a place kept at
    // scale 1 shown at 1.5) would push the bottom, and the status bar with it, off the screen;
    // the room the dialogs leave for the frame is left here too.
    const QSize frameRoom = available.size() - SizeWithinScreen(available.size(), available);
    QRect fitted(placement.topLeft(), SizeWithinScreen(placement.size(), available));
    const QPoint farthest = available.bottomRight() + QPoint(1, 1) - QPoint(fitted.width() + frameRoom.width(),
        fitted.height() + frameRoom.height());
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), std::max(available.left(), farthest.x())));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), std::max(available.top(), farthest.y())));
    return fitted;
}

} // namespace zw7j
