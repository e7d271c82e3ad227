/*
 * One event filter on the application object sees the events of every object first and keeps three
 * habits. On Polish, a combo box or spin box loses wheel focus; a key press of Enter clicks a
 * focused, enabled push button; a wheel over a combo box or spin box without focus is refused,
 * unless the combo box's list is open. The filter is found again by its object name, so a second
 * call installs nothing.
 */
#include "ui/DesktopControlHabits.h"

#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace zw7j {

namespace {

constexpr char kName[] = "desktopControlHabits";

class DesktopControlHabits : public QObject {
public:
    explicit DesktopControlHabits(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Left to take the focus by the wheel, a list or spin box would take the wheel too.
        if (event->type() == QEvent::Polish && takesWheelOnlyWithFocus(watched)) {
            auto* widget = static_cast<QWidget*>(watched);
            // Only a policy that takes focus by the wheel is lowered, to StrongFocus, so NoFocus
            // or TabFocus set by hand stays.
            if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
        }
        if (event->type() == QEvent::KeyPress)
            return enterPresses(watched, static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::Wheel && wheelPassesBy(watched)) {
            // Ignored, a real wheel's event goes on to the widgets under the control.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    static bool enterPresses(QObject* watched, const QKeyEvent& key)
    {
        auto* button = qobject_cast<QPushButton*>(watched);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // The keypad's flag is dropped so keypad Enter counts as plain Enter; Shift, Ctrl or Alt
        // with Enter is left to the widget.
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (!button || !enter || modifiers != Qt::NoModifier || !button->hasFocus() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    static bool takesWheelOnlyWithFocus(QObject* watched)
    {
        return qobject_cast<QComboBox*>(watched) || qobject_cast<QAbstractSpinBox*>(watched);
    }

    static bool wheelPassesBy(QObject* watched)
    {
        if (!takesWheelOnlyWithFocus(watched) || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        auto* list = qobject_cast<QComboBox*>(watched);
        return !list || !list->view()->isVisible();
    }
};

} // namespace

void KeepDesktopControlHabits()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application nothing is installed; a direct child with the filter's name means it
    // is installed already.
    if (!application || application->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DesktopControlHabits(application));
}

} // namespace zw7j
