/*
 * Turns Return or Enter in each watched control into a Tab press sent to that same control, and
 * swallows the original key.
 */
#include "dialogs/EnterMovesFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zw7j {

void EnterMovesFocus::watch(QWidget& control)
{
    control.installEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The control handles the Tab by moving focus on, and returning true keeps Enter from reaching
    // the dialog's default button.
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

} // namespace zw7j
