#pragma once
#include <QString>

class QObject;
class QWidget;

namespace zw7j {

class LanguageTexts;

// Windows name their texts by number: a widget, menu or action carries the number of its text in
// the dynamic property below (its "tag"), and of its tooltip in the second one. ApplyLanguage
// replaces the numbers by the texts of the language file. A control without a visible label of
// its own names the texts a screen reader announces for it in the last two.
inline constexpr char kTextIdProperty[] = "textId";
inline constexpr char kToolTipIdProperty[] = "toolTipId";
inline constexpr char kAccessibleNameIdProperty[] = "accessibleNameId";
inline constexpr char kAccessibleDescriptionIdProperty[] = "accessibleDescriptionId";

void SetTextId(QObject& object, int textId);
void SetToolTipId(QObject& object, int textId);
void SetAccessibleNameId(QWidget& widget, int textId);
void SetAccessibleDescriptionId(QWidget& widget, int textId);

// The window's caption, menus, actions, labels and buttons get the texts of their numbers, tooltips
// and accessible names and descriptions likewise (without the "&" of a menu text); the window takes the font named by texts 20 and 21 when that font is installed.
void ApplyLanguage(QWidget& window, const LanguageTexts& texts);

// The dialog's buttons "okButton" and "cancelButton" show texts 101 and 102.
void SetOkCancelCaptions(QWidget& dialog, const LanguageTexts& texts);

// A menu text as a tooltip or accessible name: without the "&" that marks its shortcut letter and without the "..."
// of an entry that opens a dialog.
QString ToolTipOfMenuText(const QString& text);

} // namespace zw7j
