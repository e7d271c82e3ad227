#pragma once
#include "core/AppState.h"

#include <QDialog>

namespace zw7j {

// The about box: the program's title and version, the radio it programs, and a button that shows
// the system information in a text the user can copy.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const AppState& state, QWidget* parent = nullptr);

private:
    void showSystemInfo();
};

} // namespace zw7j
