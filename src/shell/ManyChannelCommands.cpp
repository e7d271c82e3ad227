/*
 * Carries out the Edit menu's commands on several channel rows at once. Each command gathers the
 * selected rows, asks through a dialog where one is needed, and hands a function over the working
 * data to runStep. runStep runs that function as one history step, shows any refusal, refreshes
 * the grid, reselects the rows and tells the change. changeSelected goes its own way: it applies
 * the change directly in one step, counts the changed channels by comparing copies taken before
 * and after, and shows a report when there are notes. The arranging commands return at once
 * outside the normal view.
 */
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
#include "shell/ChannelChangeTeller.h"
#include "shell/EditHistory.h"

#include <algorithm>

namespace zw7j {

namespace {

// Takes a copy and shifts each number; for example, {4,5,9} shifted by -1 gives {3,4,8}.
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
    // For example, with selected {4,5} and by 1, current 5 becomes 6, while current 7 stays 7.
    return std::find(selected.begin(), selected.end(), current) != selected.end() ? current + by : current;
}

} // namespace

// Parented to the grid, so it is deleted with it. The referenced objects must outlive it.
ManyChannelCommands::ManyChannelCommands(AppState& state, Prompter& prompter, EditHistory& history,
    ChannelGrid& grid, const ChannelChangeTeller& teller, QWidget& dialogParent)
    : QObject(&grid)
    , m_state(state)
    , m_prompter(prompter)
    , m_history(history)
    , m_grid(grid)
    , m_teller(teller)
    , m_dialogParent(dialogParent)
{
}

// Only ViewNormal counts as the memory view.
bool ManyChannelCommands::arrangesInView() const
{
    return m_grid.ChannelView() == ViewNormal;
}

// Later code takes front() as the lowest row and back() as the highest, and searches this list
// with binary_search, so it relies on the list being ascending.
std::vector<int> ManyChannelCommands::selectedMemoryChannels() const
{
    return MemoryChannelNumberList(m_grid.selectedChannels());
}

bool ManyChannelCommands::runStep(int stepTextId, const Operation& operation, const ChannelChange& done,
    const std::vector<int>& selectAfter, int currentAfter)
{
    ManyChannelResult result;
    // The operation runs inside the history's Apply, under the step's name in the current
    // language.
    m_history.Apply(m_state.texts.LanguageText(stepTextId), [&] { result = operation(m_state.data.working); });
    // A non-empty refusal means nothing was done: the message is shown, and the grid and selection
    // are left as they were.
    if (!result.refusal.isEmpty()) {
        m_prompter.message(result.refusal);
        return false;
    }
    // Every row is refreshed, because a sort or a move can touch rows well outside the selection.
    m_grid.channelModel().refreshAllRows();
    // A currentAfter of 0 means "leave the selection". applyStep passes 0, so only runStep's
    // callers move the cursor, and only when the data changed.
    if (result.changed && currentAfter)
        m_grid.selectChannels(selectAfter, currentAfter);
    // The notice reads the cell where the keyboard is, so it is told once the cursor is there.
    m_teller.tell(result.changed ? done : ChannelChange{});
    return result.changed;
}

bool ManyChannelCommands::applyStep(int stepTextId, const Operation& operation, const ChannelChange& done)
{
    return runStep(stepTextId, operation, done, {}, 0);
}

