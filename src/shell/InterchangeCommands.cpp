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
#include "shell/ChannelChangeTeller.h"
#include "shell/DifferenceList.h"
#include "shell/EditHistory.h"
#include "shell/FileCommands.h"
#include "shell/FileFolders.h"
#include "storage/FileFailure.h"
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
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("csv") : QStringLiteral(".csv"));
}

} // namespace

InterchangeCommands::InterchangeCommands(AppState& state, Prompter& prompter, EditHistory& history,
    std::function<void()> showDataSet, const ChannelChangeTeller& teller)
    : m_state(state)
    , m_prompter(prompter)
    , m_history(history)
    , m_showDataSet(std::move(showDataSet))
    , m_teller(teller)
{
}

std::optional<MergePlan> InterchangeCommands::chooseMerge(const QString& sourcePath,
    const std::vector<IncomingChannel>& incoming, bool sourceHasBanks, BankChoice startBanks,
    const std::vector<CsvNoteGroup>& onTheWay)
{
    MergeOptions options;
    options.banks = startBanks;
    if (m_chooseMerge) {
        const std::optional<MergeOptions> chosen = m_chooseMerge(QFileInfo(sourcePath).fileName(), incoming,
            m_state.data.working, sourceHasBanks, startBanks, onTheWay);
        if (!chosen)
            return std::nullopt;
        options = *chosen;
    }
    MergePlan plan = PlanMerge(incoming, m_state.data.working, options);
    if (plan.refusal) {
        m_prompter.message(*plan.refusal, Prompter::Icon::Warning);
        return std::nullopt;
    }
    return plan;
}

void InterchangeCommands::showFailure(int headlineId, const QString& path, const QString& detail)
{
    m_prompter.message(FileFailure{m_state.texts.LanguageText(headlineId).arg(QFileInfo(path).fileName()), detail}.Text(),
        Prompter::Icon::Warning);
}

void InterchangeCommands::ImportCsv()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::CsvFilter);
    const std::optional<QString> path = ChooseFileToOpen(m_prompter, FileKind::Csv, m_state.file, filter);
    if (!path)
        return;
    const CsvFile file = ReadCsvFile(*path);
    if (!file.whyNot.isEmpty()) {
        showFailure(TextId::Message::CannotRead, *path, PathAndReason(*path, file.whyNot));
        return;
    }
    CsvImport result = ChannelsFromCsv(file.text, m_state.data.working, m_state.identity.limits);
    if (result.error) {
        m_prompter.message(*result.error, Prompter::Icon::Warning);
        return;
    }
    const std::vector<IncomingChannel> incoming = IncomingChannels(result);
    const std::optional<MergePlan> plan = chooseMerge(*path, incoming, result.banksColumn, DefaultBankChoice(result), CsvNoteGroups(result));
    if (!plan)
        return;
    const ChannelChange imported = merge(m_state.texts.LanguageText(TextId::Dialog::ImportCsvTitle), *path, *plan, incoming);
    m_imported(*path);
    ReportPlacement(result, *plan);
    m_showDataSet();
    m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::ImportCsvTitle), CsvImportSummary(result), result.report);
    m_teller.tell(imported);
}

void InterchangeCommands::ImportChannelsFromFile()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::ImportChannelsFilter);
    const std::optional<QString> path = ChooseFileToOpen(m_prompter, FileKind::Image, m_state.file, filter);
    if (!path)
        return;
    const OtherDataSet other = ReadOtherDataSet(*path, m_state);
    if (!other.copy) {
        m_prompter.message(other.failure.Text(), Prompter::Icon::Warning);
        return;
    }
    const std::vector<IncomingChannel> incoming = IncomingChannelsOf(*other.copy);
    const QString title = m_state.texts.LanguageText(TextId::Menu::ImportChannelsTitle);
    const std::optional<MergePlan> plan = chooseMerge(*path, incoming, true, BankChoice{}, {});
    if (!plan)
        return;
    const ChannelChange imported = merge(title, *path, *plan, incoming);
    m_imported(*path);
    m_showDataSet();
    m_prompter.showReport(title, MergeSummary(*plan), MergeNotes(*plan, incoming));
    m_teller.tell(imported);
}

ChannelChange InterchangeCommands::merge(const QString& stepName, const QString& sourcePath, const MergePlan& plan,
    const std::vector<IncomingChannel>& incoming)
{
    const DataCopy before = m_state.data.working;
    m_history.Apply(stepName, [&] { ApplyMerge(plan, incoming, m_state.data.working); });
    const std::vector<int> replaced = ChannelsInUse(before, ChannelsThatDiffer(before, m_state.data.working));
    return {ChannelChange::Kind::Imported, {}, replaced, 0, plan.placed, QFileInfo(sourcePath).fileName()};
}

void InterchangeCommands::ExportCsv()
{
    const QString filter = m_state.texts.LanguageText(TextId::Dialog::CsvFilter);
    bool withBanks = false;
    const std::optional<QString> chosen = ChooseFileToSaveWithOption(m_prompter, FileKind::Csv, m_state.file, filter,
        m_state.texts.LanguageText(TextId::Dialog::ExportBanksColumn), withBanks);
    if (!chosen)
        return;
    // The dialog asked about overwriting the name as typed; the name with ".csv" is asked here.
    const QString path = WithCsvSuffix(*chosen);
    if (path != *chosen && QFileInfo::exists(path) && !FileCommands::ConfirmOverwrite(m_prompter, path))
        return;
    const CsvExport exported = zw7j::ExportCsv(m_state.data.working, m_state.identity.limits, withBanks);
    if (const FileWriteResult written = WriteFileSafely(path, exported.text.toUtf8()); !written) {
        showFailure(TextId::Message::CannotWrite, path, written.error);
        return;
    }
    if (!exported.losses.isEmpty()) {
        m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::ExportCsvTitle),
            m_state.texts.LanguageText(TextId::Message::ExportLosses).arg(exported.channels), exported.losses);
    }
}

void InterchangeCommands::CompareWithFile()
{
    const std::optional<QString> path = ChooseFileToOpen(m_prompter, FileKind::DataFile, m_state.file, BuiltInText::DataFileFilter);
    if (!path)
        return;
    const DataFileRead other = ReadDataFile(*path, kSupportedModel);
    if (!other.copy) {
        m_prompter.message(ReadFailure(*path, other).Text());
        return;
    }
    const QList<Difference> differences = CompareDataCopies(m_state.data.working, *other.copy);
    const QString name = QFileInfo(*path).fileName();
    const LanguageTexts& texts = m_state.texts;
    ListDifferences(texts, m_prompter, m_showDifferences, texts.LanguageText(TextId::Dialog::CompareFileTitle), [&texts, &name](qsizetype lines) {
        return lines == 0 ? texts.LanguageText(TextId::Message::FileSame).arg(name)
                          : texts.LanguageText(TextId::Message::FileDiffers).arg(lines).arg(name);
    }, differences, m_state.texts.LanguageText(TextId::Message::CompareOnlyInWorkingCopy),
        m_state.texts.LanguageText(TextId::Message::CompareOnlyInFile).arg(name));
}

void InterchangeCommands::OpenBackupFolder()
{
    const QString folder = ImageBackupFolder();
    QDir().mkpath(folder);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::BackupFolderIs).arg(QDir::toNativeSeparators(folder)));
}

} // namespace zw7j
