#pragma once
#include <QString>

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

// A menu text as it is shown: without the "&" that marks its shortcut letter.
QString MenuTextWithoutLetterMark(const QString& text);

// A menu text as a tooltip or accessible name: without the "&" that marks its shortcut letter and without the "..."
// of an entry that opens a dialog.
QString ToolTipOfMenuText(const QString& text);

} // namespace zw7j
