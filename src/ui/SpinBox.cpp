#include "ui/SpinBox.h"

#include <QWheelEvent>

namespace zw7j {

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    // A box left to take the focus by the wheel would take the wheel too.
    setFocusPolicy(Qt::StrongFocus);
}

void SpinBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

} // namespace zw7j
