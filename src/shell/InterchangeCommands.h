#pragma once
#include "codec/CloneImage.h"
#include "core/AppState.h"
#include "core/ChannelMerge.h"

#include <functional>
#include <optional>
#include <vector>

namespace zw7j {

class EditHistory;
class Prompter;

// The commands that reach beyond the radio's own files: the channel list as CSV, channels from
// and comparisons with other files, and the folder of image backups. No widgets: dialogs go
// through the prompter.
class InterchangeCommands {
public:
    InterchangeCommands(AppState& state, Prompter& prompter, EditHistory& history, std::function<void()> showDataSet);

    // How channels brought from a file go into the working copy (the import preview), or nothing
    // when the user cancelled. Without a chooser they go by location, taking the banks of their
    // places, as the import always did.
    using ChooseMerge = std::function<std::optional<MergeOptions>(const QString& sourceName,
        const std::vector<IncomingChannel>& incoming, const DataCopy& target, bool sourceHasBanks)>;
    void setMergeChooser(ChooseMerge choose) { m_chooseMerge = std::move(choose); }

    // Channels from a CSV file go into the working copy as the chooser says, as one step of the
    // history; the report follows in a list. A file without a usable line, a cancelled choice or
    // a merge that cannot be carried out changes nothing.
    void ImportCsv();
    // The same for the memory and limit channels of another data file or a clone image.
    void ImportChannelsFromFile();
    // The memory and limit channels to a CSV file, with a Banks column when the user ticks the
    // file dialog's box; what the layout cannot carry is listed.
    void ExportCsv();
    // Lists where another data file differs from the working copy, which stays as it is.
    void CompareWithFile();
    void OpenBackupFolder();

private:
    // The plan the user chose for `incoming`, or nothing (cancelled, or refused with a message).
    std::optional<MergePlan> chooseMerge(const QString& sourcePath, const std::vector<IncomingChannel>& incoming, bool sourceHasBanks);

    AppState& m_state;
    Prompter& m_prompter;
    EditHistory& m_history;
    std::function<void()> m_showDataSet;
    ChooseMerge m_chooseMerge;
};

} // namespace zw7j
