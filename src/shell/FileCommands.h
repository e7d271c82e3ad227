#pragma once
#include "core/AppState.h"
#include "files/DataFileGuard.h"

#include <functional>

namespace zw7j {

class Prompter;

// The commands on the data set as a whole: their questions, in their order, and what each answer
// leads to. No widgets: the questions and file dialogs go through the prompter, and the window
// is told when it has to show the data set or its file name again.
class FileCommands {
public:
    FileCommands(AppState& state, Prompter& prompter, std::function<void()> showDataSet);

    // A new data set, after the save question (when modified) and "All data will be cleared.".
    void New();
    // New without the clear question; the save question is still asked.
    void Initialise();
    // Another data file, after the save question when modified.
    void Open();
    // Opens a data file named elsewhere (the command line, a drop, the recent list) as Open does
    // once a file is chosen: a missing file is reported before anything is asked, then the save
    // question (when modified) and the same checks and messages. True when the file was opened.
    bool OpenPath(const QString& path);
    // Asks before overwriting the current file; an untitled data set goes to Save As instead.
    // Save and Save As also ask before they write over the data set's file when something else
    // changed it on disk since it was opened or saved here. True when the file was written.
    bool Save();
    // Writes to a file chosen in the save dialog. True when the file was written.
    bool SaveAs();
    // The question before unsaved changes would be lost (the language file's message, Yes / No /
    // Cancel); Yes saves first. Not asked when nothing is modified.
    enum class SaveChoice { Unmodified, Saved, SaveFailed, Discard, Cancel };
    SaveChoice AskSaveChanges();
    // The save question before a command replaces the data set or leaves: true when it may go
    // on (nothing modified, No, or a save that completed). Cancel, and a Yes whose save was
    // cancelled at one of its own questions or failed, keep the work: the command ends.
    bool ChangesSavedOrDiscarded();

    // The name the save dialog suggests, in the folder of data files (see FileFolders): the data
    // set's file name. While the data set has no file of its own it is "new.dat", or the name of
    // the first file channels were imported from, as a data file ("clubA.dat").
    QString SuggestedFileName() const;
    // Channels were imported from `path`: while the data set has no file of its own, Save As
    // suggests that file's name. The caption keeps "new.dat" until the data set is saved.
    void noteImportedFrom(const QString& path);
    // The data set was replaced as a whole (New, Open, a read from the radio): the name an import
    // suggested goes.
    void dataSetReplaced() { m_importedName.clear(); }

    // Told when New, Initialise or Open has replaced the data set as a whole.
    void setDataReplaced(std::function<void()> dataReplaced) { m_dataReplaced = std::move(dataReplaced); }

    // "file will be Overwrite,Continue?" with the file's name; true for OK.
    static bool ConfirmOverwrite(Prompter& prompter, const QString& path);

private:
    void NewDataSetCommand(bool askClear);
    bool ConfirmOverwrite(const QString& path) { return ConfirmOverwrite(m_prompter, path); }
    // The save question before another file replaces the data set; false when cancelled.
    bool AskSaveBeforeOpen();
    bool OpenChosenFile(const QString& path);
    // The save's writing step, with the question about a file changed on disk meanwhile.
    bool WriteDataSet(const QString& path);
    // `question` with the data set's file name on a line of its own, so that with two windows
    // open it is plain which data set it asks about.
    QString AboutThisFile(const QString& question) const;

    AppState& m_state;
    Prompter& m_prompter;
    std::function<void()> m_showDataSet;
    std::function<void()> m_dataReplaced = [] {};
    // The data set's file as it was on disk when it was last opened or saved here, to tell
    // whether something else has changed it since.
    FileAsRead m_fileAsRead;
    // The name Save As suggests for an untitled data set that channels were imported into.
    QString m_importedName;
};

} // namespace zw7j
