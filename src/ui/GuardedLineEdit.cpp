#include "ui/GuardedLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zw7j {

GuardedLineEdit::GuardedLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void GuardedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Paste))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterKey();
        return;
    }
    filterKey(event);
}

void GuardedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

} // namespace zw7j
