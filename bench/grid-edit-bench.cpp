// Times what one edit in the channel grid costs (the stored field with its undo step, the row
// shown again and painted) and a full refresh of all 232 rows (every cell's text and colour
// formed, and the visible part painted). Runs offscreen.

#include "core/ChannelFieldRules.h"
#include "core/ProgramFolder.h"
#include "core/Prompter.h"
#include "interchange/ChannelColumns.h"
#include "startup/Startup.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "shell/EditHistory.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace zw7j;

namespace {

class SilentPrompter final : public Prompter {
public:
    Answer ask(const QString&, Icon, Buttons) override { return Answer::Ok; }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

// Median and worst of `runs` timings of `work`, in milliseconds.
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    AppState state;
    RunStartup(state, ProgramFolder());
    SilentPrompter prompter;
    // A full table: every channel number has a row.
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
        if (!state.data.working.RowExists(chNum))
            AppendDefaultChannel(state.data.working, state.identity.limits, chNum);
    }

    ChannelTableModel model(state);
    ChannelGrid grid(model);
    grid.resize(1600, 900);
    grid.show();
    QApplication::processEvents();
    EditHistory history(state);
    const ChannelEditContext edit = ChannelEditContext::Of(state, prompter);

    constexpr int kRuns = 2000;
    const auto [editMedian, editWorst] = Time(kRuns, [&](int run) {
        const int chNum = 1 + run % 20;
        history.Apply(QStringLiteral("Power change"),
            [&] { SetChannelField(edit, chNum, FieldPower, FieldValue::Index(run % 3)); });
        model.refreshRow(chNum);
        const QModelIndex first = model.index(ChannelTableModel::RowOfChannel(chNum), ColFreRx);
        const QRect row(0, grid.visualRect(first).top(), grid.viewport()->width(), grid.rowHeight(first.row()));
        grid.viewport()->repaint(row);
    });

    constexpr int kRefreshRuns = 200;
    // Every cell of the 232 rows formed, as a view showing them all would ask.
    const auto formAllCells = [&] {
        int length = 0;
        for (int row = 0; row < kMaxChannels; ++row) {
            for (int column = 0; column < kGridColumnCount; ++column) {
                const QModelIndex index = model.index(row, column);
                length += model.data(index).toString().size();
                length += model.data(index, ChannelTableModel::GreyedRole).toBool();
            }
        }
        return length;
    };
    const auto [formMedian, formWorst] = Time(kRefreshRuns, [&](int) {
        model.refreshAllRows();
        if (formAllCells() == 0)
            std::fprintf(stderr, "no cell text\n");
    });
    const auto [paintMedian, paintWorst] = Time(kRefreshRuns, [&](int) {
        model.refreshAllRows();
        grid.viewport()->repaint();
    });

    std::printf("one edit (store with undo step, row shown and painted): median %.3f ms, worst %.3f ms (%d runs)\n",
        editMedian, editWorst, kRuns);
    std::printf("full refresh, every cell of the 232 rows formed: median %.3f ms, worst %.3f ms (%d runs)\n",
        formMedian, formWorst, kRefreshRuns);
    std::printf("full refresh, the visible rows painted (%d rows): median %.3f ms, worst %.3f ms (%d runs)\n",
        grid.rowAt(grid.viewport()->height() - 1) - grid.rowAt(0) + 1, paintMedian, paintWorst, kRefreshRuns);
    return 0;
}
