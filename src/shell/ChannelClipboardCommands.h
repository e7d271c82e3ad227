#pragma once
#include "core/AppState.h"
#include "interchange/ChannelChangeNotice.h"

#include <QObject>
#include <vector>

class QMimeData;

namespace zw7j {

class ChannelChangeTeller;
class ChannelGrid;
class ManyChannelCommands;
class Prompter;
struct CopiedRow;
struct PastedText;

// Cut, Copy, Paste and Delete on the rows selected in the grid, shared with other programs
// through the system clipboard. A copy puts three forms there: the program's own, which carries
// whole records and banks to another window; CSV text; and tab-separated text for spreadsheets.
// A paste prefers the program's own form, then takes text another program put there. One row
// keeps the rules of a single channel; several rows are one step of the history, or refused whole
// with a message.
class ChannelClipboardCommands : public QObject {
    Q_OBJECT
public:
    // The commands run as `steps` runs its commands, each one step of the history; a copy, which
    // changes nothing, is told by `teller` as they are.
    ChannelClipboardCommands(AppState& state, Prompter& prompter, ChannelGrid& grid, ManyChannelCommands& steps,
        const ChannelChangeTeller& teller);

    void copy();
    void cut();
    void paste();
    void deleteSelected();

    // The clipboard's three forms of the rows `chNums` (what a copy puts there and a drag carries).
    QMimeData* formsOf(const std::vector<int>& chNums) const;
    // Pastes `forms` as Paste does, from row `at` (a memory or PMS row the current view shows)
    // down: what a drop of rows from another window does. With `askBeforeReplacing` (a drop,
    // which unlike Paste is easily let go on the wrong row) the channels in use it would replace
    // are named in a question first ("Replace channels 52 and 53?"); No changes nothing.
    void pasteForms(const QMimeData* forms, int at, bool askBeforeReplacing = false);

private:
    // The selected memory or PMS rows the current view shows.
    std::vector<int> selectedRows() const;
    // The row a paste starts at: the current row when it is a memory or PMS row the current view
    // shows, or 0.
    int pasteTarget() const;
    void putOnClipboard(const std::vector<int>& chNums);
    void actOnRowAlone(int chNum);
    // Pastes the rows from `at` down, or shows why there are none; then, once the paste went in,
    // the report of what the rules skipped or changed on the way.
    void pasteWithReport(const PastedText& pasted, int at, bool asOneRow, bool askBeforeReplacing);
    // Whether the user lets rows replace the channels in use among `targets`; true when none is.
    bool replacingAgreed(const std::vector<int>& targets);
    // By the rules of a single channel when `asOneRow`; true when the paste went in.
    bool pasteRows(const std::vector<CopiedRow>& rows, int at, bool asOneRow);
    void clearRows(int stepTextId, const std::vector<int>& chNums, ChannelChange::Kind done);

    AppState& m_state;
    Prompter& m_prompter;
    ChannelGrid& m_grid;
    ManyChannelCommands& m_steps;
    const ChannelChangeTeller& m_teller;
};

} // namespace zw7j
