#pragma once
#include <QObject>
#include <QPoint>
#include <functional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace zw7j {

class ChannelClipboardCommands;
class ChannelGrid;
class ManyChannelCommands;

// Dragging rows of the memory view by their labels. A press on the label of a selected row
// followed by a move starts the drag (a press elsewhere selects as always, so dragging across
// cells or unselected labels still selects); the drag carries the rows in the clipboard's forms.
// Dropped on a row of another window's grid the rows are pasted there as Paste would (several
// rows with their banks), after asking before channels in use are replaced; dropped within the
// grid they move there, as Alt+Up/Down move them, which replaces no channel.
class ChannelRowDrag : public QObject {
    Q_OBJECT
public:
    // Each drop runs through `asCommand`, which stores an open editor's text first and runs the
    // drop only when that succeeded.
    ChannelRowDrag(ChannelGrid& grid, ChannelClipboardCommands& clipboard, ManyChannelCommands& arrange,
        std::function<void(const std::function<void()>&)> asCommand);

    // Whether `forms` can be dropped on the row of channel `chNum`.
    bool accepts(const QMimeData* forms, int chNum) const;
    // Drops `forms` on the row of channel `chNum`: moves the grid's selected rows there when the
    // drag began in this grid (`withinGrid`), else pastes the rows it carries.
    void drop(const QMimeData& forms, int chNum, bool withinGrid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool labelEvent(QEvent* event);
    // The drag's events over the cells or the labels; false for any other event.
    bool dropEvent(QEvent* event);
    // Whether the drag began in this grid's labels (a drag from another window or program did not).
    bool startedHere(const QDropEvent& event) const;
    // The channel of the label or row at `y` in the labels' or the cells' coordinates; 0 for none.
    int channelAt(int y) const;

    ChannelGrid& m_grid;
    // The row labels' viewport, kept so that events that reach the filter while the grid is being
    // destroyed are told apart without asking the grid.
    QWidget* const m_labels;
    ChannelClipboardCommands& m_clipboard;
    ManyChannelCommands& m_arrange;
    std::function<void(const std::function<void()>&)> m_asCommand;
    int m_pressedChannel = 0;   // a selected row's label pressed, no drag begun yet
    QPoint m_pressedAt;
};

} // namespace zw7j
