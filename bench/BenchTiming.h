#pragma once
#include <QElapsedTimer>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

// Runs `work` `runs` times (with the run's number when it takes one) and gives the median and
// the slowest run in milliseconds: the median is the figure, the slowest shows the stalls.
template <typename Work>
std::pair<double, double> Time(int runs, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if constexpr (std::is_invocable_v<Work, int>)
            work(run);
        else
            work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}
