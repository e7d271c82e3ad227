#include "shell/ManyChannelCommands.h"

#include "core/ChannelNumberList.h"
#include "core/ManyChannelArrange.h"
#include "core/ManyChannelChange.h"
#include "core/Prompter.h"
#include "dialogs/ChangeSelectedChannelsDialog.h"
#include "dialogs/SortChannelsDialog.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/ChannelViews.h"
#include "interchange/ManyChannelChangeNotes.h"
#include "lang/TextIds.h"
#include "shell/EditHistory.h"

#include <algorithm>

namespace zw7j {

namespace {

std::vector<int> Shifted(std::vector<int> chNums, int by)
{
    for (int& chNum : chNums)
        chNum += by;
    return chNums;
}

// Where the current row goes when the selected rows move by `by`: along with them when it is one
// of them.
int CurrentAfterMove(int current, const std::vector<int>& selected, int by)
{
    return std::find(selected.begin(), selected.end(), current) != selected.end() ? current + by : current;
}

} // namespace

ManyChannelCommands::ManyChannelCommands(AppState& state, Prompter& prompter, EditHistory& history,
    ChannelGrid& grid, QWidget& dialogParent)
    : QObject(&grid)
    , m_state(state)
    , m_prompter(prompter)
    , m_history(history)
    , m_grid(grid)
    , m_dialogParent(dialogParent)
{
}

bool ManyChannelCommands::arrangesInView() const
{
    return m_grid.ChannelView() == ViewNormal;
}

std::vector<int> ManyChannelCommands::selectedMemoryChannels() const
{
    return MemoryChannelNumberList(m_grid.selectedChannels());
}

void ManyChannelCommands::runStep(int stepTextId, const Operation& operation, const std::vector<int>& selectAfter,
    int currentAfter)
{
    if (applyStep(stepTextId, operation))
        m_grid.selectChannels(selectAfter, currentAfter);
}

bool ManyChannelCommands::applyStep(int stepTextId, const Operation& operation)
{
    ManyChannelResult result;
    m_history.Apply(m_state.texts.LanguageText(stepTextId), [&] { result = operation(m_state.data.working); });
    if (!result.refusal.isEmpty()) {
        m_prompter.message(result.refusal);
        return false;
    }
    m_grid.channelModel().refreshAllRows();
    return result.changed;
}

void ManyChannelCommands::changeSelected()
{
    // Empty rows are skipped by the change itself; the rows of every view may be changed.
    std::vector<int> selected;
    for (const int chNum : m_grid.selectedChannels()) {
        if (m_state.data.working.RowExists(chNum))
            selected.push_back(chNum);
    }
    if (selected.empty())
        return;
    const int count = static_cast<int>(selected.size());
    ChangeSelectedChannelsDialog dialog(m_state.texts, count, &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ManyChannelChangeRequest request = dialog.request();
    ManyChannelChangeReport report;
    m_history.Apply(m_state.texts.LanguageText(TextId::Grid::ChangeSelectedStep), [&] {
        report = ApplyManyChannelChange(m_state.data.working, m_state.identity.limits, m_state.texts, selected, request);
    });
    m_grid.channelModel().refreshAllRows();
    if (!report.notes.empty())
        m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::ChangeChannelsCaption),
            ManyChannelChangeSummary(report, count), ManyChannelChangeNoteLines(m_state.data.working, report, m_state.texts));
}

void ManyChannelCommands::sort()
{
    if (!arrangesInView())
        return;
    const std::vector<int> selected = selectedMemoryChannels();
    SortChannelsDialog dialog(m_state.texts, static_cast<int>(selected.size()), &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> places = selected.size() > 1 ? selected : AllMemoryChannels();
    const ChannelSortKey key = dialog.sortKey();
    runStep(TextId::Grid::SortStep, [&](DataCopy& copy) { return SortChannels(copy, places, key); },
        selected.size() > 1 ? selected : std::vector<int>{}, m_grid.currentChannel());
}

void ManyChannelCommands::moveUp()
{
    moveBy(-1);
}

void ManyChannelCommands::moveDown()
{
    moveBy(1);
}

void ManyChannelCommands::moveBy(int by)
{
    if (!arrangesInView())
        return;
    const std::vector<int> selected = selectedMemoryChannels();
    const auto move = by < 0 ? MoveChannelsUp : MoveChannelsDown;
    runStep(by < 0 ? TextId::Grid::MoveUpStep : TextId::Grid::MoveDownStep,
        [&](DataCopy& copy) { return move(copy, selected); },
        Shifted(selected, by), CurrentAfterMove(m_grid.currentChannel(), selected, by));
}

void ManyChannelCommands::moveTo(int to)
{
    const std::vector<int> selected = selectedMemoryChannels();
    if (!arrangesInView() || selected.empty())
        return;
    const int by = std::clamp(to - selected.front(), 1 - selected.front(), kLastMemoryChannel - selected.back());
    if (by == 0)
        return;
    runStep(by < 0 ? TextId::Grid::MoveUpStep : TextId::Grid::MoveDownStep,
        [&](DataCopy& copy) { return MoveChannelsTo(copy, selected, to); },
        Shifted(selected, by), CurrentAfterMove(m_grid.currentChannel(), selected, by));
}

void ManyChannelCommands::insertEmpty()
{
    const int at = m_grid.currentChannel();
    if (!arrangesInView() || at < 1 || at > kLastMemoryChannel)
        return;
    runStep(TextId::Grid::InsertEmptyStep, [&](DataCopy& copy) { return InsertEmptyChannel(copy, at); }, {at}, at);
}

void ManyChannelCommands::deleteClosingGap()
{
    if (!arrangesInView())
        return;
    const std::vector<int> selected = selectedMemoryChannels();
    runStep(TextId::Grid::DeleteChannelsStep, [&](DataCopy& copy) { return DeleteChannelsClosingGap(copy, selected); },
        selected.empty() ? std::vector<int>{} : std::vector<int>{selected.front()},
        selected.empty() ? m_grid.currentChannel() : selected.front());
}

} // namespace zw7j
