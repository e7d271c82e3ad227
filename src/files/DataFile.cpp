#include "files/DataFile.h"

#include "core/ModelTable.h"
#include "core/Prompter.h"
#include "lang/BuiltInTexts.h"

#include <utility>

namespace zw7j {

namespace {

bool Shown(Prompter& prompter, const std::optional<FileFailure>& failure)
{
    if (failure)
        prompter.message(failure->Text());
    return !failure;
}

} // namespace

FileFailure ReadFailure(const QString& path, const DataFileRead& read)
{
    return FileFailure::Of(read.error == DataFileError::ModelMismatch ? BuiltInText::ModelTypeWrong : BuiltInText::FileError,
        path, read.reason);
}

std::optional<FileFailure> StoreDataFile(AppState& state, const QString& path)
{
    // The saved copy stands for the file on disk: a save that failed leaves the data set
    // modified, so that the work is still asked about before it could be lost.
    DataSet before = state.data;
    state.data.CommitToSaved(state.identity);
    if (const FileWriteResult written = WriteDataFile(path, state.data.SavedCopy); !written) {
        state.data = std::move(before);
        return FileFailure{BuiltInText::FileError, written.error};
    }
    state.file.CurrentFileName = path;
    state.file.IsUntitled = false;
    return std::nullopt;
}

bool SaveDataFile(AppState& state, Prompter& prompter, const QString& path)
{
    return Shown(prompter, StoreDataFile(state, path));
}

std::optional<FileFailure> LoadDataFile(AppState& state, const QString& path, const QString& expectedModel)
{
    DataFileRead read = ReadDataFile(path, expectedModel);
    if (!read.copy)
        return ReadFailure(path, read);
    DataCopy previous = std::exchange(state.data.SavedCopy, std::move(*read.copy));
    // The reader has checked the band variant; should the band plan still not derive, the file
    // is refused like any damaged one and the saved copy goes back.
    if (!state.data.RestoreFromSaved(state.identity)) {
        state.data.SavedCopy = std::move(previous);
        return FileFailure::Of(BuiltInText::FileError, path, QStringLiteral("damaged: its band plan cannot be used"));
    }
    state.identity.ModelName = ModelNameFromCode(state.identity.SupportedModel);
    state.file.CurrentFileName = path;
    state.file.IsUntitled = false;
    return std::nullopt;
}

bool OpenDataFile(AppState& state, Prompter& prompter, const QString& path, const QString& expectedModel)
{
    return Shown(prompter, LoadDataFile(state, path, expectedModel));
}

} // namespace zw7j
