#pragma once
#include <QObject>

class QAbstractItemView;
class QAction;
class QMenu;

namespace zw7j {

// The context menu of an item view. It opens from a right click at the mouse, and from the
// keyboard (the Menu key, Shift+F10) at the view's current cell, so that it never needs a mouse.
// The owner fills it with addAction, in the order the entries are shown.
class ItemViewContextMenu : public QObject {
    Q_OBJECT
public:
    explicit ItemViewContextMenu(QAbstractItemView& view);

    void addAction(QAction* action);
    QMenu& menu() const { return *m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popupAtCurrentCell();

    QAbstractItemView& m_view;
    QMenu* m_menu;
};

} // namespace zw7j
