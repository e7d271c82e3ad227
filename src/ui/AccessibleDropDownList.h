#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zw7j {

// What a screen reader is given for a DropDownList: the label as its name, "combo box" as its
// role, and the entry it shows as its value and as its (read-only) text. Qt 6.4's own drop-down
// gives a screen reader no way to the current entry (its list exposes no selection), so the
// reader said the label and role only.
QAccessibleInterface* AccessibleDropDownListFactory(const QString& className, QObject* object);

} // namespace zw7j
