/*
 * Carries out the grid's Cut, Copy, Paste and Delete, and the paste half of a drop. A copy encodes
 * the selected rows into three clipboard forms. Cut and delete go through ManyChannelCommands: one
 * row by its single-channel step, several as a paste of empty rows. A paste decodes the program's
 * own form, or else parses text, and checks where the rows land and the radio's limits. It may ask
 * before replacing channels in use, then applies the rows as one history step with a ChannelChange
 * describing it. The report of skipped or altered values follows only a paste that went in.
 */
#include "shell/ChannelClipboardCommands.h"

#include "core/ChannelClipboardRules.h"
#include "core/Prompter.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "shell/ChannelChangeTeller.h"
#include "shell/ManyChannelCommands.h"
#include "ui/ScreenReaderNotice.h"
#include "values/ChannelLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <iterator>

namespace zw7j {

namespace {

// MIME type of the CSV form; a paste reads it only when no plain text is offered.
constexpr char kCsvMimeType[] = "text/csv";

// The rows that fill `rows`' targets from `at` down, as PasteRows places them.
std::vector<int> TargetsOf(const std::vector<CopiedRow>& rows, int at)
{
    // Each target keeps its row's distance from the first copied row: rows 10 and 12 pasted at 50
    // land on 50 and 52, so gaps in the copy stay gaps.
    std::vector<int> targets;
    for (const CopiedRow& row : rows)
        targets.push_back(at + row.chNum - rows.front().chNum);
    return targets;
}

// "48, 52-60 and 75": channels in order, three or more memory channels in a row as a range.
QString ChannelsInWords(const std::vector<int>& chNums, const LanguageTexts& texts)
{
    QStringList entries;
    for (std::size_t i = 0; i < chNums.size();) {
        std::size_t last = i;
        // A run grows only while numbers are consecutive and stay memory channels, so no range
        // reaches past kLastMemoryChannel.
        while (last + 1 < chNums.size() && chNums[last + 1] == chNums[last] + 1 && chNums[last + 1] <= kLastMemoryChannel)
            ++last;
        // Only three or more make a range: 52 and 53 stay two entries, and 48, 52…60, 75 give
        // "48", "52-60", "75".
        if (last >= i + 2) {
            entries << ChannelLabel(chNums[i]) + QLatin1Char('-') + ChannelLabel(chNums[last]);
            i = last + 1;
        } else {
            entries << ChannelLabel(chNums[i++]);
        }
    }
    // The last entry is held back for the "and" text, and one entry alone is returned as it is;
    // chNums must not be empty, since takeLast needs an entry.
    const QString last = entries.takeLast();
    return entries.isEmpty() ? last : texts.LanguageText(TextId::Dialog::ListLastOf).arg(entries.join(QStringLiteral(", ")), last);
}

// The refusals of PasteRows that depend only on where the rows land, for the whole copy.
QString SpanRefusal(const CopiedRows& rows, int at)
{
    // last is where the copy's final row lands. Copied rows 5 to 8 pasted at kLastMemoryChannel −
    // 1 end at kLastMemoryChannel + 2, crossing the end of memory, so the copy is refused.
    const int last = at + rows.back().chNum - rows.front().chNum;
    if (at <= kLastMemoryChannel && last > kLastMemoryChannel)
        return PasteRefusalText::PassesLastMemory;
    // Beyond the memory channels only a single row may land.
    if (at > kLastMemoryChannel && rows.size() > 1)
        return PasteRefusalText::SeveralIntoLimits;
    return QString();
}

} // namespace

ChannelClipboardCommands::ChannelClipboardCommands(AppState& state, Prompter& prompter, ChannelGrid& grid,
    ManyChannelCommands& steps, const ChannelChangeTeller& teller)
    : QObject(&grid)
    , m_state(state)
    , m_prompter(prompter)
    , m_grid(grid)
    , m_steps(steps)
    , m_teller(teller)
{
}

std::vector<int> ChannelClipboardCommands::selectedRows() const
{
    std::vector<int> rows;
    for (const int chNum : m_grid.selectedChannels()) {
        // Rows past kLastBankChannel never take part in a clipboard command.
        if (chNum <= kLastBankChannel)
            rows.push_back(chNum);
    }
    return rows;
}

int ChannelClipboardCommands::pasteTarget() const
{
    // A row the current view hides is never changed: the user could not see it happen.
    const QModelIndex current = m_grid.currentIndex();
    // An invalid or hidden current row gives 0, which paste() takes as no target.
    if (!current.isValid() || m_grid.isRowHidden(current.row()))
        return 0;
    const int chNum = ChannelTableModel::ChannelOfRow(current.row());
    // Row to channel through the model; a channel of 0 or past kLastBankChannel also gives 0.
    return chNum >= 1 && chNum <= kLastBankChannel ? chNum : 0;
}

QMimeData* ChannelClipboardCommands::formsOf(const std::vector<int>& chNums) const
{
    // All three forms come from the same copied rows, so they describe the same channels. The
    // QMimeData has no parent, so whoever receives it owns it.
    const CopiedRows rows = CopyRows(m_state.data.working, chNums);
    auto* forms = new QMimeData;
    forms->setData(QLatin1String(kChannelsMimeType), EncodeCopiedRows(rows));
    forms->setData(QLatin1String(kCsvMimeType), CopiedRowsCsv(rows, m_state.identity.limits).toUtf8());
    forms->setText(CopiedRowsTabText(rows, m_state.identity.limits));
    return forms;
}

void ChannelClipboardCommands::putOnClipboard(const std::vector<int>& chNums)
{
    // The clipboard takes ownership of the QMimeData it is given.
    QGuiApplication::clipboard()->setMimeData(formsOf(chNums));
}

void ChannelClipboardCommands::copy()
{
    const std::vector<int> chNums = selectedRows();
    if (chNums.empty())
        return;
    // A single row is made current first, so the cursor sits on the row that was copied.
    if (chNums.size() == 1)
        actOnRowAlone(chNums.front());
    putOnClipboard(chNums);
    m_teller.tell({ChannelChange::Kind::Copied, chNums});
}

void ChannelClipboardCommands::cut()
{
    const std::vector<int> chNums = selectedRows();
    if (chNums.empty())
        return;
    // The clipboard gets the rows before they are cleared; the other way round, it would hold
    // empty rows.
    putOnClipboard(chNums);
    if (chNums.size() == 1) {
        actOnRowAlone(chNums.front());
        m_steps.applyStep(TextId::Grid::CutChannelStep, [&](DataCopy& copy) { return CutRow(copy, chNums.front()); },
            {ChannelChange::Kind::Cut, chNums});
    } else {
        clearRows(TextId::Grid::CutChannelsStep, chNums, ChannelChange::Kind::Cut);
    }
}

void ChannelClipboardCommands::deleteSelected()
{
    const std::vector<int> chNums = selectedRows();
    // With nothing selected nothing happens. One row follows DeleteRow's single-channel rules;
    // several are cleared together as one step.
    if (chNums.size() == 1) {
        actOnRowAlone(chNums.front());
        m_steps.applyStep(TextId::Grid::DeleteChannelStep, [&](DataCopy& copy) { return DeleteRow(copy, chNums.front()); },
            {ChannelChange::Kind::Deleted, chNums});
    } else if (chNums.size() > 1) {
        clearRows(TextId::Grid::DeleteChannelsStep, chNums, ChannelChange::Kind::Deleted);
    }
}

void ChannelClipboardCommands::actOnRowAlone(int chNum)
{
    // A row selected alone, with the current cell elsewhere (Ctrl+click), becomes the current one,
    // so that the row a command acts on is the one the user sees marked.
    m_grid.selectChannels({chNum}, chNum);
}

void ChannelClipboardCommands::clearRows(int stepTextId, const std::vector<int>& chNums, ChannelChange::Kind done)
{
    // Pasting empty rows clears them with the rules of a single delete, and refuses the whole
    // when no memory channel would be left.
    CopiedRows empties;
    // Each empty row carries its own number. Pasted from chNums.front(), every row lands back on
    // itself: 3 and 7 pasted at 3 target 3 and 7.
    for (const int chNum : chNums)
        empties.push_back(CopiedRow{chNum, false, {}, 0.0, std::nullopt});
    // The change names the channels that were in use before the clear; the step also gets the
    // cleared rows and the current channel.
    m_steps.runStep(stepTextId, [&](DataCopy& copy) { return PasteRows(copy, empties, chNums.front()); },
        {done, ChannelsInUse(m_state.data.working, chNums)}, chNums, m_grid.currentChannel());
}

void ChannelClipboardCommands::paste()
{
    const int at = pasteTarget();
    // 0 means no row a paste may start at, so Paste does nothing.
    if (at)
        pasteForms(QGuiApplication::clipboard()->mimeData(), at);
}

void ChannelClipboardCommands::pasteForms(const QMimeData* forms, int at, bool askBeforeReplacing)
{
    if (forms && forms->hasFormat(QLatin1String(kChannelsMimeType))) {
        // Data in the program's own form that cannot be decoded warns and stops; the text forms
        // are not tried instead.
        const std::optional<CopiedRows> rows = DecodeCopiedRows(forms->data(QLatin1String(kChannelsMimeType)));
        if (!rows) {
            m_prompter.message(ClipboardText::NotAChannelList, Prompter::Icon::Warning);
            return;
        }
        // Rows the rules skip leave their places: the others land where the whole copy puts
        // them, and the whole copy decides whether it fits.
        const QString refusal = SpanRefusal(*rows, at);
        if (!refusal.isEmpty()) {
            m_prompter.message(refusal);
            return;
        }
        const PastedText checked = CheckedCopiedRows(*rows, m_state.identity.limits);
        // When the checks drop leading rows, the start moves by the first kept row's offset. Rows
        // 10–12 at 50 with 10 skipped start at 51, so 11 and 12 still land on 51 and 52. With
        // nothing kept the start stays at.
        const int keptFrom = checked.rows.empty() ? rows->front().chNum : checked.rows.front().chNum;
        // One-row treatment follows the size of the copy, not of what was kept.
        pasteWithReport(checked, at + keptFrom - rows->front().chNum, rows->size() == 1, askBeforeReplacing);
        return;
    }
    // Plain text is preferred over CSV. With neither form, or no data at all, the text is empty
    // and the paste does nothing.
    const QString text = forms && forms->hasText() ? forms->text()
        : forms ? QString::fromUtf8(forms->data(QLatin1String(kCsvMimeType))) : QString();
    // Whitespace-only text is ignored rather than parsed.
    if (!text.trimmed().isEmpty()) {
        const PastedText pasted = ChannelsFromPastedText(text, m_state.data.working, m_state.identity.limits);
        pasteWithReport(pasted, at, pasted.rows.size() == 1, askBeforeReplacing);
    }
}

bool ChannelClipboardCommands::replacingAgreed(const std::vector<int>& targets)
{
    std::vector<int> inUse;
    // Only targets that already hold a row are named; landing on empty rows asks nothing.
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(inUse),
        [this](int chNum) { return m_state.data.working.RowExists(chNum); });
    if (inUse.empty())
        return true;
    // One channel is named by its label, several by ChannelsInWords, such as "52 and 53".
    const QString question = inUse.size() == 1
        ? m_state.texts.LanguageText(TextId::Dialog::ReplaceChannel).arg(ChannelLabel(inUse.front()))
        : m_state.texts.LanguageText(TextId::Dialog::ReplaceChannels).arg(ChannelsInWords(inUse, m_state.texts));
    return m_prompter.ask(question, Prompter::Icon::Question, Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
}

void ChannelClipboardCommands::pasteWithReport(const PastedText& pasted, int at, bool asOneRow, bool askBeforeReplacing)
{
    // A parse or check error is shown and nothing is pasted.
    if (pasted.error) {
        m_prompter.message(*pasted.error, Prompter::Icon::Warning);
        return;
    }
    // The question comes before any change, so No leaves the data untouched; with no rows there is
    // nothing to ask.
    if (askBeforeReplacing && !pasted.rows.empty() && !replacingAgreed(TargetsOf(pasted.rows, at)))
        return;
    // A refused paste has said so and changed nothing: there is nothing to report.
    if (!pasteRows(pasted.rows, at, asOneRow))
        return;
    // The report appears only when rows were skipped or values changed on the way in.
    if (pasted.import.skipped > 0 || pasted.import.changedValues > 0)
        m_prompter.showReport(m_state.texts.LanguageText(TextId::Dialog::PasteTitle), CsvImportSummary(pasted.import),
            pasted.import.report);
}

bool ChannelClipboardCommands::pasteRows(const std::vector<CopiedRow>& rows, int at, bool asOneRow)
{
    // No rows means false, so pasteWithReport shows no report.
    if (rows.empty())
        return false;
    const std::vector<int> targets = TargetsOf(rows, at);
    // The change records the targets, which of them were in use before the paste, the start row
    // and the number of rows.
    const ChannelChange pasted{ChannelChange::Kind::Pasted, targets, ChannelsInUse(m_state.data.working, targets), at,
        static_cast<int>(rows.size())};
    // One row goes through PasteRow's single-channel rules. Several go through PasteRows, with the
    // targets and the start passed to the step.
    if (asOneRow)
        return m_steps.applyStep(TextId::Grid::PasteChannelStep, [&](DataCopy& copy) { return PasteRow(copy, rows.front(), at); }, pasted);
    return m_steps.runStep(TextId::Grid::PasteChannelsStep, [&](DataCopy& copy) { return PasteRows(copy, rows, at); }, pasted,
        targets, at);
}

} // namespace zw7j
