#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zw7j {

// What a screen reader is given for a one-line text box: its label (or placeholder) as its
// name, its text as its value and as editable text. Qt 6.4's own version reports each
// character as a text-attribute run of its own that ends where it starts; a screen reader that
// joins the runs stops one character short and reads "U CALL" as "U CAL" and "145.6" as "145.",
// so here the whole text is one run.
QAccessibleInterface* AccessibleTextBoxFactory(const QString& className, QObject* object);

// Makes every one-line text box of the program be read whole; once per program, before the
// first window shows.
void MakeTextBoxesReadWhole();

} // namespace zw7j
