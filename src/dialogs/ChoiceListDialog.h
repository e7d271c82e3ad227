#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QTreeWidget;
class QPushButton;

namespace zw7j {

// A list to pick one entry from, in columns, with buttons that act on the entry picked. An entry
// that cannot be picked stays in the list, greyed, and says why in its last column. Enter or a
// double-click runs the first button. The intro above the list is its label.
class ChoiceListDialog : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        QStringList cells;
        bool canPick = true;
    };
    struct Action {
        QString label;
        std::function<void(int entry)> run;
        bool closesDialog = false;
    };

    ChoiceListDialog(const QString& caption, const QString& intro, const QStringList& headers, const QList<Entry>& entries,
        const QList<Action>& actions, QWidget* parent = nullptr);

    // The entry picked, -1 when none.
    int currentEntry() const;
    QTreeWidget& list() const { return *m_list; }
    QPushButton& button(int action) const { return *m_buttons[action]; }

private:
    void runAction(int action);
    void enableButtons();

    QList<Entry> m_entries;
    QList<Action> m_actions;
    QTreeWidget* m_list;
    QList<QPushButton*> m_buttons;
};

} // namespace zw7j
