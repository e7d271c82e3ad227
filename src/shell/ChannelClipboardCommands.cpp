#include "shell/ChannelClipboardCommands.h"

#include "core/ChannelCopies.h"
#include "core/Prompter.h"
#include "grid/ChannelEditing.h"
#include "grid/ChannelGrid.h"
#include "interchange/ChannelClipboardForms.h"
#include "lang/TextIds.h"
#include "shell/ManyChannelCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zw7j {

namespace {

constexpr char kCsvMimeType[] = "text/csv";

// The rows that fill `rows`' targets from `at` down, as PasteRows places them.
std::vector<int> TargetsOf(const std::vector<CopiedRow>& rows, int at)
{
    std::vector<int> targets;
    for (const CopiedRow& row : rows)
        targets.push_back(at + row.chNum - rows.front().chNum);
    return targets;
}

} // namespace

ChannelClipboardCommands::ChannelClipboardCommands(AppState& state, Prompter& prompter, ChannelGrid& grid,
    ChannelEditing& editing, ManyChannelCommands& steps)
    : QObject(&grid)
    , m_state(state)
    , m_prompter(prompter)
    , m_grid(grid)
    , m_editing(editing)
    , m_steps(steps)
{
}

std::vector<int> ChannelClipboardCommands::selectedRows() const
{
    std::vector<int> rows;
    for (const int chNum : m_grid.selectedChannels()) {
        if (chNum <= kLastBankChannel)
            rows.push_back(chNum);
    }
    return rows;
}

void ChannelClipboardCommands::putOnClipboard(const std::vector<int>& chNums)
{
    const CopiedRows rows = CopyRows(m_state.data.working, chNums);
    auto* forms = new QMimeData;
    forms->setData(QLatin1String(kChannelsMimeType), EncodeCopiedRows(rows));
    forms->setData(QLatin1String(kCsvMimeType), CopiedRowsCsv(rows, m_state.identity.limits).toUtf8());
    forms->setText(CopiedRowsTabText(rows, m_state.identity.limits));
    QGuiApplication::clipboard()->setMimeData(forms);
}

void ChannelClipboardCommands::copy()
{
    const std::vector<int> chNums = selectedRows();
    if (chNums.empty())
        return;
    if (chNums.size() == 1) {
        actOnRowAlone(chNums.front());
        m_editing.copyChannel();
    }
    putOnClipboard(chNums);
}

void ChannelClipboardCommands::cut()
{
    const std::vector<int> chNums = selectedRows();
    if (chNums.empty())
        return;
    putOnClipboard(chNums);
    if (chNums.size() == 1) {
        actOnRowAlone(chNums.front());
        m_editing.cutChannel();
    } else {
        clearRows(TextId::Grid::CutChannelsStep, chNums);
    }
}

void ChannelClipboardCommands::deleteSelected()
{
    const std::vector<int> chNums = selectedRows();
    if (chNums.size() == 1) {
        actOnRowAlone(chNums.front());
        m_editing.deleteChannel();
    } else if (chNums.size() > 1) {
        clearRows(TextId::Grid::DeleteChannelsStep, chNums);
    }
}

void ChannelClipboardCommands::actOnRowAlone(int chNum)
{
    // The one-channel commands act on the current row; a row selected alone, with the current
    // cell elsewhere (Ctrl+click), becomes the current one.
    m_grid.selectChannels({chNum}, chNum);
}

void ChannelClipboardCommands::clearRows(int stepTextId, const std::vector<int>& chNums)
{
    // Pasting empty rows clears them with the rules of a single delete, and refuses the whole
    // when no memory channel would be left.
    CopiedRows empties;
    for (const int chNum : chNums)
        empties.push_back(CopiedRow{chNum, false, {}, 0.0, std::nullopt});
    m_steps.runStep(stepTextId, [&](DataCopy& copy) { return PasteRows(copy, empties, chNums.front()); }, chNums,
        m_grid.currentChannel());
}

void ChannelClipboardCommands::paste()
{
    const int at = m_editing.clipboardChannel();
    if (!at)
        return;
    const QMimeData* forms = QGuiApplication::clipboard()->mimeData();
    if (forms && forms->hasFormat(QLatin1String(kChannelsMimeType))) {
        const std::optional<CopiedRows> rows = DecodeCopiedRows(forms->data(QLatin1String(kChannelsMimeType)));
        if (!rows) {
            m_prompter.message(ClipboardText::NotAChannelList, Prompter::Icon::Warning);
            return;
        }
        pasteRows(*rows, at);
        return;
    }
    const QString text = forms && forms->hasText() ? forms->text()
        : forms ? QString::fromUtf8(forms->data(QLatin1String(kCsvMimeType))) : QString();
    if (!text.trimmed().isEmpty()) {
        const PastedText pasted = ChannelsFromPastedText(text, m_state.data.working, m_state.identity.limits);
        if (pasted.error) {
            m_prompter.message(*pasted.error, Prompter::Icon::Warning);
            return;
        }
        pasteRows(pasted.rows, at);
        if (pasted.import.skipped > 0 || pasted.import.changedValues > 0)
            m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::PasteTitle),
                CsvImportSummary(pasted.import), pasted.import.report);
        return;
    }
    m_editing.pasteChannel();
}

void ChannelClipboardCommands::pasteRows(const std::vector<CopiedRow>& rows, int at)
{
    if (rows.empty())
        return;
    if (rows.size() == 1) {
        // One row keeps the one-channel clipboard's rules, and arms it with that channel.
        const CopiedRow& row = rows.front();
        m_state.clipboard.record = row.inUse ? row.record : ChannelRecord{};
        m_state.clipboard.FreTx = row.FreTx;
        m_state.clipboard.ClipboardArmed = true;
        m_editing.pasteChannel();
        return;
    }
    m_steps.runStep(TextId::Grid::PasteChannelsStep, [&](DataCopy& copy) { return PasteRows(copy, rows, at); },
        TargetsOf(rows, at), at);
}

} // namespace zw7j
