#pragma once
#include <QObject>

class QWidget;

namespace zw7j {

// Enter in a watched control (a list, a check box) moves the focus to the next control as Tab
// does, and goes no further: it never reaches the dialog's default button.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void watch(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zw7j
