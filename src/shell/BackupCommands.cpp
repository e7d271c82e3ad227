/*
 * Runs the backup and exchange log commands of the main window. These restore a saved radio image
 * as the working copy, offer the image read before a failed write, and list, show and save
 * exchange logs. RestoreFromBackup and OfferCopy both end in Restore. Restore decodes the backup
 * against the working copy, clears the file state and replaces the data through the edit history.
 * It then refreshes the view and tells the change. The log commands build a ChoiceListDialog whose
 * buttons read the chosen file and pass its text to ShowLogText or SaveLogText.
 */
#include "shell/BackupCommands.h"

#include "core/Prompter.h"
#include "dialogs/ChoiceListDialog.h"
#include "files/ExchangeLogFiles.h"
#include "interchange/BackupRestore.h"
#include "lang/TextIds.h"
#include "link/ExchangeLog.h"
#include "shell/ChannelChangeTeller.h"
#include "shell/EditHistory.h"
#include "shell/FileFolders.h"
#include "storage/RegularFileRead.h"
#include "storage/FileFailure.h"
#include "storage/SafeFileWrite.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace zw7j {

namespace {

// One fixed timestamp form for both lists and the copy offer, so times read the same whatever the
// locale.
const QString kWhenFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Size limit passed to ReadRegularFile: 16 × 1024 × 1024 = 16,777,216 bytes; whenever the read
// gives no value, the text shown or saved is empty.
constexpr qint64 kLargestLog = 16 * 1024 * 1024;

} // namespace

BackupCommands::BackupCommands(AppState& state, Prompter& prompter, EditHistory& history, QWidget& window,
    std::function<void()> showDataSet, std::function<void(const QString&)> showStatus, const ChannelChangeTeller& teller)
    : m_state(state)
    , m_prompter(prompter)
    , m_history(history)
    , m_window(window)
    , m_showDataSet(std::move(showDataSet))
    , m_showStatus(std::move(showStatus))
    , m_teller(teller)
{
}

void BackupCommands::RestoreFromBackup()
{
    const LanguageTexts& texts = m_state.texts;
    // Each summary holds the backup together with how it compares with the working copy. When it
    // could be decoded, that means its differences and its count of channels in use.
    const QList<BackupSummary> summaries = SummariseBackups(ListImageBackups(m_state.identity.SupportedModel),
        m_state.data.working, m_state.PChannelDefaults);
    QList<ChoiceListDialog::Entry> entries;
    for (const BackupSummary& summary : summaries) {
        const ImageBackup& backup = summary.backup;
        // The column defaults to why the backup cannot be opened. It is replaced only when a
        // comparison exists: the Same text for no differences, otherwise the count, so 3
        // differences give the Differs text with 3.
        QString against = texts.LanguageText(TextId::Message::BackupCannotOpen).arg(backup.problem);
        if (summary.differences) {
            against = summary.differences->isEmpty() ? texts.LanguageText(TextId::Message::BackupSame)
                                                     : texts.LanguageText(TextId::Message::BackupDiffers).arg(summary.differences->size());
        }
        // Channels in use stays blank when unknown; canOpen goes to the dialog with each entry's
        // five columns.
        entries.append({{backup.when.toString(kWhenFormat), backup.kind, BackupIdentityText(backup),
                            summary.channelsInUse ? QString::number(*summary.channelsInUse) : QString(), against},
            backup.canOpen()});
    }
    // Stays -1 unless the Open button's callback runs, so closing the dialog any other way
    // restores nothing.
    int chosen = -1;
    ChoiceListDialog dialog(texts.LanguageText(TextId::Dialog::RestoreCaption), texts.LanguageText(TextId::Dialog::RestoreIntro),
        {texts.LanguageText(TextId::Dialog::ColumnWhen), texts.LanguageText(TextId::Dialog::ColumnKind),
            texts.LanguageText(TextId::Dialog::ColumnRadio), texts.LanguageText(TextId::Dialog::ColumnChannelsInUse),
            texts.LanguageText(TextId::Dialog::ColumnAgainstWorkingCopy)},
        entries, {{texts.LanguageText(TextId::Dialog::RestoreOpen), [&chosen](int entry) { chosen = entry; }, true}}, &m_window);
    dialog.setObjectName(QStringLiteral("restoreBackupDialog"));
    if (dialog.exec() != QDialog::Accepted || chosen < 0)
        return;
    // The entries were built in the order of summaries, so the chosen index picks the matching
    // backup.
    Restore(summaries[chosen].backup);
}

