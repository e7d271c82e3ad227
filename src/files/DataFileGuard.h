#pragma once
#include <QByteArray>
#include <QString>

namespace zw7j {

// A file on disk as it is at one moment: absent, or its size, last-change time and a digest of
// its bytes. Two stamps differ when anything of these changed.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;    // in the file system's own ticks
    QByteArray digest;

    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};

// A data file as it was when it was read (or last written): the one place that decides whether
// it has been changed on disk since. The window asks before saving over such a change; the
// command line refuses. Links are followed to the file a write would replace.
class FileAsRead {
public:
    FileAsRead() = default;
    // The file at `path` as it is now.
    static FileAsRead Of(const QString& path);
    // The file at `path` as `stamp` found it.
    FileAsRead(const QString& path, const FileStamp& stamp);

    // Whether `path` leads to this file and the file there, as `now` finds it, is no longer as it
    // was read. Another file is never "changed": it was not read.
    bool ChangedOnDisk(const QString& path, const FileStamp& now) const;
    // The same, with the file at `path` as it is at this moment.
    bool ChangedOnDisk(const QString& path) const;

    const FileStamp& stamp() const { return m_stamp; }

private:
    QString m_target;   // the end of the path's links; empty for none read
    FileStamp m_stamp;
};

// What a command holds on the file it writes for its whole read–change–write, so that no change
// made meanwhile by someone else is written over unseen. It takes an advisory lock on the file
// (another zw7j program waits for it, up to a few seconds, before it reads the file) and notes
// the file as it was once the lock was held. The lock ends with the object. A file that does
// not exist yet is not locked; its stamp says it was absent. Links are followed to the file a
// write would replace.
class DataFileGuard {
public:
    explicit DataFileGuard(const QString& path);
    ~DataFileGuard();
    DataFileGuard(const DataFileGuard&) = delete;
    DataFileGuard& operator=(const DataFileGuard&) = delete;

    // The file as it was when the guard was taken.
    const FileStamp& stamp() const { return m_found.stamp(); }
    // Empty when the file may be written: the lock is held (or there was no file to lock) and
    // the file is still as the guard found it. Otherwise why not, for the user.
    QString WriteRefusal() const;

private:
    QString m_path;
    int m_lock = -1;          // the locked file's descriptor, -1 for none
    bool m_lockTimedOut = false;
    FileAsRead m_found;       // the file once the lock was held
};

} // namespace zw7j
