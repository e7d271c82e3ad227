#pragma once
#include "core/AppState.h"
#include "core/ManyChannelResult.h"
#include "interchange/ChannelChangeNotice.h"

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace zw7j {

class ChannelChangeTeller;
class ChannelGrid;
class EditHistory;
class Prompter;

// The Edit menu's commands on the channels selected in the grid: change them all at once, sort
// them, and move, insert or delete rows in the memory view. Each is one step of the history, or
// is refused whole with a message and changes nothing. The grid shows the channels again
// afterwards, with the rows that moved still selected, and what was done is told.
class ManyChannelCommands : public QObject {
    Q_OBJECT
public:
    ManyChannelCommands(AppState& state, Prompter& prompter, EditHistory& history, ChannelGrid& grid,
        const ChannelChangeTeller& teller, QWidget& dialogParent);

    void changeSelected();
    void sort();
    void moveUp();
    void moveDown();
    // The selected memory rows moved so that the first lands on row `to` (a drag within the grid).
    void moveTo(int to);
    void insertEmpty();
    void deleteClosingGap();

    // Whether the current view holds memory channels, where sorting and arranging apply.
    bool arrangesInView() const;

    using Operation = std::function<ManyChannelResult(DataCopy&)>;
    // Runs `operation` as one step named by `stepTextId`, shows its refusal, then shows the data
    // set again with `selectAfter` selected and the current cell on `currentAfter`'s row, and
    // tells `done` (or that nothing changed). The clipboard's commands on several rows run the
    // same way. True when the operation was done.
    bool runStep(int stepTextId, const Operation& operation, const ChannelChange& done, const std::vector<int>& selectAfter,
        int currentAfter);
    // As runStep, leaving the selection and the current cell as they are (the clipboard's
    // commands on a single row).
    bool applyStep(int stepTextId, const Operation& operation, const ChannelChange& done);

private:
    std::vector<int> selectedMemoryChannels() const;
    // The selected memory rows one place up (-1) or down (1).
    void moveBy(int by);

    AppState& m_state;
    Prompter& m_prompter;
    EditHistory& m_history;
    ChannelGrid& m_grid;
    const ChannelChangeTeller& m_teller;
    QWidget& m_dialogParent;
};

} // namespace zw7j
