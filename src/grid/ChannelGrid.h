#pragma once
#include "grid/ChannelViews.h"

#include <QPointer>
#include <QTableView>
#include <vector>

namespace zw7j {

class CellEditorController;
class ChannelTableModel;

// The channel grid: a fixed header row, the channel labels in a fixed column at the left (the
// vertical header; the model's label column itself is not shown), the field columns, and a
// filler column that takes up the width left over. Shows one of the six channel views at a time;
// the rows of the others are hidden, never removed.
//
// Tab leaves the grid for the next control and the arrows move between cells; the filler column
// is only to be seen, never reached by the keyboard. A screen reader reads the current cell
// whenever the grid has the focus back, and hears a view change and how many rows are selected.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(ChannelTableModel& model, QWidget* parent = nullptr);

    ChannelTableModel& channelModel() const { return m_model; }

    int ChannelView() const { return m_channelView; }
    // Chooses the view and shows it: an open editor is dropped, and the current cell moves to the
    // row it last had in that view (its first row the first time), scrolled into sight.
    void setChannelView(int view);
    // Shows the rows and columns of the current view.
    void showCurrentView();
    // The channel of the current row, or 0 when there is no current cell.
    int currentChannel() const;
    // Moves the current cell to the row of `chNum` (which the current view shows), in the same
    // column while the view shows it, else the receive frequency, and scrolls its row to the
    // middle of the view, where the eye finds it.
    void goToChannel(int chNum);
    // Gives the filler column the width the others leave over, or 0 when there is none.
    void FitFillerColumn();

    // The channels of the rows selected in the current view, ascending; rows the view hides never
    // count. When no row is selected, the current row's channel alone.
    std::vector<int> selectedChannels() const;
    // Selects exactly the rows of `chNums` that the current view shows, and puts the current cell
    // on the row of `currentChNum` (same column) without changing that selection.
    void selectChannels(const std::vector<int>& chNums, int currentChNum);
    // Selects every row of the current view (Ctrl+A), never the rows it hides.
    void selectAll() override;

    // The in-place editing that listens to the grid's current cell and keys, if any.
    void setEditing(CellEditorController* editing);
    // True while the grid shows another view: the scroll position moving then is no scrolling.
    bool isRelayingOut() const { return m_relayingOut; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    void applyFixedLayout();
    void fitRowHeight();
    bool paintCornerHeader(QWidget* corner);

    ChannelTableModel& m_model;
    int m_channelView = ViewNormal;
    // The channel the current cell last had in each view, or 0 before it was shown.
    std::array<int, kChannelViews.size()> m_lastChannelOfView{};
    QWidget* m_corner = nullptr;
    // Gone with the editing, which the grid owns as a child and outlives.
    QPointer<CellEditorController> m_editing;
    bool m_relayingOut = false;
};

} // namespace zw7j
