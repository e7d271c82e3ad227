#pragma once
#include "storage/FileFailure.h"
#include "storage/SafeFileWrite.h"

#include <QString>

namespace zw7j {
struct AppState;
}

namespace zw7j::cli {

// A file that could not be read or written, on standard error: the message the window shows
// ("file error.", "Model type is wrong."), then on a line of its own the path as given and why.
// Returns `exitStatus`.
int FileFailed(const FileFailure& failure, int exitStatus);
// "file error." over the path and why a file could not be read, or over a failed write's own
// "PATH: REASON"; both return kFailed.
int ReadFailed(const QString& path, const QString& whyNot);
int WriteFailed(const FileWriteResult& written);

// The open and save commands' steps for the command line, reporting a failure as FileFailed does.
bool OpenInputFile(AppState& state, const QString& path);
bool SaveOutputFile(AppState& state, const QString& path);

} // namespace zw7j::cli
