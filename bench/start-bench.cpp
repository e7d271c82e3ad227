// Times zw7j's start to its first paint and its memory at that moment, side by side with a plain
// Qt window holding a 232 × 20 table (bench/floor/), the least a Qt program like it can cost. The
// figures are ratios against that floor, so they hold on any machine: run it under the display
// the program will use (`xvfb-run -a build/bin/start-bench`), on a quiet machine. Each program
// is started `runs` times in turn (default 11) and the medians are compared.

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct StartFigures {
    double millisecondsToPaint = 0;
    double peakMegabytes = 0;
};

// Starts `program`, reads the moment of its first paint from its standard output and its peak
// resident memory from the kernel when it ends.
std::optional<StartFigures> StartOnce(const std::string& program)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(got));
    ::close(out[0]);
    int status = 0;
    rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty())
        return std::nullopt;
    const long long paintedAt = std::atoll(printed.c_str());
    StartFigures figures;
    figures.millisecondsToPaint = (paintedAt - started.time_since_epoch().count()) / 1e6;
    figures.peakMegabytes = usage.ru_maxrss / 1024.0;   // the kernel counts kilobytes
    return figures;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const QString folder = QCoreApplication::applicationDirPath();
    const std::string zw7j = QDir(folder).filePath(QStringLiteral("zw7j")).toStdString();
    const std::string floor = QDir(folder).filePath(QStringLiteral("plain-table-window")).toStdString();
    // zw7j prints the moment of its first paint and ends there.
    ::setenv("ZW7J_QUIT_AFTER_SHOW", "1", 1);

    std::vector<double> zw7jTimes, floorTimes, zw7jMemory, floorMemory;
    for (int run = 0; run < runs; ++run) {
        const std::optional<StartFigures> ours = StartOnce(zw7j);
        const std::optional<StartFigures> plain = StartOnce(floor);
        if (!ours || !plain) {
            std::fprintf(stderr, "start-bench: %s did not start and paint\n", (!ours ? zw7j : floor).c_str());
            return 1;
        }
        zw7jTimes.push_back(ours->millisecondsToPaint);
        floorTimes.push_back(plain->millisecondsToPaint);
        zw7jMemory.push_back(ours->peakMegabytes);
        floorMemory.push_back(plain->peakMegabytes);
    }
    const double time = Median(zw7jTimes), floorTime = Median(floorTimes);
    const double memory = Median(zw7jMemory), floorMem = Median(floorMemory);
    std::printf("start to first paint: zw7j %.1f ms, plain window %.1f ms, ratio %.2f (median of %d)\n",
        time, floorTime, time / floorTime, runs);
    std::printf("peak memory:          zw7j %.1f MB, plain window %.1f MB, ratio %.2f\n",
        memory, floorMem, memory / floorMem);
    return 0;
}
