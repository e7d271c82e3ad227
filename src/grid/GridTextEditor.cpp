#include "grid/GridTextEditor.h"

#include <QKeyEvent>

namespace zw7j {

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastAscii = 126;
constexpr char16_t kDelete = 127;

bool IsClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Paste);
}

} // namespace

bool IsFrequencyChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

GridTextEditor::GridTextEditor(const QString& name, int maxLength, std::function<bool(QChar)> accepts, QWidget* parent)
    : QLineEdit(parent)
    , m_accepts(std::move(accepts))
{
    setObjectName(name);
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    // Composed input would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    hide();
}

void GridTextEditor::keyPressEvent(QKeyEvent* event)
{
    if (IsClipboardKey(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
        const QChar c = text.front();
        if (c.unicode() > kDelete)
            return;
        if (c.unicode() >= kFirstPrintable && c.unicode() <= kLastAscii && !m_accepts(c))
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void GridTextEditor::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!text().isEmpty())
        selectAll();
}

void GridTextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace zw7j
