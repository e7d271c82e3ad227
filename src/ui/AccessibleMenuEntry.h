#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace zw7j {

// What a screen reader is given for a menu entry that has a shortcut: the entry as Qt gives it,
// and its key binding in the form a screen reader reads aloud after the entry's name
// ("mnemonic;;shortcut", as in "Open..., Ctrl+O"). Qt 6.4 hands over the shortcut alone, which
// a screen reader takes for the path of menu letters and never says. An entry that sits in
// several menus (the Edit menu and the grid's context menu) belongs to the one open now.
QAccessibleInterface* AccessibleMenuEntryFactory(const QString& className, QObject* object);

// Makes every menu entry with a shortcut be heard with it, and an entry that opens a submenu be
// heard as a menu; once per program, before the first menu opens.
void MakeMenuShortcutsHeard();

// Makes the menus of `window` heard by their own names as they open ("Edit menu", not only its
// first entry), and the entry of a submenu heard again when Escape closes the submenu (Qt tells
// nothing, its menu's current entry being the same). Once the menus have their titles.
void MakeMenusHeardByName(QWidget& window);

} // namespace zw7j
