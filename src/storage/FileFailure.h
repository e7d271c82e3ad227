#pragma once
#include <QString>

namespace zw7j {

// "PATH: REASON", the path as the user gave it (never a temporary of the program's own) and why
// the file could not be used.
QString PathAndReason(const QString& path, const QString& reason);

// What a user is told when a file cannot be read or written: the program's own first line
// ("file error.", "Model type is wrong."), then the path and why on a line of its own.
struct FileFailure {
    QString headline;
    QString detail;     // PathAndReason

    static FileFailure Of(const QString& headline, const QString& path, const QString& reason)
    {
        return {headline, PathAndReason(path, reason)};
    }
    // Both lines, as a message box shows them.
    QString Text() const { return headline + QStringLiteral("\r\n") + detail; }
};

} // namespace zw7j
