#include "ui/DropDownList.h"

#include "ui/AccessibleDropDownList.h"
#include "ui/ScreenReaderNotice.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace zw7j {

namespace {

// A key that adds to the search: one visible character and no command modifier. Space stays
// the key that drops the list down.
bool IsSearchKey(const QKeyEvent& event)
{
    const QString text = event.text();
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return text.size() == 1 && text.front().isPrint() && !text.front().isSpace() && !(event.modifiers() & commands);
}

} // namespace

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
{
    view()->installEventFilter(this);
    static const bool accessibleListKnown = (QAccessible::installFactory(AccessibleDropDownListFactory), true);
    Q_UNUSED(accessibleListKnown);
    // A closed list changed by the keys says its new entry; in the dropped-down list the screen
    // reader follows the marked entry itself.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (hasFocus() && !view()->isVisible() && !m_popupClosing && !m_opening)
            TellScreenReaderAt(*this, shownText(), false);
    });
}

QString DropDownList::shownText() const
{
    return currentIndex() < 0 ? placeholderText() : currentText();
}

void DropDownList::hidePopup()
{
    // An entry picked in the dropped-down list is stored once the list is gone; the screen reader
    // reads the list again as the focus comes back, with that entry.
    m_popupClosing = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_popupClosing = false; });
}

void DropDownList::showPopup()
{
    QComboBox::showPopup();
    TellItemFocused(*view(), view()->currentIndex());
}

int DropDownList::entryOfTyped(const QString& typed)
{
    if (!m_sinceLastKey.isValid() || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceLastKey.start();
    m_typed += typed;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(m_typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void DropDownList::searchOnOpening(const QString& typed)
{
    m_opening = true;
    keyboardSearch(typed);
    m_opening = false;
}

void DropDownList::keyboardSearch(const QString& typed)
{
    const int entry = entryOfTyped(typed);
    if (entry < 0)
        return;
    if (view()->isVisible()) {
        // In the dropped-down list the entry is only marked; Enter or a click chooses it.
        view()->setCurrentIndex(model()->index(entry, modelColumn(), rootModelIndex()));
        return;
    }
    if (entry == currentIndex())
        return;
    setCurrentIndex(entry);
    emit activated(entry);
    emit textActivated(itemText(entry));
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    if (isEditable() || !IsSearchKey(*event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    keyboardSearch(event->text());
}

bool DropDownList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress && !isEditable()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsSearchKey(key)) {
            keyboardSearch(key.text());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace zw7j
