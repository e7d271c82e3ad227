/*
 * Runs the commands that move channels between the working copy and other files, and opens the
 * image backup folder. Each command asks the Prompter for a path and reads or converts the file.
 * On any failure it shows a warning and returns without touching the working copy. Both imports go
 * through chooseMerge: the optional chooser picks MergeOptions, PlanMerge builds the plan, and the
 * merge is applied as one EditHistory step. The showDataSet callback then redraws the data, and
 * the report is shown.
 */
#include "shell/InterchangeCommands.h"

#include "core/Prompter.h"
#include "files/DataFile.h"
#include "files/ImageBackup.h"
#include "files/OtherDataSet.h"
#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"
#include "interchange/DataSetDiff.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/EditHistory.h"
#include "shell/FileCommands.h"
#include "storage/SafeFileWrite.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace zw7j {

namespace {

// A name typed without an extension gets ".csv", so that the import dialog lists the file.
QString WithCsvSuffix(const QString& path)
{
    // A name that already has any extension, e.g. "list.txt", is kept as typed.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // "list" becomes "list.csv", and "list." becomes "list.csv" rather than "list..csv".
    return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("csv") : QStringLiteral(".csv"));
}

} // namespace

InterchangeCommands::InterchangeCommands(AppState& state, Prompter& prompter, EditHistory& history,
    std::function<void()> showDataSet)
    : m_state(state), m_prompter(prompter), m_history(history), m_showDataSet(std::move(showDataSet))
{
}

std::optional<MergePlan> InterchangeCommands::chooseMerge(const QString& sourcePath,
    const std::vector<IncomingChannel>& incoming, bool sourceHasBanks)
{
    // Without a chooser, the default-constructed MergeOptions are used.
    MergeOptions options;
    if (m_chooseMerge) {
        // The chooser is given only the file name, for display, and the working copy, to preview
        // the merge against.
        const std::optional<MergeOptions> chosen = m_chooseMerge(QFileInfo(sourcePath).fileName(), incoming, m_state.data.working, sourceHasBanks);
        // An empty answer means the user cancelled the preview.
        if (!chosen)
            return std::nullopt;
        options = *chosen;
    }
    MergePlan plan = PlanMerge(incoming, m_state.data.working, options);
    // A refused plan is shown as a warning and nothing is applied.
    if (plan.refusal) {
        m_prompter.message(*plan.refusal, Prompter::Icon::Warning);
        return std::nullopt;
    }
    return plan;
}

void InterchangeCommands::ImportCsv()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::CsvFilter);
    const std::optional<QString> path = m_prompter.openFileName(FileCommands::StartFolder(), filter);
    if (!path)
        return;
    const CsvFile file = ReadCsvFile(*path);
    // An unreadable file gets the general message with its path; every other CSV error is worded
    // by CsvFileErrorText.
    if (file.error == CsvFileError::CannotRead) {
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::CannotRead).arg(*path), Prompter::Icon::Warning);
        return;
    }
    if (file.error != CsvFileError::None) {
        m_prompter.message(CsvFileErrorText(*path, file.error), Prompter::Icon::Warning);
        return;
    }
    // The lines are turned into channels against the working copy and the model's limits.
    CsvImport result = ChannelsFromCsv(file.text, m_state.data.working, m_state.identity.limits);
    if (result.error) {
        m_prompter.message(*result.error, Prompter::Icon::Warning);
        return;
    }
    // The same vector is passed to chooseMerge and to ApplyMerge, so the plan is applied to the
    // channels it was made for.
    const std::vector<IncomingChannel> incoming = IncomingChannels(result);
    const std::optional<MergePlan> plan = chooseMerge(*path, incoming, result.banksColumn);
    if (!plan)
        return;
    // The lambda changes the working copy inside Apply, so the whole import is one undo step named
    // by the import title.
    m_history.Apply(m_state.texts.LanguageText(TextId::Dialog::ImportCsvTitle), [&] { ApplyMerge(*plan, incoming, m_state.data.working); });
    ReportPlacement(result, *plan);
    // The grid is redrawn before the report opens, so the report is read over the merged data.
    m_showDataSet();
    m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::ImportCsvTitle), CsvImportSummary(result), result.report);
}

