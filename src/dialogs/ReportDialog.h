#pragma once
#include <QDialog>
#include <QStringList>
#include <vector>

class QListWidget;

namespace zw7j {

// A long result in a list: a summary above, one line per entry, the lines selectable. Ctrl+C
// copies the selected lines, "Copy All" every line with the summary.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString& title, const QString& summary, const QStringList& lines, QWidget* parent = nullptr);

    // What the two copy commands put on the clipboard.
    QString selectedText() const;
    QString allText() const;

    // The channel each line is about (0 for none): double-click or Enter on such a line chooses
    // its channel, and the report stays open.
    void setLineChannels(std::vector<int> channels);

signals:
    void channelChosen(int chNum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int channelOfLine(int line) const;

    QString m_summary;
    QStringList m_lines;
    std::vector<int> m_channels;
    QListWidget* m_list;
};

} // namespace zw7j
