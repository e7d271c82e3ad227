#pragma once
#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <QWidget>

// What a screen reader finds in a window, walked through Qt's accessibility tree as the platform
// bridge (AT-SPI, UI Automation) walks it.
namespace AccessibleTree {

inline QString Describe(QAccessibleInterface& iface)
{
    const QObject* object = iface.object();
    const QString name = object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("(unnamed object)");
    return QStringLiteral("%1 [role 0x%2]").arg(name).arg(int(iface.role()), 0, 16);
}

inline bool IsInputControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Button:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::ProgressBar:
        return true;
    default:
        return false;
    }
}

inline bool HasLabel(QAccessibleInterface& iface)
{
    return !iface.relations(QAccessible::Label).isEmpty();
}

// Every shown input control of the window without a name, or, a drop-down list (which the
// bridge names by its value), without a label that names it.
inline QStringList Unnamed(QWidget& window)
{
    QStringList found;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* iface) {
        if (!iface || !iface->isValid() || iface->state().invisible)
            return;
        const QAccessible::Role role = iface->role();
        if (role == QAccessible::ComboBox ? !HasLabel(*iface)
                                          : IsInputControl(role) && iface->text(QAccessible::Name).trimmed().isEmpty())
            found << Describe(*iface);
        // The cells of a table or list are its own to name; the walk stops at the control.
        if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::ComboBox)
            return;
        for (int i = 0; i < iface->childCount(); ++i)
            visit(iface->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(&window));
    return found;
}

} // namespace AccessibleTree
