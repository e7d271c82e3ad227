#pragma once
#include <QComboBox>
#include <QElapsedTimer>

namespace zw7j {

// The drop-down list of every dialog and grid editor (the wheel over it follows the program's
// desktop habits, ui/DesktopControlHabits.h).
//
// Keys typed within the desktop's keyboard-input interval search the entries as one prefix
// ("88.5" finds 88.5, not a new search per key); a key after a pause starts again with the first
// entry that starts with it. A search that finds nothing leaves the choice alone. Only an
// entry the search finds is chosen, reported as `activated`, as when the user picks it.
//
// A screen reader hears the label, the role and the entry shown when the list takes the focus,
// the new entry whenever the keys change it, and the current entry when the list drops down.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    // The entry shown: the current one, or the placeholder when none is chosen.
    QString shownText() const;
    void showPopup() override;
    void hidePopup() override;

    // Adds `typed` to the search as a key typed into the list would, closed or dropped down.
    void keyboardSearch(const QString& typed);
    // The same for the key that opened the list and gave it the focus: a screen reader hears the
    // entry found with the list's name as it reads the newly focused list, not on its own.
    void searchOnOpening(const QString& typed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The entry the typed prefix leads to, or -1.
    int entryOfTyped(const QString& typed);

    QString m_typed;
    bool m_popupClosing = false;
    bool m_opening = false;
    QElapsedTimer m_sinceLastKey;
};

} // namespace zw7j
