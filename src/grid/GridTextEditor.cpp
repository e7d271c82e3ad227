#include "grid/GridTextEditor.h"

#include <QKeyEvent>

namespace zw7j {

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastAscii = 126;
constexpr char16_t kDelete = 127;

} // namespace

GridTextEditor::GridTextEditor(const QString& name, int maxLength, std::function<bool(QChar)> accepts, QWidget* parent)
    : GuardedLineEdit(maxLength, parent)
    , m_accepts(std::move(accepts))
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid palette(highlight); }"));
    // Composed input would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    hide();
}

void GridTextEditor::enterKey()
{
    emit enterPressed();
}

bool GridTextEditor::accepts(QChar c) const
{
    if (c.unicode() > kDelete)
        return false;
    return c.unicode() < kFirstPrintable || c.unicode() > kLastAscii || m_accepts(c);
}

void GridTextEditor::filterKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & Qt::ControlModifier) && !accepts(text.front()))
        return;
    QLineEdit::keyPressEvent(event);
}

void GridTextEditor::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!text().isEmpty())
        selectAll();
}

} // namespace zw7j
