#pragma once
#include "core/AppState.h"

#include <optional>

namespace zw7j {

class Prompter;

// The kinds of file the window's file dialogs deal in. Each kind remembers the folder it was last
// used in, so a dialog for club lists starts where the club lists are, whatever the data files do.
enum class FileKind {
    DataFile,   // open, save as, compare with file
    Csv,        // channel lists to import and export
    Image,      // another data file or a clone image to take channels from
    Pdf,        // the printed channel list
    Log,        // an exchange log saved as text
};

// The documents folder, or the home folder where there is none.
QString DocumentsFolder();

// Where a file dialog for `kind` starts: the folder last used for that kind, kept with the
// per-user settings, while it still exists; else the folder of the data set's file; else the
// documents folder.
QString StartFolder(FileKind kind, const FileState& file);
// The folder of `chosen` becomes the one the next dialog for `kind` starts in.
void RememberFolder(FileKind kind, const QString& chosen);

// The file dialogs, each starting in its kind's folder and remembering the folder of the file
// chosen. A save dialog suggests `fileName` (none: only the folder). Nothing when cancelled.
std::optional<QString> ChooseFileToOpen(Prompter& prompter, FileKind kind, const FileState& file, const QString& filter);
std::optional<QString> ChooseFileToSave(Prompter& prompter, FileKind kind, const FileState& file,
    const QString& fileName, const QString& filter);
// The save dialog with one check box in it; `checked` as Prompter::saveFileNameWithOption.
std::optional<QString> ChooseFileToSaveWithOption(Prompter& prompter, FileKind kind, const FileState& file,
    const QString& filter, const QString& option, bool& checked);

} // namespace zw7j
