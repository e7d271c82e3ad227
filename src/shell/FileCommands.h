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

    // The documents folder, or the home folder where there is none.
    static QString StartFolder();
    // Where the save dialog starts: the data set's file name ("new.dat" while it has none) in
    // the start folder.
    QString ProposedSavePath() const;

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
    void rememberFileOnDisk(const QString& path, const FileStamp& stamp);

    AppState& m_state;
    Prompter& m_prompter;
    std::function<void()> m_showDataSet;
    std::function<void()> m_dataReplaced = [] {};
    // The data set's file as it was on disk when it was last opened or saved here (the end of
    // its links), to tell whether something else has changed it since.
    QString m_fileOnDiskPath;
    FileStamp m_fileOnDisk;
};

} // namespace zw7j
