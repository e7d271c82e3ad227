#pragma once
#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace zw7j {

// Telling a screen reader what just happened, and where the keyboard is.
//
// Qt 6.4 sends no announcement, and of the changes it does send a screen reader presents only
// what the focus moves to (a new description reaches it without its text, and it leaves the
// changed name of a cell or drop-down list unsaid). So a notice is told as the focus would be:
// one of two small labels of the window, out of sight and never taking the keyboard, is named by
// the notice and said to have the focus. The screen reader reads it and stays there until the
// keyboard moves on; the keyboard itself never moves. Told this way, a notice also says where the
// keyboard is (the current cell of a table, or the focused widget's name) unless that was just
// read or would repeat the notice.
void TellScreenReader(const QString& notice);

// The same, told in the window of `widget`.
void TellScreenReaderAt(QWidget& widget, const QString& notice, bool withWhereTheKeyboardIs = true);

// The notice last told in the window of `widget`, or nothing.
QString LastNoticeIn(const QWidget& widget);

// Tells a screen reader that `index` of `view` is the object it reads now: after the view took
// the focus back from a dialog or an editor, and when a list drops down. Qt only says so when the
// current item moves inside a view that has the focus. Told once the event in hand is done, and
// only while `index` is still the view's current item and the view has the keyboard.
void TellItemFocused(QAbstractItemView& view, const QModelIndex& index);

// Tells a screen reader that the check mark of `index` of `view` changed. Qt 6.4 tells only of a
// changed name, which a screen reader leaves unsaid; told as a check mark, the item it reads
// says "checked" or "not checked" where it is, and the next arrow reads the next item alone.
void TellItemCheckChanged(QAbstractItemView& view, const QModelIndex& index);

// Makes `view` tell a screen reader its current item each time it takes the keyboard (Qt picks
// the first item when none is current). Qt tells of the view alone ("table with 1 row"), so the
// first line of a list is never heard unless the user moves away and back.
void ReadCurrentItemOnFocus(QAbstractItemView& view);

} // namespace zw7j
