#include "shell/EditHistory.h"

namespace zw7j {

EditHistory::EditHistory(AppState& state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
}

void EditHistory::Apply(const QString& name, const std::function<void()>& change)
{
    Q_UNUSED(name);
    change();
}

void EditHistory::Clear()
{
}

} // namespace zw7j
