#pragma once
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace zw7j {

// The outcome of writing a whole file: empty on success, else what went wrong in the system's
// words (for a command line's standard error; the window says "file error.").
struct FileWriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Puts `bytes` in place of the file at `path`, or creates it. The bytes go to a temporary file
// beside the target (TemporaryPathFor), are flushed, checked and synced to disk, and only then
// renamed over the target, so any failure — a full disk included — leaves the old file exactly as
// it was. A temporary file left by an earlier save that was killed is removed first. A target
// that exists but is not a regular file (a folder, a device, a FIFO) or is read-only is refused.
// A symbolic link is followed: the file it points to is replaced.
FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes);

// Whether a file could be written at `path` now, tried with the temporary file a save would
// make (and removed again); nothing at `path` itself changes.
FileWriteResult CheckFileWritable(const QString& path);

// The temporary file a save of `path` writes: hidden, beside the file it replaces, and always the
// same name, so a leftover is found and cleaned up by the next save.
QString TemporaryPathFor(const QString& path);

// WriteFileSafely in two steps, for outputs that are replaced together or not at all: stage()
// every file first, and commit() them only when all were staged. A staged file that is never
// committed is removed when the object ends.
class StagedFile {
public:
    explicit StagedFile(const QString& path);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes, flushes and syncs the temporary file.
    FileWriteResult stage(QByteArrayView bytes);
    // Renames the staged file over the target.
    FileWriteResult commit();

private:
    FileWriteResult discard(const QString& reason);

    QString m_path;     // as given, for messages
    QString m_target;   // the file replaced: a symbolic link's target, else the path
    QFile m_temporary;
    bool m_staged = false;
};

} // namespace zw7j
