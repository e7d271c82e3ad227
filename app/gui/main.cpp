#include "core/AppState.h"
#include "lang/TextIds.h"
#include "shell/ApplicationIcon.h"
#include "shell/MainWindow.h"
#include "shell/ProgramWindows.h"
#include "shell/WidgetPrompter.h"
#include "startup/Startup.h"
#include "storage/SafeFileWrite.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Runs `then` once, after the window's first paint has reached the screen: ZW7J_QUIT_AFTER_SHOW
// (start-up timing: start-bench) and ZW7J_SCREENSHOT (a picture of the window) use it.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(m_then, {}));
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The per-user settings store (window placement) lives under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("zw7j"));
    QCoreApplication::setApplicationName(QStringLiteral("zw7j"));
    // The desktop matches the running program to its entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zw7j.zw7j"));
    QApplication::setWindowIcon(zw7j::ApplicationIcon());
    QCoreApplication::setApplicationVersion(QStringLiteral(ZW7J_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Memory programmer for the ZW-7J handheld radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Data files (.dat) to open at start, each in a window of its own."), QStringLiteral("[FILE.dat...]"));
    parser.process(app);

    zw7j::AppState state;
    zw7j::RunStartupBeforeWindow(state, zw7j::ProgramFolder());
    const QString title = state.texts.LanguageText(zw7j::TextId::Title);
    zw7j::ProgramWindows windows(std::move(state), [title] { return std::make_unique<zw7j::WidgetPrompter>(title); });
    zw7j::MainWindow& window = windows.openWindow();
    // After the start-up steps, with the checks and messages of File › Open; a file that cannot
    // be opened leaves that window's new data set.
    const QStringList files = parser.positionalArguments();
    for (qsizetype i = 0; i < files.size(); ++i) {
        zw7j::MainWindow& opening = i == 0 ? window : windows.openWindow(windows.windows().back());
        opening.OpenFile(files[i]);
    }

    // What the window does not show waits until it is on the screen: the stored port's check and
    // the settings file's write-back. Then a screenshot or the start-up timing, when asked for.
    using PaintedAt = std::chrono::steady_clock::time_point;
    std::function<void(PaintedAt)> afterStartup;
    const QString screenshot = qEnvironmentVariable("ZW7J_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        afterStartup = [&window, screenshot](PaintedAt) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            window.grab().save(&buffer, "PNG");
            const bool written = zw7j::WriteFileSafely(screenshot, png).ok();
            QCoreApplication::exit(written ? 0 : 1);
        };
    } else if (qEnvironmentVariable("ZW7J_QUIT_AFTER_SHOW") == QLatin1String("1")) {
        // start-bench reads the moment of the first paint from the standard output.
        afterStartup = [](PaintedAt paintedAt) {
            std::printf("%lld\n", static_cast<long long>(paintedAt.time_since_epoch().count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        };
    }
    new AfterFirstPaint(window, [&windows, &window, afterStartup] {
        const PaintedAt paintedAt = std::chrono::steady_clock::now();
        zw7j::CheckStoredPort(windows.stateOf(window), zw7j::SettingsFileUse::ReadAndUpdate);
        windows.shareSettings(window);
        if (afterStartup)
            afterStartup(paintedAt);
    });
    return app.exec();
}
