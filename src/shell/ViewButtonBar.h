#pragma once
#include <QFrame>

class QButtonGroup;

namespace zw7j {

// The row of six buttons under the grid, one per channel view: one choice of six, like radio
// buttons, in a group a screen reader announces by the bar's accessible name. The button of the
// view shown stays pressed. The buttons have their full width where there is room and give way, down to
// what their captions need, in a narrow window.
class ViewButtonBar : public QFrame {
    Q_OBJECT
public:
    explicit ViewButtonBar(QWidget* parent = nullptr);

    void showView(int view);

signals:
    void viewChosen(int view);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitButtonsToCaptions();

    QButtonGroup* m_buttons;
};

} // namespace zw7j
