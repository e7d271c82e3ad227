#pragma once
#include <QStringList>

namespace zw7j {
struct AppState;
}

namespace zw7j::cli {

// Exit status of every command: 0 done, 1 failed (the reason on standard error), 2 usage.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// verify and diff: the two sides could not be compared (as diff does, the same as a usage error).
constexpr int kUnknown = 2;

// Each takes the arguments after its own name.
int RunNew(const QStringList& args);
int RunShow(const QStringList& args);
int RunEncode(const QStringList& args);
int RunDecode(const QStringList& args);
int RunRead(const QStringList& args);
int RunWrite(const QStringList& args);
int RunPorts(const QStringList& args);
// Exit status 0 the port can be used, 1 it cannot (each check and its fix on standard output).
int RunDoctor(const QStringList& args);
// The image backups, newest first, or `restore N -o OUT.dat`.
int RunBackups(const QStringList& args);
// Exit status 0 the radio holds the file, 1 it holds something else, 2 usage or could not compare.
int RunVerify(const QStringList& args);
int RunImportCsv(const QStringList& args);
int RunExportCsv(const QStringList& args);
int RunMerge(const QStringList& args);
int RunImportJson(const QStringList& args);
// Exit status 0 equal, 1 different, 2 usage or a file that cannot be read (as diff does).
int RunDiff(const QStringList& args);
int RunPrint(const QStringList& args);
// Exit status 0 without errors (warnings allowed), 1 with an error, 2 usage or an unreadable file.
int RunCheck(const QStringList& args);

// The check before a write: its findings on standard error. With `strict` and an error, the
// refusal is said too and the answer is false: nothing may be written.
bool CheckBeforeWrite(const AppState& state, bool strict);
// "Check: 2 errors, 1 warning" on standard error, for the working copy.
void PrintCheckSummary(const AppState& state);

// Exit status 0 every value stored as asked, 1 one was not (listed on standard error, OUT
// written), 2 usage or a file that cannot be read or written (nothing written).
int RunEdit(const QStringList& args);
int RunSort(const QStringList& args);

// Prints a usage error to standard error and returns kUsage.
int UsageError(const QString& message);
// A usage error in one argument's value: its one line (which names the value and what is
// allowed) to standard error, without the whole usage, and returns kUsage.
int ValueError(const QString& message);
// Prints a failure to standard error and returns kFailed.
int Failure(const QString& message);

} // namespace zw7j::cli
