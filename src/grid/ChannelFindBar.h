#pragma once
#include "core/AppState.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace zw7j {

class ChannelGrid;

// The bar over the channel grid that finds a channel by its name or the start of its receive
// frequency (Enter and F3 find the next, Shift+F3 the previous) and goes to a channel by its
// number or label ("150", "L3", "VFO-A-V"). It switches to the view that shows the channel found;
// Escape closes it and gives the grid back the focus.
class ChannelFindBar : public QWidget {
    Q_OBJECT
public:
    using ShowView = std::function<void(int view)>;

    ChannelFindBar(ChannelGrid& grid, const AppState& state, ShowView showView, QWidget* parent = nullptr);

    // Shows the bar with its find text selected, ready for typing.
    void startFind();
    // Shows the bar with the focus in its go-to box.
    void startGoTo();
    // The next (or previous) channel that matches the find text, from the current row. Opens the
    // bar when it has no text yet.
    void findNext(bool forward = true);
    // Shows the view that holds the channel and makes its row current; a channel no view shows
    // (P3, P4) is left alone.
    void moveToChannel(int chNum);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void goTo();
    void showOutcome(const QString& text);
    void tellFound(int chNum);
    void closeBar();

    ChannelGrid& m_grid;
    const AppState& m_state;
    ShowView m_showView;
    QLineEdit* m_findText;
    QLineEdit* m_goToText;
    QLabel* m_outcome;
};

} // namespace zw7j
