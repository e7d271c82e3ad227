#pragma once
#include <QString>

namespace zw7j::cli {

// Text for the terminal with its control and format characters written out ("\x1B", "\u202E"),
// so that a name or argument can never move the cursor, clear the screen or turn text around.
// Line breaks stay as they are.
QString EscapedForTerminal(const QString& text);

} // namespace zw7j::cli