void InterchangeCommands::ImportChannelsFromFile()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::ImportChannelsFilter);
    const std::optional<QString> path = m_prompter.openFileName(FileCommands::StartFolder(), filter);
    if (!path)
        return;
    const OtherDataSet other = ReadOtherDataSet(*path, m_state);
    // Without a copy, the reason is shown with the file's native path on its own line.
    if (!other.copy) {
        m_prompter.message(other.error + QStringLiteral("\r\n") + QDir::toNativeSeparators(*path), Prompter::Icon::Warning);
        return;
    }
    const std::vector<IncomingChannel> incoming = IncomingChannelsOf(*other.copy);
    const QString title = m_state.texts.LanguageText(TextId::Menu::ImportChannelsTitle);
    // True: the other data file or clone image is taken as having banks.
    const std::optional<MergePlan> plan = chooseMerge(*path, incoming, true);
    if (!plan)
        return;
    m_history.Apply(title, [&] { ApplyMerge(*plan, incoming, m_state.data.working); });
    m_showDataSet();
    m_prompter.showReport(title, MergeSummary(*plan), MergeNotes(*plan, incoming));
}

void InterchangeCommands::ExportCsv()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::CsvFilter);
    // The box starts unticked; the dialog writes the user's choice back into withBanks.
    bool withBanks = false;
    const std::optional<QString> chosen = m_prompter.saveFileNameWithOption(FileCommands::StartFolder(), filter,
        m_state.texts.LanguageText(TextId::Dialog::ExportBanksColumn), withBanks);
    if (!chosen)
        return;
    // The dialog asked about overwriting the name as typed; the name with ".csv" is asked here.
    const QString path = WithCsvSuffix(*chosen);
    // This is asked only when ".csv" was added and that file exists, e.g. typing "club" while
    // "club.csv" exists.
    if (path != *chosen && QFileInfo::exists(path) && !FileCommands::ConfirmOverwrite(m_prompter, path))
        return;
    // The qualification is needed because the member ExportCsv hides the free function of the same
    // name.
    const CsvExport exported = zw7j::ExportCsv(m_state.data.working, m_state.identity.limits, withBanks);
    // The text is written as UTF-8; if the write fails, no loss report follows.
    if (!WriteFileSafely(path, exported.text.toUtf8())) {
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::CannotWrite).arg(path), Prompter::Icon::Warning);
        return;
    }
    // A complete export ends silently; only channels the layout could not carry bring up a report.
    if (!exported.losses.isEmpty()) {
        m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::ExportCsvTitle),
            m_state.texts.LanguageText(TextId::Message::ExportLosses).arg(exported.channels), exported.losses);
    }
}

void InterchangeCommands::CompareWithFile()
{
    const std::optional<QString> path = m_prompter.openFileName(FileCommands::StartFolder(), BuiltInText::DataFileFilter);
    if (!path)
        return;
    // A file of another model gets its own message; every other read failure gets the general file
    // error.
    const DataFileRead other = ReadDataFile(*path, kSupportedModel);
    if (!other.copy) {
        m_prompter.message(other.error == DataFileError::ModelMismatch ? BuiltInText::ModelTypeWrong : BuiltInText::FileError);
        return;
    }
    // The working copy is only read here.
    const QList<Difference> differences = CompareDataCopies(m_state.data.working, *other.copy);
    const QString name = QFileInfo(*path).fileName();
    // For example, 3 differences in "club.dat" give the FileDiffers text with 3 and "club.dat".
    const QString summary = differences.isEmpty() ? m_state.texts.LanguageText(TextId::Message::FileSame).arg(name)
        : m_state.texts.LanguageText(TextId::Message::FileDiffers).arg(differences.size()).arg(name);
    m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::CompareFileTitle), summary,
        DifferenceTexts(differences, m_state.texts.LanguageText(TextId::Message::CompareOnlyInWorkingCopy),
            m_state.texts.LanguageText(TextId::Message::CompareOnlyInFile).arg(name)));
}

void InterchangeCommands::OpenBackupFolder()
{
    const QString folder = ImageBackupFolder();
    // The folder is created first so that there is something to open; if the desktop cannot open
    // it, its path is shown instead.
    QDir().mkpath(folder);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::BackupFolderIs).arg(QDir::toNativeSeparators(folder)));
}

} // namespace zw7j
