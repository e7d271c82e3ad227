/*
 * Runs the zw7j-cli command line. It builds the Qt application and takes the first argument as the
 * command name. It looks that name up in kCommands and hands the remaining arguments to the
 * matching Run function, whose return value becomes the exit status. The file also defines three
 * error reporters shared by the command handlers. UsageError prints the message and then the usage
 * text, and ValueError prints only the message; both return kUsage. Failure returns kFailed.
 */
#include "CliCommands.h"
#include "values/EchoedText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

using namespace zw7j::cli;

namespace {

// Printed to standard error after every UsageError message, and to standard output for --help or
// -h.
constexpr const char* kUsageText =
    "usage:\n"
    "  zw7j-cli new -o OUT.dat\n"
    "  zw7j-cli show FILE.dat [--json]\n"
    "  zw7j-cli encode FILE.dat -o OUT.img [--type-code N]\n"
    "  zw7j-cli decode IN.img -o OUT.dat [--type-code N]\n"
    "  zw7j-cli read  --port PORT -o OUT.dat [--image OUT.img] [--retries N] [--no-backup] [--log FILE]\n"
    "  zw7j-cli write --port PORT FILE.dat [--retries N] [--no-backup] [--strict] [--log FILE]\n"
    "  zw7j-cli ports\n"
    "  zw7j-cli doctor [--port PORT]\n"
    "  zw7j-cli backups [--json]\n"
    "  zw7j-cli backups restore N -o OUT.dat\n"
    "  zw7j-cli import-csv IN.csv -o OUT.dat [--base BASE.dat] [--mode free|location] [--from N]\n"
    "           [--skip-duplicates] [--banks target|source|none|N]\n"
    "           (a file with a Banks column: its own banks, unless --banks says otherwise)\n"
    "  zw7j-cli export-csv IN.dat -o OUT.csv [--banks]\n"
    "  zw7j-cli merge FILE.dat OTHER.dat -o OUT.dat [--mode free|location] [--from N]\n"
    "           [--skip-duplicates] [--banks target|source|none|N]\n"
    "  zw7j-cli import-json FILE.json -o OUT.dat\n"
    "  zw7j-cli diff A.dat B.dat [--json]\n"
    "  zw7j-cli verify --port PORT FILE.dat [--retries N] [--no-backup] [--log FILE]\n"
    "  zw7j-cli check FILE.dat [--json]\n"
    "  zw7j-cli edit IN.dat -o OUT.dat --channels LIST --set FIELD=VALUE [--set ...]\n"
    "           [--add-to-bank N] [--remove-from-bank N]\n"
    "  zw7j-cli sort IN.dat -o OUT.dat --by frequency|name|number [--channels LIST]\n"
    "  zw7j-cli print FILE.dat -o OUT.pdf [--paper a4|letter]\n"
    "  zw7j-cli --help | --version\n";

// The template size of 19 must equal the number of entries. The lookup in main is linear and
// matches names exactly, including case.
constexpr std::array<std::pair<const char*, int (*)(const QStringList&)>, 19> kCommands{{
    {"new", RunNew}, {"show", RunShow}, {"encode", RunEncode}, {"decode", RunDecode},
    {"read", RunRead}, {"write", RunWrite}, {"ports", RunPorts}, {"verify", RunVerify},
    {"import-csv", RunImportCsv}, {"export-csv", RunExportCsv}, {"diff", RunDiff},
    {"print", RunPrint}, {"check", RunCheck}, {"edit", RunEdit}, {"sort", RunSort},
    {"merge", RunMerge}, {"import-json", RunImportJson},
    {"doctor", RunDoctor}, {"backups", RunBackups},
}};

// Printing lays out text, which takes the GUI's fonts but never a display.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[])
{
    // Only argv[1] is checked, so print takes the GUI application only when it is the command
    // itself. The platform variable must be set before QGuiApplication is constructed, because the
    // platform plugin is chosen during construction.
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

namespace zw7j::cli {

int UsageError(const QString& message)
{
    // The message goes through EscapedForTerminal before printing; the usage text follows on the
    // next line.
    std::fprintf(stderr, "zw7j-cli: %s\n%s", qPrintable(EscapedForTerminal(message)), kUsageText);
    return kUsage;
}

int ValueError(const QString& message)
{
    std::fprintf(stderr, "zw7j-cli: %s\n", qPrintable(EscapedForTerminal(message)));
    return kUsage;
}

int Failure(const QString& message)
{
    QString oneLine = message;
    // Only "\r\n" pairs become a space; a lone "\n" is kept.
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    std::fprintf(stderr, "%s\n", qPrintable(EscapedForTerminal(oneLine)));
    return kFailed;
}

} // namespace zw7j::cli

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    // The same per-user data folder as the window program: image backups are kept there.
    QCoreApplication::setOrganizationName(QStringLiteral("zw7j"));
    QCoreApplication::setApplicationName(QStringLiteral("zw7j"));
    // arguments() is read after the application exists; mid(1) drops the program's own name.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return UsageError(QStringLiteral("a command is needed"));
    // The handler gets only what follows the command: "show a.dat --json" calls RunShow with
    // {"a.dat", "--json"}.
    const QString command = args.takeFirst();
    // Help and version count only as the first argument; after a command they go to its handler.
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(kUsageText, stdout);
        return kOk;
    }
    if (command == QLatin1String("--version")) {
        std::printf("zw7j-cli %s\n", ZW7J_VERSION);
        return kOk;
    }
    for (const auto& [name, run] : kCommands) {
        if (command == QLatin1String(name))
            return run(args);
    }
    // The unknown name is passed through Echoed before it is quoted in the message.
    return UsageError(QStringLiteral("unknown command \"%1\"").arg(zw7j::Echoed(command)));
}
