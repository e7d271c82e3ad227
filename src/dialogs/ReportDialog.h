#pragma once
#include <QDialog>
#include <QStringList>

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

private:
    QString m_summary;
    QStringList m_lines;
    QListWidget* m_list;
};

} // namespace zw7j
