#pragma once
#include "check/Finding.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace zw7j {

class FindingsModel;
class LanguageTexts;

// The check's findings as a list: severity, channel label, field and message. Double-click or
// Enter on a line chooses its finding (the window then shows where it lives). To look at, the list
// stays open beside the window and follows the model; before a write it asks "Write anyway" or
// "Cancel", Cancel being the default while there are errors.
class FindingsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Browse, BeforeWrite };

    FindingsDialog(FindingsModel& model, const LanguageTexts& texts, Purpose purpose, QWidget* parent = nullptr);

    QTableView& list() const { return *m_list; }
    // A line under the list, e.g. why a chosen finding opens nothing.
    void showNote(const QString& text);

signals:
    void findingChosen(const zw7j::Finding& finding);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseRow(int row);
    void showCounts();

    FindingsModel& m_model;
    const LanguageTexts& m_texts;
    QTableView* m_list;
    QLabel* m_counts;
    QLabel* m_note;
};

} // namespace zw7j
