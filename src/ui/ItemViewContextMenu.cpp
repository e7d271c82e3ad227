#include "ui/ItemViewContextMenu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace zw7j {

ItemViewContextMenu::ItemViewContextMenu(QAbstractItemView& view)
    : QObject(&view)
    , m_view(view)
    , m_menu(new QMenu(&view))
{
    m_menu->setObjectName(view.objectName() + QStringLiteral("ContextMenu"));
    // The view's own handling of the event is the default one, which shows nothing.
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

void ItemViewContextMenu::addAction(QAction* action)
{
    m_menu->addAction(action);
}

bool ItemViewContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The Menu key becomes a context-menu event by itself; Shift+F10 does so only on some systems.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shiftF10 = key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
        if (watched == &m_view && (shiftF10 || key->key() == Qt::Key_Menu)) {
            popupAtCurrentCell();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse)
        m_menu->popup(request->globalPos());
    else
        popupAtCurrentCell();
    return true;
}

void ItemViewContextMenu::popupAtCurrentCell()
{
    // Below the current cell's middle, where the eye and a magnifier already are.
    const QRect cell = m_view.visualRect(m_view.currentIndex());
    const QPoint at = cell.isValid() ? QPoint(cell.center().x(), cell.bottom()) : QPoint(0, 0);
    m_menu->popup(m_view.viewport()->mapToGlobal(at));
}

} // namespace zw7j