bool BackupCommands::Restore(const ImageBackup& backup)
{
    // Decoded against the working copy and PChannelDefaults, as the summaries were. A failure
    // warns with the backup's problem text and changes nothing.
    const std::optional<DataCopy> decoded = DecodeBackup(backup, m_state.data.working, m_state.PChannelDefaults);
    if (!decoded) {
        m_prompter.message(m_state.texts.LanguageText(TextId::Message::BackupCannotOpen).arg(backup.problem), Prompter::Icon::Warning);
        return false;
    }
    // As after a read: the data set has no file of its own until it is saved.
    m_state.file = FileState{};
    // Assigning inside the history's Apply makes the whole restore one undo step, named after the
    // restore dialog.
    m_history.Apply(m_state.texts.LanguageText(TextId::Dialog::RestoreCaption), [&] { m_state.data.working = *decoded; });
    // The view is refreshed only after the data changed; the notice then gives the backup's time
    // in the user's locale format.
    m_showDataSet();
    const QString when = QLocale().toString(backup.when, m_state.texts.LanguageText(TextId::ChannelNotice::BackupWhen));
    m_teller.tell({ChannelChange::Kind::BackupOpened, {}, {}, 0, 0, when});
    return true;
}

void BackupCommands::OfferCopy(const QString& path)
{
    const QList<ImageBackup> backups = ListImageBackups(m_state.identity.SupportedModel);
    // Matches by file name alone, not the full path, and only a backup that can be opened; with no
    // match nothing is asked.
    const auto copy = std::find_if(backups.begin(), backups.end(),
        [name = QFileInfo(path).fileName()](const ImageBackup& b) { return b.fileName == name && b.canOpen(); });
    if (copy == backups.end())
        return;
    const QString question = m_state.texts.LanguageText(TextId::Message::OpenLastRead).arg(copy->when.toString(kWhenFormat));
    // Restore's result is not needed: on failure it has already warned the user.
    if (m_prompter.ask(question, Prompter::Icon::Question, Prompter::Buttons::YesNo) == Prompter::Answer::Yes)
        Restore(*copy);
}

void BackupCommands::ShowExchangeLogs()
{
    const LanguageTexts& texts = m_state.texts;
    const QList<ExchangeLogFile> logs = ListExchangeLogs();
    QList<ChoiceListDialog::Entry> entries;
    for (const ExchangeLogFile& log : logs)
        entries.append({{log.when.toString(kWhenFormat), log.operation, log.outcome}});
    // The file is read each time a button is pressed for an entry, not while the list is built.
    const auto textOf = [&logs](int entry) {
        return QString::fromUtf8(ReadRegularFile(logs[entry].path, kLargestLog).value_or(QByteArray()));
    };
    ChoiceListDialog dialog(texts.LanguageText(TextId::Dialog::LogsCaption), texts.LanguageText(TextId::Dialog::LogsIntro),
        {texts.LanguageText(TextId::Dialog::ColumnWhen), texts.LanguageText(TextId::Dialog::ColumnExchange),
            texts.LanguageText(TextId::Dialog::ColumnOutcome)},
        entries,
        {{texts.LanguageText(TextId::Dialog::LogsShow), [&](int entry) { ShowLogText(logs[entry].path, textOf(entry)); }},
            {texts.LanguageText(TextId::Dialog::LogsSave), [&](int entry) { SaveLogText(textOf(entry)); }}},
        &m_window);
    dialog.setObjectName(QStringLiteral("exchangeLogsDialog"));
    dialog.exec();
}

void BackupCommands::ShowLog(const ExchangeLog& log)
{
    ShowLogText(log.operation(), log.Text());
}

void BackupCommands::ShowLogText(const QString& where, const QString& text)
{
    // Trailing empty lines are dropped, including the one a final newline leaves: "a\nb\n\n" shows
    // two lines.
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::LogCaption), where, lines);
}

void BackupCommands::SaveLogText(const QString& text)
{
    // A cancelled file choice gives no path and ends the command silently.
    const std::optional<QString> path = ChooseFileToSave(m_prompter, FileKind::Log, m_state.file, QString(),
        m_state.texts.LanguageText(TextId::Dialog::TextFilter));
    if (!path)
        return;
    // On failure the message names only the file name and the write error, and no status text is
    // shown.
    if (const FileWriteResult written = WriteFileSafely(*path, text.toUtf8()); !written) {
        m_prompter.message(FileFailure{m_state.texts.LanguageText(TextId::Message::CannotWrite).arg(QFileInfo(*path).fileName()),
            written.error}.Text(), Prompter::Icon::Warning);
        return;
    }
    m_showStatus(m_state.texts.LanguageText(TextId::Message::LogSaved).arg(QFileInfo(*path).fileName()));
}

} // namespace zw7j
