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
    const FileStamp& stamp() const { return m_stamp; }
    // Empty when the file may be written: the lock is held (or there was no file to lock) and
    // the file is still as the guard found it. Otherwise why not, for the user.
    QString WriteRefusal() const;

private:
    QString m_path;
    int m_lock = -1;          // the locked file's descriptor, -1 for none
    bool m_lockTimedOut = false;
    FileStamp m_stamp;
};

} // namespace zw7j
