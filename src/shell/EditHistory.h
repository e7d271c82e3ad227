#pragma once
#include "core/AppState.h"

#include <QObject>
#include <QString>
#include <functional>

namespace zw7j {

// The user's changes to the working copy, one undo step per command (a stored field, a created,
// deleted, cut or pasted channel, a dialog's OK, an import). Commands that change the data set
// run through Apply so that each becomes one step; New, Open and a radio read call Clear.
class EditHistory : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(AppState& state, QObject* parent = nullptr);

    // Runs `change` on the working copy; when the working copy differs afterwards, that is one
    // step named `name` ("Name change"). A change that changed nothing records nothing.
    void Apply(const QString& name, const std::function<void()>& change);
    // Forgets every step: the data set was replaced as a whole.
    void Clear();

signals:
    // The working copy was replaced by undo or redo: the window shows it again.
    void dataReplaced();

private:
    AppState& m_state;
};

} // namespace zw7j
