/*
 * Implements the cell editor laid over the grid: a guarded line edit that stays hidden until
 * shown, reports Enter and Escape as signals, and sends each printable key through the spelling
 * function before typing it. Keys with no text, Ctrl chords and control characters go to the plain
 * line-edit handling.
 */
#include "grid/GridTextEditor.h"

#include <QKeyEvent>

namespace zw7j {

namespace {

constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kDelete = 127;

// Characters below space, and DEL, count as control, so they reach the line edit untouched instead
// of going through the spelling.
bool IsControl(QChar c)
{
    return c.unicode() < kFirstPrintable || c.unicode() == kDelete;
}

} // namespace

GridTextEditor::GridTextEditor(const QString& name, int maxLength, std::function<QString(QChar)> spelling, QWidget* parent)
    : GuardedLineEdit(maxLength, parent)
    , m_spelling(std::move(spelling))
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

QString GridTextEditor::typed(QChar c) const
{
    return m_spelling(c);
}

void GridTextEditor::filterKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    const QString text = event->text();
    // Only the first character of the key's text is spelt; Ctrl chords stay with the line edit, so
    // its clipboard and selection shortcuts keep working.
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier) || IsControl(text.front())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    typeAs(event, typed(text.front()));
}

void GridTextEditor::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // With all text selected, the first printable key replaces the cell's old value instead of
    // being added to it.
    if (!text().isEmpty())
        selectAll();
}

} // namespace zw7j
