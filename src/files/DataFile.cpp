#include "files/DataFile.h"

#include "core/ModelTable.h"
#include "core/Prompter.h"
#include "lang/BuiltInTexts.h"

#include <utility>

namespace zw7j {

bool SaveDataFile(AppState& state, Prompter& prompter, const QString& path)
{
    // The saved copy stands for the file on disk: a save that failed leaves the data set
    // modified, so that the work is still asked about before it could be lost.
    DataSet before = state.data;
    state.data.CommitToSaved(state.identity);
    if (!WriteDataFile(path, state.data.SavedCopy)) {
        state.data = std::move(before);
        prompter.message(BuiltInText::FileError);
        return false;
    }
    state.file.CurrentFileName = path;
    state.file.IsUntitled = false;
    return true;
}

bool OpenDataFile(AppState& state, Prompter& prompter, const QString& path, const QString& expectedModel)
{
    DataFileRead read = ReadDataFile(path, expectedModel);
    if (!read.copy) {
        if (read.error == DataFileError::ModelMismatch)
            prompter.message(BuiltInText::ModelTypeWrong);
        else
            prompter.message(BuiltInText::FileError);
        return false;
    }
    DataCopy previous = std::exchange(state.data.SavedCopy, std::move(*read.copy));
    // The reader has checked the band variant; should the band plan still not derive, the file
    // is refused like any damaged one and the saved copy goes back.
    if (!state.data.RestoreFromSaved(state.identity)) {
        state.data.SavedCopy = std::move(previous);
        prompter.message(BuiltInText::FileError);
        return false;
    }
    state.identity.ModelName = ModelNameFromCode(state.identity.SupportedModel);
    state.file.CurrentFileName = path;
    state.file.IsUntitled = false;
    return true;
}

} // namespace zw7j
