#pragma once
#include "codec/CloneImage.h"
#include "core/AppState.h"
#include "core/ChannelMerge.h"
#include "interchange/CsvExchange.h"

#include <functional>
#include <optional>
#include <vector>

namespace zw7j {

class CloneSession;
class EditHistory;
class ExchangeLog;
class Prompter;
class TransportFactory;

// The commands that reach beyond the radio's own files: the channel list as CSV, comparing the
// working copy with what the radio holds, and the folder of image backups. No widgets: dialogs
// go through the prompter, the progress window through `runProgress`.
class InterchangeCommands {
public:
    // Shows the progress window for `session` (mode 1 read, 2 write) until its exchange ended.
    using RunProgress = std::function<void(CloneSession& session, int exchangeMode)>;

    InterchangeCommands(AppState& state, Prompter& prompter, EditHistory& history, TransportFactory& transports,
        RunProgress runProgress, std::function<void()> showDataSet, std::function<void(const QString&)> showStatus);

    // How channels brought from a file go into the working copy (the import preview, which also
    // shows what is lost or changed on the way), or nothing when the user cancelled. Without a
    // chooser they go by location, taking the banks of their places, as the import always did.
    using ChooseMerge = std::function<std::optional<MergeOptions>(const QString& sourceName,
        const std::vector<IncomingChannel>& incoming, const DataCopy& target, bool sourceHasBanks,
        const std::vector<CsvNoteGroup>& onTheWay)>;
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
    // Reads the radio into a copy of its own and lists where it differs from the working copy,
    // which stays as it is: one question before the read, then the list.
    void CompareWithRadio();
    // Lists where another data file differs from the working copy, which stays as it is.
    void CompareWithFile();
    void OpenBackupFolder();

    // Keeps the image of a successful read (mode 1) or write (mode 2) with the radio's identity,
    // and the log of every exchange; a failure is only said in the status bar.
    void KeepExchange(const CloneSession& session, int exchangeMode, bool success);
    // What a failure message's Show Log runs, for the compare's exchange too.
    void setShowLog(std::function<void(const ExchangeLog&)> showLog) { m_showLog = std::move(showLog); }

private:
    // The plan the user chose for `incoming`, or nothing (cancelled, or refused with a message).
    std::optional<MergePlan> chooseMerge(const QString& sourcePath, const std::vector<IncomingChannel>& incoming, bool sourceHasBanks,
        const std::vector<CsvNoteGroup>& onTheWay);

    AppState& m_state;
    Prompter& m_prompter;
    EditHistory& m_history;
    TransportFactory& m_transports;
    RunProgress m_runProgress;
    std::function<void()> m_showDataSet;
    std::function<void(const QString&)> m_showStatus;
    ChooseMerge m_chooseMerge;
    std::function<void(const ExchangeLog&)> m_showLog;
};

} // namespace zw7j
