#pragma once
#include <QFrame>

class QButtonGroup;

namespace zw7j {

// The row of six buttons under the grid, one per channel view. The button of the view shown
// stays pressed.
class ViewButtonBar : public QFrame {
    Q_OBJECT
public:
    explicit ViewButtonBar(QWidget* parent = nullptr);

    void showView(int view);

signals:
    void viewChosen(int view);

private:
    QButtonGroup* m_buttons;
};

} // namespace zw7j
