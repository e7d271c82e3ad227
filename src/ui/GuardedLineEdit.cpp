/*
 * A line edit whose typed and pasted text both go through filterKey, while Enter goes to enterKey.
 * A paste arrives as one key event per character. The context menu, dropping and the middle
 * button's release are turned off, so typing and the paste key remain as ways in.
 */
#include "ui/GuardedLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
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
    if (event->matches(QKeySequence::Paste)) {
        pasteThroughFilter();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterKey();
        return;
    }
    filterKey(event);
}

void GuardedLineEdit::typeAs(QKeyEvent* event, const QString& taken)
{
    if (taken.isEmpty())
        return;
    // An empty result drops the key; a text equal to the key's own goes through QLineEdit's key
    // handling, and a changed one is inserted as it is.
    if (taken == event->text())
        QLineEdit::keyPressEvent(event);
    else
        insert(taken);
}

void GuardedLineEdit::pasteThroughFilter()
{
    // Line breaks and other control characters of the pasted text are no typing.
    constexpr char16_t kFirstPrintable = 32;
    const QString pasted = QGuiApplication::clipboard()->text();
    for (const QChar c : pasted) {
        if (c.unicode() < kFirstPrintable)
            continue;
        // Each character becomes a key event of its own, so the filter judges it as if typed:
        // "A\nB" arrives as "A", then "B".
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        filterKey(&typed);
    }
}

void GuardedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button's release is swallowed, so the system selection is never pasted there; any
    // other button is handled as usual.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

} // namespace zw7j
