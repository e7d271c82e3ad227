#pragma once
#include "core/AppState.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QUndoStack;

namespace zw7j {

// The user's changes to the working copy, one undo step per command (a stored field, a created,
// deleted, cut or pasted channel, a dialog's OK, an import). Commands that change the data set
// run through Apply so that each becomes one step; New, Open and a radio read call Clear.
// A step holds the working copy before and after the command: undoing puts back exactly what was
// there, so undoing to the saved state leaves the data set unmodified again.
class EditHistory : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(AppState& state, QObject* parent = nullptr);
    ~EditHistory() override;

    // Runs `change` on the working copy; when the working copy differs afterwards, that is one
    // step named `name` ("Name change"). A change that changed nothing records nothing.
    // Consecutive changes given the same non-zero `mergeKey` are one step together (the choices
    // made while one list editor is open); should they end where they began, no step is left.
    void Apply(const QString& name, const std::function<void()>& change, int mergeKey = 0);
    // Forgets every step: the data set was replaced as a whole.
    void Clear();

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Menu entries that follow the history: disabled when there is nothing to undo or redo,
    // their text the prefix followed by the step's name ("Undo Name change").
    QAction* createUndoAction(QObject* parent, const QString& prefix) const;
    QAction* createRedoAction(QObject* parent, const QString& prefix) const;

signals:
    // The working copy was replaced by undo or redo: the window shows it again.
    void dataReplaced();
    // The one signal of the data set's changes, once per change: a step was recorded, undone or
    // redone, or the history was cleared because the data set was replaced as a whole (New, Open,
    // Initialise, a read). Whatever follows the data set (the caption, the check's count) listens
    // here, so every command that changes the working copy runs through Apply or Clear.
    void changed();
    // The history was cleared: the data set was replaced as a whole and what was decided about the
    // one before (the warnings accepted before a write, the name an import suggested) goes with it.
    void cleared();

private:
    class Step;

    AppState& m_state;
    QUndoStack* m_stack;
    bool m_applying = false;
};

// Whether two copies of the data set hold exactly the same bytes' worth of data, slots beyond the
// row count and doubles bit for bit included.
bool SameCopy(const DataCopy& a, const DataCopy& b);

} // namespace zw7j
