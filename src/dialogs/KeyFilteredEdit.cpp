#include "dialogs/KeyFilteredEdit.h"

#include <QKeyEvent>
#include <QTimer>

namespace zw7j {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kLastAscii = 0x7F;

} // namespace

KeyFilteredEdit::KeyFilteredEdit(int maxLength, CharRule rule, QWidget* parent)
    : KeyFilteredEdit(maxLength, SpellingRule(nullptr), parent)
{
    m_rule = [rule](QChar typed) {
        const QChar taken = typed.unicode() > kLastAscii ? QChar() : rule(typed);
        return taken.isNull() ? QString() : QString(taken);
    };
}

KeyFilteredEdit::KeyFilteredEdit(int maxLength, SpellingRule rule, QWidget* parent)
    : GuardedLineEdit(maxLength, parent)
    , m_rule(rule)
{
}

void KeyFilteredEdit::enterKey()
{
    focusNextChild();
}

void KeyFilteredEdit::filterKey(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || typed.at(0).unicode() < kFirstPrintable || typed.at(0).unicode() == kDelete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    typeAs(event, m_rule(typed.at(0)));
}

void KeyFilteredEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the click that brought the focus has placed the cursor. Otherwise at once: a text set
    // just after the box took the focus (the key that opened it) stays as it was set.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    else
        selectAll();
}

void KeyFilteredEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus for a while (a menu, an alt-tab) does not end the edit.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

void KeyFilteredEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mousePressEvent(event);
}

} // namespace zw7j
