#pragma once
#include "core/AppState.h"
#include "storage/FileFailure.h"
#include "storage/SafeFileWrite.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zw7j {

class Prompter;

// Why a data file could not be used: the file is not of this model, or it is damaged in some
// way; None when it could.
enum class DataFileError { None, ModelMismatch, Damaged };

// Reads a data file (current or legacy layout) into a copy of its own, with the file's
// 221/222 exchange undone and every check made; nothing else is touched. A file of exactly
// 4698 bytes is the legacy layout: a legacy file without its companion gives no rows, and its
// rows take their receive frequency as transmit frequency. Bytes after the data set's end are
// ignored. The companion is found whatever the case of its name. Refused as damaged: a file that
// cannot be read, is not a regular file or is shorter than its row count says, a row count
// outside 0-232 or a band variant without a band plan, a channel number outside 1-232 or twice,
// or a frequency or offset that is not a finite number. `expectedModel` empty skips the model check.
struct DataFileRead {
    std::optional<DataCopy> copy;
    DataFileError error = DataFileError::None;     // None exactly when `copy` holds the data
    QString reason;     // why not, for the line under the message: the system's words or what the file is
};

// The message of a data file that could not be read: "Model type is wrong." or "file error.",
// then the path and the reader's reason.
FileFailure ReadFailure(const QString& path, const DataFileRead& read);
DataFileRead ReadDataFile(const QString& path, const QString& expectedModel);

// The same reader on bytes already in memory. `companion` holds the bytes of a legacy file's
// companion, or nothing when there is none; it is looked at only when `bytes` is the legacy layout.
DataFileRead ReadDataFileBytes(QByteArrayView bytes, const QString& expectedModel,
    std::optional<QByteArrayView> companion = std::nullopt);

// Reads the init template: always the current layout, whatever its length, with no model or
// band variant check (the caller stamps its own on it). Rows and channel numbers are checked
// as for any data file.
DataFileRead ReadInitTemplate(const QString& path);

// The whole file of a copy in the current layout, with 221 and 222 exchanged as files keep them.
QByteArray DataFileBytes(const DataCopy& copy);

// Writes a copy in the current layout, safely (WriteFileSafely): a failed save, a full disk
// included, never damages the existing file, and the result says why it failed.
FileWriteResult WriteDataFile(const QString& path, const DataCopy& copy);

// The save command's writing step: commits the working copy to the saved copy, writes it to
// `path`, and on success makes `path` the data set's file (titled). On failure returns "file
// error." with the path and why, and leaves the data set (both copies) and the file state as
// they were.
std::optional<FileFailure> StoreDataFile(AppState& state, const QString& path);
// The same, showing the failure.
bool SaveDataFile(AppState& state, Prompter& prompter, const QString& path);

// The open command's reading step: on success the file becomes the data set (saved and working
// copy, band variant, model name, file name, titled). On failure returns "Model type is wrong."
// or "file error." with the path and why, and changes nothing.
std::optional<FileFailure> LoadDataFile(AppState& state, const QString& path, const QString& expectedModel);
// The same, showing the failure.
bool OpenDataFile(AppState& state, Prompter& prompter, const QString& path, const QString& expectedModel);

} // namespace zw7j
