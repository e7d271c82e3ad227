/*
 * Lets a screen reader hear menu entries together with their shortcuts. A factory, installed once
 * by MakeMenuShortcutsHeard, builds an AccessibleMenuEntry for each QAction that lies in a menu
 * and has a shortcut or a submenu. The entry's name is the action text without the letter mark,
 * and its accelerator and key bindings come from the shortcut. Its place, parent and state come
 * from the menu that MenuOf picks. MakeMenusHeardByName names each menu after its title and, after
 * a submenu closes, tells the screen reader that the parent menu's entry has focus again.
 */
#include "ui/AccessibleMenuEntry.h"

#include "ui/ApplyLanguage.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace zw7j {

namespace {

// The menu the entry is shown in: the open one among its menus, else the first.
QMenu* MenuOf(const QAction& action)
{
    QMenu* first = nullptr;
    for (QObject* owner : action.associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (!menu)
            continue;
        // An open menu wins over an earlier closed one, so an action shared by several menus is
        // placed in the one on the screen.
        if (menu->isVisible())
            return menu;
        if (!first)
            first = menu;
    }
    return first;
}

class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleMenuEntry(QAction* action)
        : m_action(action)
    {
    }

    // The QPointer turns null when the action is destroyed, and MenuOf finds nothing once no menu
    // holds the action; either case makes the interface invalid.
    bool isValid() const override { return m_action && MenuOf(*m_action); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return m_action && m_action->menu() ? QAccessible::PopupMenu : QAccessible::MenuItem;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!m_action)
            return {};
        if (kind == QAccessible::Name)
            return MenuTextWithoutLetterMark(m_action->text());
        if (kind == QAccessible::Accelerator)
            return shortcutText();
        return {};
    }

    QRect rect() const override
    {
        const QMenu* shownIn = menu();
        if (!shownIn)
            return {};
        // actionGeometry is relative to the menu, so only the top-left corner is mapped to screen
        // coordinates and the size is kept.
        const QRect place = shownIn->actionGeometry(m_action);
        return {shownIn->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu* shownIn = menu();
        if (!shownIn) {
            state.invalid = true;
            return state;
        }
        state.invisible = !shownIn->isVisible() || !m_action->isVisible();
        state.focused = shownIn->activeAction() == m_action;
        state.hotTracked = shownIn->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        state.disabled = !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other kind of interface gets null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_action && m_action->isEnabled())
            m_action->trigger();
    }

    // "mnemonic;path;shortcut": the letter of the entry, no path of menu letters, and the
    // shortcut, which a screen reader then says after the entry.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || !m_action)
            return {};
        // The mnemonic is the key after the ampersand in the action text, in native form, or empty
        // when the text has none.
        const QString letter = QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText);
        return {letter + QLatin1String(";;") + shortcutText()};
    }

private:
    // None once the entry has left every menu (and the screen reader is told it is gone).
    QMenu* menu() const { return m_action ? MenuOf(*m_action) : nullptr; }
    QString shortcutText() const { return m_action ? m_action->shortcut().toString(QKeySequence::NativeText) : QString(); }

    QPointer<QAction> m_action;
};

} // namespace

QAccessibleInterface* AccessibleMenuEntryFactory(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // Actions with neither a shortcut nor a submenu, and actions that lie in no menu, get no
    // interface here and are left to Qt's default handling.
    if (className != QLatin1String("QAction") || !action || (action->shortcut().isEmpty() && !action->menu()) || !MenuOf(*action))
        return nullptr;
    return new AccessibleMenuEntry(action);
}

void MakeMenuShortcutsHeard()
{
    // The static initializer runs once, so repeated calls install the factory only once.
    static const bool entriesKnown = (QAccessible::installFactory(AccessibleMenuEntryFactory), true);
    Q_UNUSED(entriesKnown);
}

void MakeMenusHeardByName(QWidget& window)
{
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        menu->setAccessibleName(MenuTextWithoutLetterMark(menu->title()));
        auto* above = qobject_cast<QMenu*>(menu->parentWidget());
        // Only a submenu, whose parent widget is a menu, needs its entry announced again when it
        // closes.
        if (!above)
            continue;
        QObject::connect(menu, &QMenu::aboutToHide, above, [above = QPointer<QMenu>(above), entry = menu->menuAction()] {
            // Once the submenu has gone: still open, the menu above has its entry current again.
            QTimer::singleShot(0, above, [above, entry] {
                // Nothing is announced when the parent menu has closed too, has been destroyed, or
                // has another entry highlighted by then.
                if (!above || !above->isVisible() || above->activeAction() != entry)
                    return;
                QAccessibleEvent focused(above, QAccessible::Focus);
                // The event names the entry by its position among the menu's actions.
                focused.setChild(static_cast<int>(above->actions().indexOf(entry)));
                QAccessible::updateAccessibility(&focused);
            });
        });
    }
}

} // namespace zw7j