void ManyChannelCommands::changeSelected()
{
    // Empty rows are skipped by the change itself; the rows of every view may be changed.
    std::vector<int> selected;
    // Rows are kept only when RowExists is true for them; any view's rows may be changed.
    for (const int chNum : m_grid.selectedChannels()) {
        if (m_state.data.working.RowExists(chNum))
            selected.push_back(chNum);
    }
    // With no such row, no dialog is shown.
    if (selected.empty())
        return;
    const int count = static_cast<int>(selected.size());
    ChangeSelectedChannelsDialog dialog(m_state.texts, count, &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ManyChannelChangeRequest request = dialog.request();
    ManyChannelChangeReport report;
    // A copy of the data before the change, so that only the channels that really differ are
    // counted. The count can be fewer than the rows selected.
    const DataCopy before = m_state.data.working;
    m_history.Apply(m_state.texts.LanguageText(TextId::Grid::ChangeSelectedStep), [&] {
        report = ApplyManyChannelChange(m_state.data.working, m_state.identity.limits, m_state.texts, selected, request);
    });
    m_grid.channelModel().refreshAllRows();
    const auto changed = static_cast<int>(ChannelsThatDiffer(before, m_state.data.working).size());
    m_teller.tell(changed > 0 ? ChannelChange{ChannelChange::Kind::Changed, {}, {}, 0, changed, {}} : ChannelChange{});
    // The report is shown only when the change left notes.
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
    // With two or more rows selected, only their places are sorted among themselves. Otherwise
    // every memory channel is sorted.
    const std::vector<int> places = selected.size() > 1 ? selected : AllMemoryChannels();
    const ChannelSortKey key = dialog.sortKey();
    static constexpr std::pair<ChannelSortKey, ChannelChange::Kind> kSorted[] = {
        {ChannelSortKey::Frequency, ChannelChange::Kind::SortedByFrequency},
        {ChannelSortKey::Name, ChannelChange::Kind::SortedByName},
        {ChannelSortKey::Number, ChannelChange::Kind::SortedByNumber},
    };
    // Maps the chosen sort key to the kind of change that is told.
    const auto sorted = std::find_if(std::begin(kSorted), std::end(kSorted), [key](const auto& entry) { return entry.first == key; });
    // The selected rows are named in the notice and reselected only when they limit the sort.
    const std::vector<int> named = selected.size() > 1 ? selected : std::vector<int>{};
    // The cursor stays on the same row number, not with the channel that moved.
    runStep(TextId::Grid::SortStep, [&](DataCopy& copy) { return SortChannels(copy, places, key); },
        {sorted->second, named}, named, m_grid.currentChannel());
}

void ManyChannelCommands::moveUp()
{
    moveBy(-1);
}

void ManyChannelCommands::moveDown()
{
    moveBy(1);
}

// For example, selected {4,5} moved up (-1) reselects {3,4}, and a cursor on row 5 goes to row 4.
void ManyChannelCommands::moveBy(int by)
{
    if (!arrangesInView())
        return;
    const std::vector<int> selected = selectedMemoryChannels();
    const auto move = by < 0 ? MoveChannelsUp : MoveChannelsDown;
    runStep(by < 0 ? TextId::Grid::MoveUpStep : TextId::Grid::MoveDownStep,
        [&](DataCopy& copy) { return move(copy, selected); },
        {by < 0 ? ChannelChange::Kind::MovedUp : ChannelChange::Kind::MovedDown, selected},
        Shifted(selected, by), CurrentAfterMove(m_grid.currentChannel(), selected, by));
}

void ManyChannelCommands::moveTo(int to)
{
    const std::vector<int> selected = selectedMemoryChannels();
    if (!arrangesInView() || selected.empty())
        return;
    // The step is clamped so the block stays within rows 1 to kLastMemoryChannel. For example,
    // selected {10,11,12} with `to` 3 gives by -7, so the block lands on rows 3 to 5.
    const int by = std::clamp(to - selected.front(), 1 - selected.front(), kLastMemoryChannel - selected.back());
    // Zero means the block is already there, so no step is recorded.
    if (by == 0)
        return;
    runStep(by < 0 ? TextId::Grid::MoveUpStep : TextId::Grid::MoveDownStep,
        [&](DataCopy& copy) { return MoveChannelsTo(copy, selected, to); },
        {ChannelChange::Kind::MovedTo, selected, {}, selected.front() + by},
        Shifted(selected, by), CurrentAfterMove(m_grid.currentChannel(), selected, by));
}

void ManyChannelCommands::insertEmpty()
{
    const int at = m_grid.currentChannel();
    // The cursor must be on a memory row, numbered 1 to kLastMemoryChannel.
    if (!arrangesInView() || at < 1 || at > kLastMemoryChannel)
        return;
    // The rows from `at` up to one before the last are the ones that move down a place.
    // ChannelsInUse narrows them to rows holding channels, and is read before the step runs,
    // because the arguments are built first.
    std::vector<int> below;
    for (int chNum = at; chNum < kLastMemoryChannel; ++chNum)
        below.push_back(chNum);
    // The inserted empty row becomes the selection and the current row.
    runStep(TextId::Grid::InsertEmptyStep, [&](DataCopy& copy) { return InsertEmptyChannel(copy, at); },
        {ChannelChange::Kind::InsertedEmpty, {}, ChannelsInUse(m_state.data.working, below), at}, {at}, at);
}

void ManyChannelCommands::deleteClosingGap()
{
    if (!arrangesInView())
        return;
    const std::vector<int> selected = selectedMemoryChannels();
    std::vector<int> movedUp;
    // The unselected rows from the first selected row to the end are the ones that close the gap.
    // For example, selected {3,5} gives 4, 6, 7 and so on. With nothing selected, the start lies
    // past the end, so none are listed.
    for (int chNum = selected.empty() ? kLastMemoryChannel + 1 : selected.front(); chNum <= kLastMemoryChannel; ++chNum) {
        if (!std::binary_search(selected.begin(), selected.end(), chNum))
            movedUp.push_back(chNum);
    }
    // The rows in use are read before the deletion runs. Afterwards the cursor goes to the first
    // deleted row's place.
    runStep(TextId::Grid::DeleteChannelsStep, [&](DataCopy& copy) { return DeleteChannelsClosingGap(copy, selected); },
        {ChannelChange::Kind::DeletedClosingGap, selected, ChannelsInUse(m_state.data.working, movedUp)},
        selected.empty() ? std::vector<int>{} : std::vector<int>{selected.front()},
        selected.empty() ? m_grid.currentChannel() : selected.front());
}

} // namespace zw7j
