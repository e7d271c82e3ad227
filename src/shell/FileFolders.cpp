/*
 * Picks the folder each kind of file dialog starts in, and stores the folder of each chosen file
 * under a per-kind key in the "Folders" settings group. StartFolder tries the stored folder first,
 * then the folder of the data set's file, then DocumentsFolder, which itself falls back to the
 * home folder. The three Choose functions ask the Prompter for a path from that start and pass the
 * answer through Remembered. A chosen file updates its kind's key, while a cancelled dialog leaves
 * the key as it was.
 */
#include "shell/FileFolders.h"

#include "core/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <array>

namespace zw7j {

namespace {

const QString kGroup = QStringLiteral("Folders");
// The settings key of each kind, in the order of FileKind.
constexpr std::array<const char*, 5> kKindKeys{"DataFiles", "CsvFiles", "Images", "PdfFiles", "Logs"};

// The cast takes FileKind's values as indexes 0 to 4 in declaration order, e.g. FileKind::Csv
// gives "Folders/CsvFiles"; a new kind needs its key added to kKindKeys, or the index runs past
// the array.
QString KeyOf(FileKind kind)
{
    return kGroup + QLatin1Char('/') + QLatin1String(kKindKeys[static_cast<std::size_t>(kind)]);
}

// The folder part of a dialog's start: a path with a file name in that folder.
QString InFolder(const QString& folder, const QString& fileName)
{
    // An empty name leaves just the folder; "D:/lists" with "club.csv" gives "D:/lists/club.csv".
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

// The dialog's answer goes back unchanged; only a chosen path is stored.
std::optional<QString> Remembered(FileKind kind, const std::optional<QString>& chosen)
{
    if (chosen)
        RememberFolder(kind, *chosen);
    return chosen;
}

} // namespace

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name a documents folder that does not exist on disk, so it is checked.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString StartFolder(FileKind kind, const FileState& file)
{
    // A folder since removed, or a value that names none, is passed over.
    const QString remembered = QSettings().value(KeyOf(kind)).toString();
    // A relative value is refused because it would be resolved against the process's current
    // directory.
    if (!remembered.isEmpty() && QFileInfo(remembered).isAbsolute() && QFileInfo(remembered).isDir())
        return remembered;
    // An untitled data set has no file whose folder could be used.
    if (!file.IsUntitled) {
        // For example "D:/radio/club.dat" gives "D:/radio".
        const QString beside = QFileInfo(file.CurrentFileName).absolutePath();
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return DocumentsFolder();
}

void RememberFolder(FileKind kind, const QString& chosen)
{
    // The folder of the file is stored, not the file: "D:/radio/out.csv" stores "D:/radio".
    QSettings().setValue(KeyOf(kind), QFileInfo(chosen).absolutePath());
}

std::optional<QString> ChooseFileToOpen(Prompter& prompter, FileKind kind, const FileState& file, const QString& filter)
{
    return Remembered(kind, prompter.openFileName(StartFolder(kind, file), filter));
}

std::optional<QString> ChooseFileToSave(Prompter& prompter, FileKind kind, const FileState& file,
    const QString& fileName, const QString& filter)
{
    // Starting at a full path fills the dialog's name box with the suggested name.
    return Remembered(kind, prompter.saveFileName(InFolder(StartFolder(kind, file), fileName), filter));
}

std::optional<QString> ChooseFileToSaveWithOption(Prompter& prompter, FileKind kind, const FileState& file,
    const QString& filter, const QString& option, bool& checked)
{
    return Remembered(kind, prompter.saveFileNameWithOption(StartFolder(kind, file), filter, option, checked));
}

} // namespace zw7j
