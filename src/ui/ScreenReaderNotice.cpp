#include "ui/ScreenReaderNotice.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QPointer>
#include <QTimer>

namespace zw7j {

// The label a notice is told through: one per window, out of sight, never taking the keyboard.
class NoticeLabel : public QWidget {
    Q_OBJECT
public:
    // The labels of a window stand side by side, `place` pixels from its corner.
    NoticeLabel(QWidget& window, int place)
        : QWidget(&window)
    {
        setObjectName(QStringLiteral("screenReaderNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(place, 0, 1, 1);
        lower();
        show();
        m_fresh.setSingleShot(true);
    }

    QString notice() const { return m_notice; }
    bool toldLast() const { return m_toldLast; }
    // Said to have the focus only just after a notice, while the screen reader takes it.
    bool isFresh() const { return m_fresh.isActive(); }

    void tell(const QString& notice)
    {
        for (NoticeLabel* other : parentWidget()->findChildren<NoticeLabel*>(QString(), Qt::FindDirectChildrenOnly))
            other->m_toldLast = false;
        m_toldLast = true;
        m_notice = notice;
        m_fresh.start(kFreshMs);
        // The name first, so that the screen reader does not read a name it kept from before.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent focused(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }

private:
    static constexpr int kFreshMs = 1500;
    QString m_notice;
    QTimer m_fresh;
    bool m_toldLast = false;
};

namespace {

class AccessibleNoticeLabel : public QAccessibleWidget {
public:
    explicit AccessibleNoticeLabel(NoticeLabel* label)
        // A filler, whose role a screen reader leaves unsaid: only the notice is heard.
        : QAccessibleWidget(label, QAccessible::Client)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? label().notice() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = label().isFresh();
        return state;
    }

private:
    const NoticeLabel& label() const { return *static_cast<const NoticeLabel*>(object()); }
};

QAccessibleInterface* AccessibleNoticeLabelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zw7j::NoticeLabel") && object && object->isWidgetType())
        return new AccessibleNoticeLabel(static_cast<NoticeLabel*>(object));
    return nullptr;
}

// The child number a screen reader knows `index` of `view` by, or -1.
int AccessibleChildOf(QAbstractItemView& view, const QModelIndex& index)
{
    QAccessibleInterface* viewInterface = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* table = viewInterface ? viewInterface->tableInterface() : nullptr;
    if (!table || !index.isValid())
        return -1;
    QAccessibleInterface* cell = table->cellAt(index.row(), index.column());
    return cell ? viewInterface->indexOfChild(cell) : -1;
}

void SendItemFocus(QAbstractItemView& view, const QModelIndex& index)
{
    const int child = AccessibleChildOf(view, index);
    if (child < 0)
        return;
    QAccessibleEvent event(&view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// Two labels per window, told in turn: a screen reader says nothing when the focus "moves" to
// the object it is reading already, and it takes two objects of the same role and name at the
// same place on the screen for one. So the labels stand apart, and a notice equal to the last
// one is spoken again.
NoticeLabel& NextNoticeLabelOf(QWidget& window)
{
    static const bool accessibleLabelKnown = (QAccessible::installFactory(AccessibleNoticeLabelFactory), true);
    Q_UNUSED(accessibleLabelKnown);
    QList<NoticeLabel*> labels = window.findChildren<NoticeLabel*>(QString(), Qt::FindDirectChildrenOnly);
    while (labels.size() < 2)
        labels << new NoticeLabel(window, static_cast<int>(labels.size()));
    return labels[0]->toldLast() ? *labels[1] : *labels[0];
}

// What the screen reader last read where the keyboard is: the current item of a list or table,
// or the focused widget's name.
QString WhereTheKeyboardIs(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window)
        return {};
    if (auto* view = qobject_cast<QAbstractItemView*>(focus); view && view->currentIndex().isValid()) {
        const QModelIndex current = view->currentIndex();
        QString text = current.data(Qt::AccessibleTextRole).toString();
        if (text.isEmpty())
            text = current.data(Qt::DisplayRole).toString();
        // A table's cell is said with its row's label, once.
        const auto* table = qobject_cast<QTableView*>(view);
        const QString row = table && table->verticalHeader()->isVisible()
            ? view->model()->headerData(current.row(), Qt::Vertical).toString() : QString();
        return row.isEmpty() || text.startsWith(row) ? text : QStringLiteral("%1, %2").arg(row, text);
    }
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(focus);
    return focused ? focused->text(QAccessible::Name) : QString();
}

} // namespace

namespace {

// Long enough for a window taking the keyboard back from a dialog to be said with its cell.
constexpr int kAfterActivationMs = 300;

void TellActiveWindow(QWidget& window, const QString& notice, bool withWhereTheKeyboardIs)
{
    const QString where = withWhereTheKeyboardIs ? WhereTheKeyboardIs(window) : QString();
    NextNoticeLabelOf(window).tell(where.isEmpty() ? notice : notice + QStringLiteral(". ") + where);
}

} // namespace

void TellScreenReaderAt(QWidget& widget, const QString& notice, bool withWhereTheKeyboardIs)
{
    if (notice.isEmpty())
        return;
    QWidget& window = *widget.window();
    // A dialog has just closed: the screen reader says the window and the cell as the window
    // takes the keyboard back, which would cut the notice off. It is told once they are said.
    if (!window.isActiveWindow()) {
        QTimer::singleShot(kAfterActivationMs, &window, [window = QPointer<QWidget>(&window), notice, withWhereTheKeyboardIs] {
            if (window)
                TellActiveWindow(*window, notice, withWhereTheKeyboardIs);
        });
        return;
    }
    TellActiveWindow(window, notice, withWhereTheKeyboardIs);
}

void TellScreenReader(const QString& notice)
{
    if (QWidget* focus = QApplication::focusWidget())
        TellScreenReaderAt(*focus, notice);
}

QString LastNoticeIn(const QWidget& widget)
{
    for (const NoticeLabel* label : widget.window()->findChildren<const NoticeLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->toldLast())
            return label->notice();
    }
    return {};
}

void TellItemCheckChanged(QAbstractItemView& view, const QModelIndex& index)
{
    const int child = AccessibleChildOf(view, index);
    if (!QAccessible::isActive() || child < 0)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&view, changed);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void TellItemFocused(QAbstractItemView& view, const QModelIndex& index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    // Qt tells of the view's own focus after the view has taken it: the item's news follows that,
    // once the event in hand is done, or the screen reader would end up on the view again.
    QTimer::singleShot(0, &view, [view = QPointer<QAbstractItemView>(&view), item = QPersistentModelIndex(index)] {
        // A dropped-down list has the keyboard without being the application's focus widget.
        const bool hasKeyboard = view && (view->hasFocus() || (view->window()->windowType() == Qt::Popup && view->isVisible()));
        if (hasKeyboard && item.isValid() && view->currentIndex() == item)
            SendItemFocus(*view, item);
    });
}

namespace {

class CurrentItemReader : public QObject {
public:
    explicit CurrentItemReader(QAbstractItemView& view)
        : QObject(&view)
        , m_view(view)
    {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The view picks its current item in its own focus handler, after this one.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { TellItemFocused(m_view, m_view.currentIndex()); });
        return false;
    }

private:
    QAbstractItemView& m_view;
};

} // namespace

void ReadCurrentItemOnFocus(QAbstractItemView& view)
{
    new CurrentItemReader(view);
}

} // namespace zw7j

#include "ScreenReaderNotice.moc"
