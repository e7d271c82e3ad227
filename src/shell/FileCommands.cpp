/*
 * Runs the commands on the whole data set (New, Initialise, Open, Save and Save As) through the
 * prompter's questions and the file layer. A command that replaces the data set first passes the
 * save question, then replaces the data, clears the import-suggested name and calls the
 * dataReplaced and showDataSet callbacks, in that order. Saving writes under a DataFileGuard and
 * checks the FileAsRead snapshot from the last open or save, asking before it overwrites a file
 * changed elsewhere. m_importedName holds the name suggested for an untitled data set until a save
 * or a replacement clears it.
 */
#include "shell/FileCommands.h"

#include "core/Prompter.h"
#include "files/DataFile.h"
#include "files/NewDataSet.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/FileFolders.h"
#include "storage/FileFailure.h"
#include "storage/RegularFileRead.h"
#include "storage/SafeFileWrite.h"
#include "values/CharConversions.h"

#include <QFileInfo>

namespace zw7j {

FileCommands::FileCommands(AppState& state, Prompter& prompter, std::function<void()> showDataSet)
    : m_state(state)
    , m_prompter(prompter)
    , m_showDataSet(std::move(showDataSet))
{
}

namespace {

const QString kDataSuffix = QStringLiteral("dat");
const QString kChangedOnDisk = QStringLiteral("\"%1\" has been changed on disk by another program since it was "
                                              "opened or saved here. Save over it and lose that change?");

// A name typed without an extension gets ".dat": the open dialog shows data files only.
QString WithDataSuffix(const QString& path)
{
    // A path with any suffix is left as it is, even one other than dat.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // Example: "club" becomes "club.dat", and "club." becomes "club.dat", not "club..dat".
    return path + (path.endsWith(QLatin1Char('.')) ? kDataSuffix : QLatin1Char('.') + kDataSuffix);
}

} // namespace

QString FileCommands::SuggestedFileName() const
{
    // The import's name counts only while untitled; once the data set has a file, that file's name
    // is suggested.
    if (m_state.file.IsUntitled && !m_importedName.isEmpty())
        return m_importedName;
    return FileNameOfPath(m_state.file.CurrentFileName);
}

void FileCommands::noteImportedFrom(const QString& path)
{
    // Only the first import into an untitled data set sets the name. Example: importing from
    // clubA.csv gives "clubA.dat".
    if (m_state.file.IsUntitled && m_importedName.isEmpty())
        m_importedName = QFileInfo(path).completeBaseName() + QLatin1Char('.') + kDataSuffix;
}

QString FileCommands::AboutThisFile(const QString& question) const
{
    return question + QStringLiteral("\r\n") + FileNameOfPath(m_state.file.CurrentFileName);
}

bool FileCommands::ConfirmOverwrite(Prompter& prompter, const QString& path)
{
    const QString question = BuiltInText::OverwriteContinue + QLatin1Char('"') + FileNameOfPath(path) + QLatin1Char('"');
    return prompter.ask(question, Prompter::Icon::Question, Prompter::Buttons::OkCancel) == Prompter::Answer::Ok;
}

FileCommands::SaveChoice FileCommands::AskSaveChanges()
{
    if (!m_state.data.IsModified(m_state.identity.BandVariant))
        return SaveChoice::Unmodified;
    switch (m_prompter.ask(AboutThisFile(m_state.texts.LanguageMessage()), Prompter::Icon::Warning, Prompter::Buttons::YesNoCancel)) {
    // Save returns false both when cancelled and when failed, so either way gives SaveFailed, and
    // the caller does not go on.
    case Prompter::Answer::Yes: return Save() ? SaveChoice::Saved : SaveChoice::SaveFailed;
    case Prompter::Answer::No: return SaveChoice::Discard;
    // Cancel and any other answer keep the work.
    default: return SaveChoice::Cancel;
    }
}

bool FileCommands::ChangesSavedOrDiscarded()
{
    switch (AskSaveChanges()) {
    case SaveChoice::Unmodified:
    case SaveChoice::Saved:
    case SaveChoice::Discard:
        return true;
    // SaveFailed and Cancel end the command.
    default:
        return false;
    }
}

void FileCommands::New()
{
    NewDataSetCommand(true);
}

void FileCommands::Initialise()
{
    NewDataSetCommand(false);
}

void FileCommands::NewDataSetCommand(bool askClear)
{
    if (!ChangesSavedOrDiscarded())
        return;
    // Initialise passes false and skips this question; the save question has been answered either
    // way.
    if (askClear && m_prompter.ask(BuiltInText::AllDataCleared, Prompter::Icon::Warning,
                        Prompter::Buttons::OkCancel) != Prompter::Answer::Ok)
        return;
    NewDataSet(m_state);
    // The import name is cleared before the callbacks run, so they see the new data set without
    // it.
    dataSetReplaced();
    m_dataReplaced();
    m_showDataSet();
}

bool FileCommands::AskSaveBeforeOpen()
{
    if (!m_state.data.IsModified(m_state.identity.BandVariant))
        return true;
    const Prompter::Answer answer = m_prompter.ask(AboutThisFile(BuiltInText::SaveModifiedFirst),
        Prompter::Icon::Warning, Prompter::Buttons::YesNoCancel);
    if (answer == Prompter::Answer::Cancel)
        return false;
    // No goes on without saving; Yes goes on only when the save completes.
    return answer == Prompter::Answer::No || Save();
}

bool FileCommands::OpenChosenFile(const QString& path)
{
    // Noted before the read: a change made while reading makes a later save ask, never miss it.
    const FileAsRead onDisk = FileAsRead::Of(path);
    // On a failed open the snapshot is dropped and m_fileAsRead keeps the previous file's state.
    if (!OpenDataFile(m_state, m_prompter, path, kSupportedModel))
        return false;
    m_fileAsRead = onDisk;
    dataSetReplaced();
    m_dataReplaced();
    m_showDataSet();
    return true;
}

void FileCommands::Open()
{
    if (!AskSaveBeforeOpen())
        return;
    const std::optional<QString> path = ChooseFileToOpen(m_prompter, FileKind::DataFile, m_state.file, BuiltInText::DataFileFilter);
    if (path)
        OpenChosenFile(*path);
}

bool FileCommands::OpenPath(const QString& path)
{
    const QFileInfo file(path);
    // A directory or other non-regular path stops here: an existing one gets the built-in file
    // error and a missing one the FileMissing text, both with the reason WhyNotReadable gives.
    if (!file.isFile()) {
        const QString headline = file.exists() ? BuiltInText::FileError : m_state.texts.LanguageText(TextId::Message::FileMissing);
        m_prompter.message(FileFailure::Of(headline, path, WhyNotReadable(path)).Text(), Prompter::Icon::Warning);
        return false;
    }
    // The absolute path is opened, so a relative path is resolved against the current directory
    // here.
    return AskSaveBeforeOpen() && OpenChosenFile(file.absoluteFilePath());
}

bool FileCommands::Save()
{
    if (m_state.file.IsUntitled)
        return SaveAs();
    // Save asks every time before it writes over the current file.
    if (!ConfirmOverwrite(m_state.file.CurrentFileName))
        return false;
    return WriteDataSet(m_state.file.CurrentFileName);
}

bool FileCommands::SaveAs()
{
    const std::optional<QString> chosen = ChooseFileToSave(m_prompter, FileKind::DataFile, m_state.file,
        SuggestedFileName(), BuiltInText::DataFileFilter);
    if (!chosen)
        return false;
    // The dialog asked about overwriting the name as typed; the name with ".dat" is asked here.
    const QString path = WithDataSuffix(*chosen);
    // Asked only when the suffix was added and a file of that name exists.
    if (path != *chosen && QFileInfo::exists(path) && !ConfirmOverwrite(path))
        return false;
    if (!WriteDataSet(path))
        return false;
    // The caption names the new file.
    m_showDataSet();
    return true;
}

bool FileCommands::WriteDataSet(const QString& path)
{
    // Held until the file is written: another zw7j program waits meanwhile.
    const DataFileGuard guard(path);
    // An untitled data set has no earlier file to compare with; otherwise the snapshot is checked
    // against the stamp the guard holds.
    const bool changedOnDisk = !m_state.file.IsUntitled && m_fileAsRead.ChangedOnDisk(path, guard.stamp());
    if (changedOnDisk && m_prompter.ask(kChangedOnDisk.arg(FileNameOfPath(path)), Prompter::Icon::Warning,
                             Prompter::Buttons::OkCancel) != Prompter::Answer::Ok)
        return false;
    if (!SaveDataFile(m_state, m_prompter, path))
        return false;
    // Taken again after the write, so the next save compares against this write and not the
    // earlier open.
    m_fileAsRead = FileAsRead::Of(path);
    // The data set has a name of its own now.
    m_importedName.clear();
    return true;
}

} // namespace zw7j
