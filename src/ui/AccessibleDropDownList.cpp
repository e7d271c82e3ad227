/*
 * Gives Qt's accessibility framework an interface for DropDownList: a QAccessibleWidget with the
 * combo box role that also answers as a read-only text interface. Both the value and the text come
 * from the list's shownText. The state reports expanded while the popup view is visible. Every
 * editing, cursor and selection call either does nothing or reports none. The factory builds the
 * interface only for objects whose class name is zw7j::DropDownList.
 */
#include "ui/AccessibleDropDownList.h"

#include "ui/DropDownList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace zw7j {

namespace {

class AccessibleDropDownList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDownList(DropDownList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the text interface is added here; every other kind of interface is left to the
        // widget base class.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Collapsed is always the opposite of expanded, and both are read from whether the popup
        // view is on the screen at the moment of the call.
        state.expanded = list().view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // The text is the entry shown, which the user cannot type into or select.
    QString text(int startOffset, int endOffset) const override { return shown().mid(startOffset, endOffset - startOffset); }
    // Counts from the same shownText as text(), so offsets up to this count stay inside it; for
    // example "Low" gives 3, and text(0, 3) returns the whole entry.
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No text attributes, as one run over the whole text: a screen reader joins the runs and
    // reads the text they cover.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The static_cast holds because the factory builds this interface only for DropDownList
    // objects.
    const DropDownList& list() const { return *static_cast<const DropDownList*>(object()); }
    QString shown() const { return list().shownText(); }
};

} // namespace

QAccessibleInterface* AccessibleDropDownListFactory(const QString& className, QObject* object)
{
    // The class name from the meta-object includes the namespace; returning null leaves any other
    // object to other factories or to Qt's defaults.
    if (className == QLatin1String("zw7j::DropDownList") && object && object->isWidgetType())
        return new AccessibleDropDownList(static_cast<DropDownList*>(object));
    return nullptr;
}

} // namespace zw7j
