#pragma once
#include "core/AppState.h"
#include "core/ChannelMerge.h"
#include "interchange/ChannelChangeNotice.h"
#include "shell/DifferenceList.h"
#include "interchange/CsvExchange.h"

#include <functional>
#include <optional>
#include <vector>

namespace zw7j {

class ChannelChangeTeller;
class EditHistory;
class Prompter;

// The commands that reach beyond the radio's own files: the channel list as CSV, channels from
// and comparisons with other files, and the folder of image backups. No widgets: dialogs go
// through the prompter.
class InterchangeCommands {
public:
    InterchangeCommands(AppState& state, Prompter& prompter, EditHistory& history, std::function<void()> showDataSet,
        const ChannelChangeTeller& teller);

    // How channels brought from a file go into the working copy (the import preview, which also
    // shows what is lost or changed on the way), or nothing when the user cancelled. The choice of
    // banks starts on `startBanks`: the file's own for a CSV file with a Banks column, else those
    // of the places. Without a chooser they go by location, with those banks.
    using ChooseMerge = std::function<std::optional<MergeOptions>(const QString& sourceName,
        const std::vector<IncomingChannel>& incoming, const DataCopy& target, bool sourceHasBanks, BankChoice startBanks,
        const std::vector<CsvNoteGroup>& onTheWay)>;
    void setMergeChooser(ChooseMerge choose) { m_chooseMerge = std::move(choose); }

    // How the window lists the differences a compare found; without it the prompter's report does.
    void setDifferenceList(ShowDifferences show) { m_showDifferences = std::move(show); }

    // Channels from a CSV file go into the working copy as the chooser says, as one step of the
    // history; the report follows in a list, then what was imported is told. A file without a usable line, a cancelled choice or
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

    // Told the path of each file whose channels went into the working copy.
    void setImported(std::function<void(const QString&)> imported) { m_imported = std::move(imported); }

private:
    // A file that could not be read or written: the language file's line for it (its %1 the
    // file's name), then the path and why.
    void showFailure(int headlineId, const QString& path, const QString& detail);
    // The plan the user chose for `incoming`, or nothing (cancelled, or refused with a message).
    std::optional<MergePlan> chooseMerge(const QString& sourcePath, const std::vector<IncomingChannel>& incoming,
        bool sourceHasBanks, BankChoice startBanks, const std::vector<CsvNoteGroup>& onTheWay);
    // Carries out `plan` as the step `stepName`; what it did, to be told once its report is read.
    ChannelChange merge(const QString& stepName, const QString& sourcePath, const MergePlan& plan,
        const std::vector<IncomingChannel>& incoming);

    AppState& m_state;
    Prompter& m_prompter;
    EditHistory& m_history;
    std::function<void()> m_showDataSet;
    const ChannelChangeTeller& m_teller;
    ChooseMerge m_chooseMerge;
    ShowDifferences m_showDifferences;
    std::function<void(const QString&)> m_imported = [](const QString&) {};
};

} // namespace zw7j
