#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;

namespace zw7j {

// The modal window shown while the radio is read or written. Showing it starts the exchange;
// the exchange closes it when it ends. Its Cancel button and its close box ask the exchange to
// stop, which then ends as cancelled and closes the window in the usual way; Esc and Enter do
// nothing, so that no stray key press can end a write. The button's caption is the language's
// Cancel once the language is applied to the window.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // exchangeMode 1 read, 2 write. `start` runs once the window is up. `cancel` runs on Cancel
    // or the close box and asks the exchange to end; it answers false when none is running, and the window
    // then closes by itself.
    ProgressWindow(int exchangeMode, std::function<void()> start, std::function<bool()> cancel, QWidget* parent = nullptr);

    int value() const;
    QString percentText() const;

public slots:
    // The bar and the percentage text ("57%").
    void SetProgressValue(int percent);
    // The exchange is over.
    void closeProgress();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::function<void()> m_start;
    std::function<bool()> m_cancel;

    void cancelExchange();
    QProgressBar* m_bar;
    QLabel* m_percent;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace zw7j
