// Times the operations on many channels at once on a full table of 200 memory channels, in the
// main window (offscreen): one field changed on all of them, a sort of all of them, and a paste of
// all of them from CSV text through Edit › Paste, each run as one undo step (the working copy kept
// before and after) with the grid showing the rows again and painted.

#include "core/BankOps.h"
#include "core/ManyChannelChange.h"
#include "core/ChannelFieldRules.h"
#include "core/ManyChannelArrange.h"
#include "core/ProgramFolder.h"
#include "core/Prompter.h"
#include "startup/Startup.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"
#include "values/FixedText.h"

#include "BenchTiming.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace zw7j;

namespace {

// Answers every question with its first button; the paste of exported text asks nothing.
class QuietPrompter final : public Prompter {
public:
    Answer ask(const QString&, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppState state;
    RunStartup(state, ProgramFolder());
    DataCopy& copy = state.data.working;
    // A full table: every channel number has a row; the memory channels have names and
    // frequencies in no order, and each is in a bank.
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
        if (!copy.RowExists(chNum))
            AppendDefaultChannel(copy, state.identity.limits, chNum);
    }
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum) {
        ChannelRecord& row = copy.rows[copy.FindRow(chNum)];
        row.FreRx = 144.0 + (chNum * 37 % 200) * 0.025;
        row.Name = PadFixedText(QStringLiteral("CH%1").arg(chNum * 53 % 200), kNameWidth);
        AddToBank(copy.header.Banks, chNum, 1 + chNum % kBankCount);
    }
    QuietPrompter prompter;
    MainWindow window(state, prompter);
    window.show();
    EditHistory& history = window.history();
    ChannelGrid& grid = window.grid();
    const auto showAgain = [&] {
        grid.channelModel().refreshAllRows();
        grid.viewport()->repaint();
    };
    const std::vector<int> all = AllMemoryChannels();

    constexpr int kRuns = 200;
    const auto [changeMedian, changeWorst] = Time(kRuns, [&](int run) {
        const ManyChannelChangeRequest request{{{FieldPower, FieldValue::Index(run % 3)}}, {}};
        history.Apply(QStringLiteral("Change Selected Channels"),
            [&] { ApplyManyChannelChange(copy, state.identity.limits, state.texts, all, request); });
        showAgain();
    });
    constexpr std::array kKeys{ChannelSortKey::Frequency, ChannelSortKey::Name};
    const auto [sortMedian, sortWorst] = Time(kRuns, [&](int run) {
        // Name and frequency in turn: every run moves the channels.
        history.Apply(QStringLiteral("Sort Channels"), [&] { SortChannels(copy, all, kKeys[run % kKeys.size()]); });
        showAgain();
    });
    // Two lists of the 200 channels, pasted in turn so that every paste changes them all.
    std::array<QString, 2> lists;
    for (QString& list : lists) {
        list = CopiedRowsCsv(CopyRows(copy, all), state.identity.limits);
        for (int chNum : all)
            copy.rows[copy.FindRow(chNum)].FreRx += 0.0125;
    }
    grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(1), ColName));
    QAction* paste = window.action(QStringLiteral("editPaste"));
    const double unpasted = copy.rows[copy.FindRow(1)].FreRx;
    const auto [pasteMedian, pasteWorst] = Time(kRuns, [&](int run) {
        QGuiApplication::clipboard()->setText(lists[run % lists.size()]);
        paste->trigger();
        grid.viewport()->repaint();
    });

    // A paste that stored nothing would time nothing.
    if (copy.rows[copy.FindRow(1)].FreRx == unpasted) {
        std::fprintf(stderr, "the paste stored nothing\n");
        return 1;
    }
    std::printf("power of 200 channels changed, with its undo step: median %.3f ms, worst %.3f ms (%d runs)\n",
        changeMedian, changeWorst, kRuns);
    std::printf("200 channels sorted (frequency and name in turn), with its undo step: median %.3f ms, worst %.3f ms (%d runs)\n",
        sortMedian, sortWorst, kRuns);
    std::printf("200 channels pasted from CSV text by Edit > Paste, with its undo step: median %.3f ms, worst %.3f ms (%d runs)\n",
        pasteMedian, pasteWorst, kRuns);
    std::printf("(each with the grid shown again and painted)\n");
    return 0;
}
