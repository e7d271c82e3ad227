// Times a full read and a full write through a pseudo-terminal against zw7j-radio-sim: paced at
// the real line rate (the figure is the ratio to the time the bytes need on the line) and
// unpaced (the figure is the program's own overhead).

#include "core/ProgramFolder.h"
#include "core/Prompter.h"
#include "link/CloneSession.h"
#include "link/SerialTransport.h"
#include "startup/Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>

using namespace zw7j;

namespace {

constexpr double kBitsPerByte = 10.0;
constexpr double kBaud = 9600.0;
constexpr int kReadBytesPerBlock = 4 + 22;
constexpr int kWriteBytesPerBlock = 22 + 1;

class AnsweringPrompter final : public Prompter {
public:
    Answer ask(const QString& text, Icon, Buttons buttons) override
    {
        if (buttons == Buttons::RetryCancel) {
            std::fprintf(stderr, "clone-bench: %s\n", qPrintable(text));
            return Answer::Cancel;
        }
        return Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

// A simulator process and the device path it printed.
class Simulator {
public:
    explicit Simulator(const QStringList& arguments)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zw7j-radio-sim"), arguments);
        if (m_process.waitForStarted() && m_process.waitForReadyRead())
            m_devicePath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~Simulator()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QString devicePath() const { return m_devicePath; }

private:
    QProcess m_process;
    QString m_devicePath;
};

// Seconds from the first request to the end of the exchange, or nothing when it failed. The
// exchange keeps its log in memory as it goes; `logSeconds`, when given, gets the time to turn
// it into text and write it afterwards, as the programs do.
std::optional<double> TimeExchange(AppState& state, const QString& devicePath, CloneSession::Mode mode,
    double* logSeconds = nullptr, qsizetype* logLines = nullptr)
{
    AnsweringPrompter prompter;
    CloneSession session(state, prompter);
    auto transport = std::make_unique<SerialTransport>(devicePath);
    const bool ready = mode == CloneSession::Read ? session.PrepareRead(std::move(transport))
                                                  : session.PrepareWrite(std::move(transport));
    if (!ready)
        return std::nullopt;
    QEventLoop loop;
    bool success = false;
    QObject::connect(&session, &CloneSession::finished, &loop, [&](bool ok) {
        success = ok;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    session.SendProgram();
    if (session.isRunning())
        loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (logSeconds) {
        QElapsedTimer logClock;
        logClock.start();
        const QString text = session.log().Text();
        QTemporaryFile file;
        if (file.open())
            file.write(text.toUtf8());
        *logSeconds = logClock.nsecsElapsed() / 1e9;
        if (logLines)
            *logLines = text.count(QLatin1Char('\n'));
    }
    return success ? std::optional(seconds) : std::nullopt;
}

double LineSeconds(int bytesPerBlock)
{
    return kCloneBlockCount * bytesPerBlock * kBitsPerByte / kBaud;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    AppState state;
    RunStartup(state, ProgramFolder());

    const Simulator paced({QStringLiteral("--pace")});
    if (paced.devicePath().isEmpty()) {
        std::fprintf(stderr, "clone-bench: zw7j-radio-sim did not start\n");
        return 1;
    }
    double logSeconds = 0;
    qsizetype logLines = 0;
    const auto read = TimeExchange(state, paced.devicePath(), CloneSession::Read, &logSeconds, &logLines);
    const auto write = TimeExchange(state, paced.devicePath(), CloneSession::Write);
    const Simulator unpaced({});
    const auto fastRead = TimeExchange(state, unpaced.devicePath(), CloneSession::Read);
    if (!read || !write || !fastRead) {
        std::fprintf(stderr, "clone-bench: an exchange failed\n");
        return 1;
    }

    const double readLine = LineSeconds(kReadBytesPerBlock);
    const double writeLine = LineSeconds(kWriteBytesPerBlock);
    std::printf("paced read:    %7.3f s, line time %7.3f s, ratio %.4f (goal <= 1.03)\n", *read, readLine, *read / readLine);
    std::printf("paced write:   %7.3f s, line time %7.3f s, ratio %.4f (goal <= 1.03)\n", *write, writeLine, *write / writeLine);
    std::printf("unpaced read:  %7.3f s (goal < 0.5 s)\n", *fastRead);
    std::printf("read's log:    %lld lines made and written in %.3f s after the exchange\n", static_cast<long long>(logLines), logSeconds);
    return 0;
}
