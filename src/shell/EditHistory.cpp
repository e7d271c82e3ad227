/*
 * Records undo steps as whole copies of the working data set, taken before and after each command,
 * on a QUndoStack limited to 500 steps. Apply copies the working copy, runs the change, and pushes
 * a Step only when SameCopy finds the result different. The Step skips its first redo because the
 * change has already run; undo and later redos write the stored copy back and emit dataReplaced,
 * then changed. Steps with the same non-zero merge key fold into one, and a folded step that ends
 * where it began is marked obsolete so the stack drops it.
 */
#include "shell/EditHistory.h"

#include <QAction>
#include <QUndoStack>
#include <cstring>

namespace zw7j {

namespace {

constexpr int kStepLimit = 500;
// The command id QUndoStack compares before it asks a step to take in the next one.
constexpr int kMergingStep = 1;

// Compares bytes, not values: -0.0 and 0.0 count as different, and a NaN equals the same NaN.
bool SameDoubles(const std::array<double, kMaxChannels>& a, const std::array<double, kMaxChannels>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

bool SameRow(const ChannelRecord& a, const ChannelRecord& b)
{
    // On top of the record's own ==, FreRx and Offset must also match bit for bit.
    return a == b && std::memcmp(&a.FreRx, &b.FreRx, sizeof(double)) == 0
        && std::memcmp(&a.Offset, &b.Offset, sizeof(double)) == 0;
}

} // namespace

bool SameCopy(const DataCopy& a, const DataCopy& b)
{
    const DataHeader& x = a.header;
    const DataHeader& y = b.header;
    if (x.ModelCode != y.ModelCode || x.BandVariant != y.BandVariant || x.RowCount != y.RowCount
        || !(x.Options == y.Options) || x.Banks != y.Banks)
        return false;
    if (!SameDoubles(a.FreTx, b.FreTx))
        return false;
    // Every slot up to kMaxChannels is compared, not only the first RowCount rows, so a change
    // left in an unused slot still counts.
    for (int slot = 0; slot < kMaxChannels; ++slot) {
        if (!SameRow(a.rows[slot], b.rows[slot]))
            return false;
    }
    return true;
}

// One command: the working copy before and after it.
class EditHistory::Step : public QUndoCommand {
public:
    Step(EditHistory& history, const QString& name, DataCopy before, DataCopy after, int mergeKey)
        : QUndoCommand(name)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_mergeKey(mergeKey)
    {
    }

    // A key of 0 gives -1, which QUndoStack never merges; all non-zero keys share one id, and
    // mergeWith then tells the keys apart.
    int id() const override { return m_mergeKey == 0 ? -1 : kMergingStep; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // QUndoStack calls this only with a command of the same id, and only Steps are pushed
        // here, so the cast holds.
        const auto* next = static_cast<const Step*>(other);
        if (next->m_mergeKey != m_mergeKey)
            return false;
        m_after = next->m_after;
        // Example: in one editor, choosing B and then A again leaves before A and after A; the
        // obsolete step is removed from the stack.
        setObsolete(SameCopy(m_before, m_after));
        return true;
    }

    // The command has already run when the step is recorded.
    void redo() override
    {
        // push calls redo at once; that first call is skipped because Apply has already made the
        // change, and later calls after an undo restore m_after.
        if (m_done)
            put(m_after);
        m_done = true;
    }
    void undo() override { put(m_before); }

private:
    void put(const DataCopy& copy)
    {
        m_history.m_state.data.working = copy;
        emit m_history.dataReplaced();
        emit m_history.changed();
    }

    EditHistory& m_history;
    DataCopy m_before;
    DataCopy m_after;
    int m_mergeKey;
    bool m_done = false;
};

EditHistory::EditHistory(AppState& state, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_stack(new QUndoStack(this))
{
    // Two copies of about 40 kB per step.
    m_stack->setUndoLimit(kStepLimit);
}

EditHistory::~EditHistory() = default;

void EditHistory::Apply(const QString& name, const std::function<void()>& change, int mergeKey)
{
    // A command run inside another belongs to the outer step.
    if (m_applying) {
        change();
        return;
    }
    m_applying = true;
    DataCopy before = m_state.data.working;
    change();
    m_applying = false;
    // When every byte is as it was, nothing is recorded and changed is not emitted.
    if (SameCopy(before, m_state.data.working))
        return;
    m_stack->push(new Step(*this, name, std::move(before), m_state.data.working, mergeKey));
    emit changed();
}

void EditHistory::Clear()
{
    m_stack->clear();
    // cleared comes before changed, so what belonged to the old data set is dropped before the
    // listeners of changed react.
    emit cleared();
    emit changed();
}

bool EditHistory::canUndo() const
{
    return m_stack->canUndo();
}

bool EditHistory::canRedo() const
{
    return m_stack->canRedo();
}

void EditHistory::undo()
{
    m_stack->undo();
}

void EditHistory::redo()
{
    m_stack->redo();
}

QAction* EditHistory::createUndoAction(QObject* parent, const QString& prefix) const
{
    return m_stack->createUndoAction(parent, prefix);
}

QAction* EditHistory::createRedoAction(QObject* parent, const QString& prefix) const
{
    return m_stack->createRedoAction(parent, prefix);
}

} // namespace zw7j
