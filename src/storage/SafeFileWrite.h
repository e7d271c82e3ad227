#pragma once
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>

namespace zw7j {

// The outcome of writing a whole file: empty on success, else what went wrong in the system's
// words (for a command line's standard error; the window says "file error.").
struct FileWriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Puts `bytes` in place of the file at `path`, or creates it. The bytes go to a temporary file
// of this write's own beside the target (".NAME.XXXXXXXX.saving", created exclusively, never
// through a link), are flushed, checked and synced to disk, and only then renamed over the
// target, so any failure — a full disk included — leaves the old file exactly as it was, and two
// saves of one file at once each put a whole file in place. Temporaries of this file that saves
// killed more than a minute ago are removed first; younger ones may belong to a save still running.
// `path` is resolved through every symbolic link: the file at the end of the chain is replaced
// and the links stay. Refused: a target that exists but is not a regular file (a folder, a
// device, a FIFO), a read-only target (no write permission in its mode, whoever runs the
// program, root included), and links that lead round in a loop.
FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes);

// Whether a file could be written at `path` now, tried with a temporary file as a save would
// make it (and removed again); nothing at `path` itself changes.
FileWriteResult CheckFileWritable(const QString& path);

// The file a write of `path` replaces: the absolute path at the end of its chain of symbolic
// links, with the folder's own links resolved too, so that two names of one file give one
// path. Empty when the links lead round in a loop.
QString ResolvedWriteTarget(const QString& path);

// Whether two paths name one file, links followed: the same device and inode where both exist
// (a hard link too), else the same ResolvedWriteTarget.
bool SameFile(const QString& a, const QString& b);

// Removes the temporaries that killed saves of `target` left beside it: regular files named
// exactly as a save of that file names its temporary (".NAME.XXXXXXXX.saving", or ".NAME.saving"
// as older versions did) that were last written more than a minute ago. Other hidden files stay,
// whatever their names end in.
void RemoveOrphanedTemporaries(const QString& target);

// WriteFileSafely in two steps, for outputs that are replaced together or not at all: stage()
// every file first, and commit() them only when all were staged. A staged file that is never
// committed is removed when the object ends.
class StagedFile {
public:
    // The part of a temporary's name that differs from write to write: random letters, unless a
    // test gives its own to place something at the name a write will try.
    using TemporaryNamePart = std::function<QString()>;

    explicit StagedFile(const QString& path, TemporaryNamePart temporaryNamePart = {});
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
    QString m_target;   // the file replaced: the end of the path's links; empty for a loop
    TemporaryNamePart m_temporaryNamePart;
    QFile m_temporary;
    bool m_staged = false;
};

} // namespace zw7j
