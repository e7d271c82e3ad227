/*
 * Gives Qt's accessibility layer the text, value, state, selection and editing of a one-line text
 * box through one object that is a widget interface and both text interfaces, which a screen
 * reader reaches through interface_cast. Every call reads or writes the QLineEdit directly, so
 * nothing is kept between calls. A hidden entry (any echo mode but Normal) gives no readable text
 * and stars or nothing as its value. The factory builds the object for the class name QLineEdit,
 * and MakeTextBoxesReadWhole installs it once.
 */
#include "ui/AccessibleTextBox.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace zw7j {

namespace {

// The margin Qt's line edit keeps between its frame and its text.
constexpr int kTextMargin = 2;

class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // For a hidden entry the value is one '*' per character ("abc" gives "***"), or empty in
        // NoEcho, so the real text is never given as the value.
        if (kind == QAccessible::Value && box().echoMode() != QLineEdit::Normal)
            return box().echoMode() == QLineEdit::NoEcho ? QString() : QString(box().text().size(), QLatin1Char('*'));
        if (kind == QAccessible::Value)
            return box().text();
        const QString own = QAccessibleWidget::text(kind);
        // A box with no description of its own is described by its placeholder, so the hint an
        // empty box shows is heard too.
        return own.isEmpty() && kind == QAccessible::Description ? box().placeholderText() : own;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        // Only the value reaches the box's text, and a read-only box drops it; name and
        // description go to the widget's own setting.
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!box().isReadOnly())
            box().setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // readOnly and editable are always opposites, and passwordEdit is set for every echo mode
        // but Normal, NoEcho included.
        state.readOnly = box().isReadOnly();
        state.editable = !box().isReadOnly();
        state.passwordEdit = box().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text a screen reader may read: none of a hidden entry.
    QString text(int startOffset, int endOffset) const override
    {
        // mid clamps an end past the text, so asking 0..100 of "145.6" gives "145.6"; a reversed
        // range gives nothing.
        return startOffset > endOffset ? QString() : readable().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readable().size()); }

    // No text attributes, as one run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The offset asked about is not used: whatever it is, it lands in the same empty run from
        // 0 to the character count.
        return {};
    }

    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can report one; any other index,
        // or no selection, gives 0..0.
        if (selectionIndex == 0 && box().hasSelectedText()) {
            *startOffset = box().selectionStart();
            *endOffset = box().selectionEnd();
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box().setSelection(startOffset, endOffset - startOffset);
    }

    // Where the character stands, from the start of the text (a long text scrolled sideways is
    // not allowed for).
    QRect characterRect(int offset) const override
    {
        const QString shown = box().displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = box().fontMetrics();
        const QRect inside = box().contentsRect().marginsRemoved(box().textMargins());
        // displayText is measured, so a hidden entry's stars are placed rather than its letters;
        // the left edge is the content rect less the text margins, plus Qt's own margin, plus the
        // width of the text before the character, and the line height is centred on the box.
        const int left = inside.left() + kTextMargin + metrics.horizontalAdvance(shown.left(offset));
        const QRect character(left, inside.center().y() - metrics.height() / 2, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return {box().mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override { return box().cursorPositionAt(box().mapFromGlobal(point)); }
    // Moving the cursor there is what makes the line edit scroll that spot into view; the end
    // index is not used.
    void scrollToSubstring(int startIndex, int) override { box().setCursorPosition(startIndex); }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // The whole text is set again with the span replaced: offsets 1..3 of "abcd" with "X" give
        // "aXd". A read-only box is left as it is.
        if (!box().isReadOnly())
            box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // widget() is the QLineEdit the constructor was given, so the cast holds for the object's
    // life.
    QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }
    QString readable() const { return box().echoMode() == QLineEdit::Normal ? box().text() : QString(); }
};

} // namespace

QAccessibleInterface* AccessibleTextBoxFactory(const QString& className, QObject* object)
{
    // Any other class name, or a missing or non-widget object, gets null, leaving it to another
    // factory or to Qt's own interface.
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new AccessibleTextBox(static_cast<QLineEdit*>(object));
    return nullptr;
}

void MakeTextBoxesReadWhole()
{
    // The function-local static runs installFactory only on the first call; the comma lets the
    // call initialise a bool.
    static const bool textBoxesKnown = (QAccessible::installFactory(AccessibleTextBoxFactory), true);
    Q_UNUSED(textBoxesKnown);
}

} // namespace zw7j
