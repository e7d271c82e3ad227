#pragma once
#include <QSpinBox>

namespace zw7j {

// The spin box of every dialog. Without the keyboard focus it leaves the wheel to the page under
// it, so scrolling a page never changes a number on the way; only a box the user has put the
// focus in takes the wheel.
class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace zw7j
