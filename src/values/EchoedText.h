#pragma once
#include <QString>

namespace zw7j {

// The longest piece of outside text a message repeats: a name or a path fits whole, a file's
// whole contents does not.
constexpr qsizetype kLongestEcho = 200;

// Outside text — a file name, a key, a value, a CSV cell, a name — as a message repeats it:
// control and format characters written out (as EscapedForTerminal does, line breaks too) and
// anything beyond kLongestEcho characters cut off with "…".
QString Echoed(const QString& text);

// Text for the terminal with its control and format characters written out ("\x1B", "\u202E"),
// so that a name or argument can never move the cursor, clear the screen or turn text around.
// Line breaks stay as they are.
QString EscapedForTerminal(const QString& text);

} // namespace zw7j
