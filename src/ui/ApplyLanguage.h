#pragma once
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace zw7j {

class LanguageTexts;

// The one way a window or dialog gives a widget its text, tooltip and screen-reader name from the
// language file: the widget, menu or action carries the number of its text in the dynamic
// property below (its "tag"), and of its tooltip in the second one. A control without a visible
// label of its own names the texts a screen reader announces for it in the last two (a field
// whose label is its buddy takes its name from the label and needs none). ApplyLanguageTexts
// then replaces the numbers by the texts. Only texts built at run time (a count, a channel's
// label) are set directly.
inline constexpr char kTextIdProperty[] = "textId";
inline constexpr char kToolTipIdProperty[] = "toolTipId";
inline constexpr char kAccessibleNameIdProperty[] = "accessibleNameId";
inline constexpr char kAccessibleDescriptionIdProperty[] = "accessibleDescriptionId";

void SetTextId(QObject& object, int textId);
void SetToolTipId(QObject& object, int textId);
void SetAccessibleNameId(QWidget& widget, int textId);
void SetAccessibleDescriptionId(QWidget& widget, int textId);

// `object` and everything inside it get the texts of their tags: menus, actions, labels, buttons
// and group boxes their texts; a window its caption, tooltips and accessible names and
// descriptions likewise, each without the "&" and "..." of a menu text (so a dialog can be named
// by the entry that opens it). For a dialog, which keeps the system's font, and for a widget made
// after its window's language was applied.
void ApplyLanguageTexts(QObject& object, const LanguageTexts& texts);

// ApplyLanguageTexts for a window, which also takes the font named by texts 20 and 21 when that
// font is installed.
void ApplyLanguage(QWidget& window, const LanguageTexts& texts);

// The dialog's buttons "okButton" and "cancelButton" show texts 101 and 102 (and carry their tags).
void SetOkCancelCaptions(QWidget& dialog, const LanguageTexts& texts);

// A text built at run time on a label or button, which a screen reader is also told as the
// control's name, so that it hears the text change.
void SetRunTimeText(QWidget& widget, const QString& text);

// The one rule for the names a screen reader gives controls:
// - a field with a visible label is named by that label: NameByLabel makes the label its buddy,
//   and gives a list or table, which Qt reads only by a name of its own, the label's text (without
//   its shortcut mark and closing colon) as its name; the label has its text already;
// - a control with no label on show carries the number of its name (SetAccessibleNameId above);
// - a name made at run time (a cell editor's column and channel, a DTMF memory's number, what the
//   progress window shows the progress of) is given by SetRunTimeName, and only by it.
void NameByLabel(QLabel& label, QWidget& field);
void SetRunTimeName(QWidget& widget, const QString& name);
// The property SetRunTimeName marks its controls with, so that a check tells them from a name set
// by hand.
inline constexpr char kRunTimeNameProperty[] = "runTimeName";

// A menu text as it is shown: without the "&" that marks its shortcut letter.
QString MenuTextWithoutLetterMark(const QString& text);

// A menu text as a tooltip or accessible name: without the "&" that marks its shortcut letter and without the "..."
// of an entry that opens a dialog.
QString ToolTipOfMenuText(const QString& text);

} // namespace zw7j
