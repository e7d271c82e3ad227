#pragma once
#include <QString>

namespace zw7j {
struct AppState;
class Prompter;
}

namespace zw7j::cli {

// The open and save commands' steps for the command line: on failure the message the window
// shows ("file error.", "Model type is wrong."), and, for a file that could not be read or
// written, a second line with the path and why, in the system's words where it has them.
bool OpenInputFile(AppState& state, Prompter& prompter, const QString& path);
bool SaveOutputFile(AppState& state, Prompter& prompter, const QString& path);

// The second line alone, for a data file that could not be read.
void PrintWhyNotRead(const QString& path);

} // namespace zw7j::cli
