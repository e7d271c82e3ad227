#pragma once
#include <QStatusBar>
#include <QTimer>

class QLabel;

namespace zw7j {

// The status bar: a panel that always reads "Status" over the free width, then the date and the
// time, each as wide as its text, kept current by a timer that wakes when the text changes.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // A widget right of the "Status" panel, before the date; a passing message leaves it shown.
    void addBesideStatus(QWidget* widget);

private:
    void showClock();

    QLabel* m_date;
    QLabel* m_time;
    QTimer m_clock;
};

} // namespace zw7j
