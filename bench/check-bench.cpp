// Times the check before a write on a full data set: all 232 channels, every bank holding all
// 220 memory and scan-limit channels. The check runs after every edit, so it should stay well
// under a millisecond. Also times the same data set with a fault on every channel, which makes
// the check write a message per channel.

#include "check/DataSetCheck.h"
#include "values/Bands.h"
#include "values/Frequency.h"
#include "values/ChannelNumbers.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zw7j;

namespace {

// Every channel in use on its own frequency, every scan range in order, every bank full.
DataCopy FullDataSet()
{
    DataCopy copy;
    for (int n = 1; n <= kMaxChannels; ++n) {
        ChannelRecord row;
        row.ChNum = static_cast<int16_t>(n);
        row.InUse = 1;
        row.DUP = 2;
        row.Name = QStringLiteral("CH%1").arg(n).leftJustified(kNameWidth);
        const std::optional<int> fixedBand = FixedBandOfChannel(n);
        row.FreRx = fixedBand == BandVhf ? 145.0 : fixedBand == BandFm ? 95.0 : 430.0 + n * 0.0125;
        row.SQLType = 3;
        row.EnCTCSS = row.DeCTCSS = static_cast<int16_t>(1 + n % 50);
        copy.AppendRow(row, row.FreRx);
    }
    for (auto& bank : copy.header.Banks) {
        for (int slot = 0; slot < kLastBankChannel; ++slot)
            bank[slot] = static_cast<int16_t>(slot + 1);
    }
    return copy;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const BandLimits limits;
    const DataCopy clean = FullDataSet();
    DataCopy faulty = clean;
    for (int i = 0; i < faulty.RowCount(); ++i)
        faulty.rows[i].Power = 7;

    constexpr int kRuns = 2000;
    qsizetype found = 0;
    const auto [cleanMedian, cleanWorst] = Time(kRuns, [&] { found = CheckDataSet(clean, limits).size(); });
    std::printf("check of a full data set (232 rows, all banks full, %lld findings): median %.3f ms, worst %.3f ms\n",
        static_cast<long long>(found), cleanMedian, cleanWorst);
    const auto [faultyMedian, faultyWorst] = Time(kRuns, [&] { found = CheckDataSet(faulty, limits).size(); });
    std::printf("the same with a fault on every row (%lld findings): median %.3f ms, worst %.3f ms\n",
        static_cast<long long>(found), faultyMedian, faultyWorst);
    return 0;
}
