#pragma once
#include <QLabel>

namespace zw7j {

struct AppState;
class ChannelGrid;
class EditHistory;

// The status bar's count of the memory channels in use and, while several rows are selected, of
// the selected ones ("Channels: 120 · Selected: 30"). It follows every change of the data set
// and of the grid's selection.
class ChannelCountPanel : public QLabel {
    Q_OBJECT
public:
    ChannelCountPanel(const AppState& state, const EditHistory& history, const ChannelGrid& grid, QWidget* parent = nullptr);

private:
    void showCounts();

    const AppState& m_state;
    const ChannelGrid& m_grid;
};

} // namespace zw7j
