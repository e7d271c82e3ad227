#pragma once
#include "core/AppState.h"

#include <QObject>
#include <vector>

namespace zw7j {

class ChannelEditing;
class ChannelGrid;
class ManyChannelCommands;
class Prompter;
struct CopiedRow;

// Cut, Copy, Paste and Delete on the rows selected in the grid, shared with other programs
// through the system clipboard. A copy puts three forms there: the program's own, which carries
// whole records and banks to another window; CSV text; and tab-separated text for spreadsheets.
// A paste prefers the program's own form, then takes text another program put there, then the
// one-channel clipboard. One row keeps the one-channel clipboard's rules; several rows are one
// step of the history, or refused whole with a message.
class ChannelClipboardCommands : public QObject {
    Q_OBJECT
public:
    // Several rows are pasted and cleared as `steps` runs its commands.
    ChannelClipboardCommands(AppState& state, Prompter& prompter, ChannelGrid& grid, ChannelEditing& editing,
        ManyChannelCommands& steps);

    void copy();
    void cut();
    void paste();
    void deleteSelected();

private:
    // The selected memory or PMS rows the current view shows.
    std::vector<int> selectedRows() const;
    void putOnClipboard(const std::vector<int>& chNums);
    void actOnRowAlone(int chNum);
    void pasteRows(const std::vector<CopiedRow>& rows, int at);
    void clearRows(int stepTextId, const std::vector<int>& chNums);

    AppState& m_state;
    Prompter& m_prompter;
    ChannelGrid& m_grid;
    ChannelEditing& m_editing;
    ManyChannelCommands& m_steps;
};

} // namespace zw7j
