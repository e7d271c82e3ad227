#include "ui/FitToScreen.h"

#include <QBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace zw7j {

namespace {

// Room for the window manager's frame and title bar around a window sized to the free area.
constexpr int kFrameMargin = 40;

// Asks the screen's free area each time the window is laid out, so that a window moved to
// another screen fits that one.
class ContentSizedArea : public QScrollArea {
public:
    ContentSizedArea(QWidget& content, QWidget& window)
        : m_window(window)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(&content);
        // Tab goes from field to field and round again; the area itself is no stop on the way.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        // The whole content, or what the screen leaves with room for both scroll bars.
        const QSize whole = widget()->sizeHint();
        const QScreen* screen = m_window.screen();
        if (!screen)
            return whole;
        const QSize around = aroundArea();
        const QSize room = SizeWithinScreen(whole + around, screen->availableGeometry()) - around;
        if (room.width() >= whole.width() && room.height() >= whole.height())
            return whole;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return (whole + QSize(bar, bar)).boundedTo(room);
    }

private:
    // What the window's layout puts around the area: its margins and the other rows.
    QSize aroundArea() const
    {
        const auto* box = qobject_cast<const QBoxLayout*>(m_window.layout());
        if (!box)
            return {};
        const QMargins margins = box->contentsMargins();
        QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        for (int i = 0; i < box->count(); ++i) {
            QLayoutItem* item = box->itemAt(i);
            if (item->widget() != this)
                around.rheight() += item->sizeHint().height() + box->spacing();
        }
        return around;
    }

    QWidget& m_window;
};

} // namespace

QSize SizeWithinScreen(const QSize& wanted, const QRect& available)
{
    const QSize room(available.width() - kFrameMargin, available.height() - kFrameMargin);
    return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

QScrollArea* ScrollingWhenTooLarge(QWidget& content, QWidget& window)
{
    return new ContentSizedArea(content, window);
}

} // namespace zw7j
