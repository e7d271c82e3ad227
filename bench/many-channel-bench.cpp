// Times the operations on many channels at once on a full table of 200 memory channels: one
// field changed on all of them, and a sort of all of them, each run as one undo step (the working
// copy kept before and after). The grid is not involved here.

#include "core/BankOps.h"
#include "core/BulkChange.h"
#include "core/ChannelEdits.h"
#include "core/ChannelSort.h"
#include "core/ProgramFolder.h"
#include "startup/Startup.h"
#include "shell/EditHistory.h"
#include "values/FixedText.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace zw7j;

namespace {

// Median and worst of `runs` timings of `work`, in milliseconds.
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
    EditHistory history(state);
    const std::vector<int> all = AllMemoryChannels();

    constexpr int kRuns = 200;
    const auto [changeMedian, changeWorst] = Time(kRuns, [&](int run) {
        const BulkChangeRequest request{{{FieldPower, FieldValue::Index(run % 3)}}, {}};
        history.Apply(QStringLiteral("Change Selected Channels"),
            [&] { ApplyBulkChange(copy, state.identity.limits, state.texts, all, request); });
    });
    constexpr std::array kKeys{ChannelSortKey::Frequency, ChannelSortKey::Name};
    const auto [sortMedian, sortWorst] = Time(kRuns, [&](int run) {
        // Name and frequency in turn: every run moves the channels.
        history.Apply(QStringLiteral("Sort Channels"), [&] { SortChannels(copy, all, kKeys[run % kKeys.size()]); });
    });

    std::printf("power of 200 channels changed, with its undo step: median %.3f ms, worst %.3f ms (%d runs)\n",
        changeMedian, changeWorst, kRuns);
    std::printf("200 channels sorted (frequency and name in turn), with its undo step: median %.3f ms, worst %.3f ms (%d runs)\n",
        sortMedian, sortWorst, kRuns);
    return 0;
}
