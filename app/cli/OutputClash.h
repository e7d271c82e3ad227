#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace zw7j::cli {

// A file named on the command line: how it was named ("-o", "--log", "FILE.dat") and its path.
struct NamedFile {
    QString name;
    QString path;
    bool changedInPlace = false;   // an input the command's output may replace: `edit IN -o IN`
};

// Before a command touches anything: every output must be a file of its own, neither an input
// (but one changed in place) nor another output, compared by the file the paths resolve to, links
// followed. The usage error's exit status, with a line naming both, when two are one file;
// outputs not given (empty paths) are left out.
std::optional<int> RefuseSharedFiles(const QList<NamedFile>& inputs, const QList<NamedFile>& outputs);

} // namespace zw7j::cli
