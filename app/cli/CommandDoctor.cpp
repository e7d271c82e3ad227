/*
 * Implements `doctor`: it picks a device path from --port or from the settings, examines it, and
 * prints one line per check with its verdict word. The demo port name skips the examination and is
 * reported ok. Any other path gets a transport built from a copy of the settings that points at
 * that path, and ExaminePort runs its checks on it. The exit status comes from PortUsable over the
 * collected checks.
 */
#include "CliCommands.h"

#include "core/AppState.h"
#include "core/ProgramFolder.h"
#include "link/DemoRadioTransport.h"
#include "link/HostPortSystem.h"
#include "link/PortDiagnosis.h"
#include "link/PortDiscovery.h"
#include "link/TransportFactory.h"
#include "startup/Startup.h"

#include <cstdio>

namespace zw7j::cli {

namespace {

const char* VerdictWord(PortCheck::Verdict verdict)
{
    switch (verdict) {
    case PortCheck::Verdict::Ok: return "ok";
    case PortCheck::Verdict::Problem: return "problem";
    // Note breaks to the return below, so Note, and any value not listed, prints "note".
    case PortCheck::Verdict::Note: break;
    }
    return "note";
}

// The device path PORT names: a path as given, a number as the list has it; without PORT the
// port of the settings.
QString DevicePathFor(const AppSettings& settings, const QString& port)
{
    if (port.isEmpty())
        return settings.comDevice.isEmpty() ? DevicePathOfPort(settings.comPort) : settings.comDevice;
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    // For example, "3" goes through DevicePathOfPort(3), while "/dev/ttyUSB0" is used as given.
    return isNumber ? DevicePathOfPort(number) : port;
}

} // namespace

int RunDoctor(const QStringList& args)
{
    QString port;
    if (args.size() == 2 && args[0] == QLatin1String("--port"))
        port = args[1];
    else if (!args.isEmpty())
        return UsageError(QStringLiteral("doctor takes at most --port PORT"));

    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    const QString path = DevicePathFor(state.settings, port);
    QList<PortCheck> checks;
    if (path == DemoRadioTransport::kPortName) {
        checks.append({PortCheck::Verdict::Ok, QStringLiteral("demo: the built-in virtual radio, no cable needed")});
    } else {
        // A copy, so that pointing it at the checked path leaves state.settings unchanged.
        AppSettings settings = state.settings;
        settings.comDevice = path;
        TransportFactory transports(state);
        const std::unique_ptr<Transport> transport = transports.make(settings);
        checks = ExaminePort(HostPortSystem(), state.texts, path, *transport);
    }
    for (const PortCheck& check : checks)
        std::printf("%-8s %s\n", VerdictWord(check.verdict), qPrintable(check.text));
    return PortUsable(checks) ? kOk : kFailed;
}

} // namespace zw7j::cli
