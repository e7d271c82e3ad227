#include "CliCommands.h"
#include "CliPrompter.h"

#include "codec/ImageFile.h"
#include "startup/Startup.h"
#include "storage/SafeFileWrite.h"
#include "core/ProgramFolder.h"
#include "files/DataFile.h"
#include "interchange/RadioCompare.h"
#include "lang/BuiltInTexts.h"
#include "link/CloneSession.h"
#include "link/EncodingRefusalText.h"
#include "link/ExchangeKeeping.h"
#include "link/PortDiscovery.h"
#include "link/TransportFactory.h"

#include <QEventLoop>
#include <QFileInfo>
#include <cstdio>
#include <limits>
#include <optional>
#include <unistd.h>

namespace zw7j::cli {

namespace {

struct LinkArgs {
    QString port;
    QString output;     // read: the data file
    QString image;      // read: the raw image, when asked for
    QString input;      // write: the data file
    QString logFile;    // --log: the exchange log of this run goes here too
    int retryAnswers = 0;
    bool backup = true; // keep the image and the log of the exchange in the backup folder
};

// Fills `parsed` from the arguments of read (`isRead`) or write; a usage exit status when they
// do not fit.
std::optional<int> ParseLinkArgs(const QStringList& args, bool isRead, LinkArgs& parsed)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool takesValue = arg == QLatin1String("--port") || arg == QLatin1String("--retries")
            || arg == QLatin1String("--log") || (isRead && (arg == QLatin1String("-o") || arg == QLatin1String("--image")));
        if (takesValue) {
            if (i + 1 >= args.size())
                return UsageError(QStringLiteral("%1 needs a value").arg(arg));
            const QString& value = args[++i];
            if (arg == QLatin1String("--port")) {
                parsed.port = value;
            } else if (arg == QLatin1String("-o")) {
                parsed.output = value;
            } else if (arg == QLatin1String("--image")) {
                parsed.image = value;
            } else if (arg == QLatin1String("--log")) {
                parsed.logFile = value;
            } else {
                bool ok = false;
                parsed.retryAnswers = value.toInt(&ok);
                if (!ok || parsed.retryAnswers < 0)
                    return UsageError(QStringLiteral("--retries takes a number of 0 or more"));
            }
        } else if (arg == QLatin1String("--no-backup")) {
            parsed.backup = false;
        } else if (!isRead && !arg.startsWith(QLatin1Char('-')) && parsed.input.isEmpty()) {
            parsed.input = arg;
        } else {
            return UsageError(QStringLiteral("unexpected argument \"%1\"").arg(arg));
        }
    }
    if (parsed.port.isEmpty())
        return UsageError(QStringLiteral("--port is needed"));
    if (isRead && parsed.output.isEmpty())
        return UsageError(QStringLiteral("-o OUT.dat is needed"));
    if (!isRead && parsed.input.isEmpty())
        return UsageError(QStringLiteral("a data file to write is needed"));
    return std::nullopt;
}

// PORT is a port number, "demo", or a device path. A number no port can have is taken as a path,
// which then cannot be opened, rather than cut down to the number of another port.
AppSettings SettingsForPort(AppSettings settings, const QString& port)
{
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    if (isNumber && number >= 0 && number <= std::numeric_limits<int16_t>::max()) {
        settings.comPort = static_cast<int16_t>(number);
        settings.comDevice.clear();
    } else {
        settings.comDevice = port;
    }
    return settings;
}

// A bar on standard error while the blocks move, when someone is watching it.
class TerminalProgress {
public:
    explicit TerminalProgress(CloneSession& session)
    {
        if (!::isatty(::fileno(stderr)))
            return;
        QObject::connect(&session, &CloneSession::progressChanged, &m_context, [this](int percent) { draw(percent); });
        QObject::connect(&session, &CloneSession::closeProgress, &m_context, [this] { end(); });
    }

private:
    static constexpr int kWidth = 40;

    void draw(int percent)
    {
        const int filled = percent * kWidth / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
            QByteArray(kWidth - filled, ' ').constData(), percent);
        std::fflush(stderr);
        m_drawn = true;
    }
    void end()
    {
        if (m_drawn)
            std::fprintf(stderr, "\n");
        m_drawn = false;
    }

    bool m_drawn = false;
    QObject m_context;  // the connections end with the bar, not with the session
};

// Starts the program's state with the port the arguments chose.
void StartForPort(AppState& state, const QString& port)
{
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    state.settings = SettingsForPort(state.settings, port);
}

// The data file a write sends, or a verify compares, opened with the port the arguments chose.
bool OpenForSending(AppState& state, CliPrompter& prompter, const LinkArgs& parsed)
{
    StartForPort(state, parsed.port);
    return OpenDataFile(state, prompter, parsed.input, state.identity.SupportedModel);
}

// What the exchange leaves behind, kept in the backup folder (unless --no-backup), and its log in
// the --log file. What cannot be kept is said on standard error and never fails the command.
// After a failure standard error says where the log is, for whoever helps.
void KeepWhatTheExchangeLeft(const LinkArgs& parsed, const CloneSession& session, CloneSession::Mode mode, bool success)
{
    QString where;
    if (parsed.backup) {
        const KeptExchange kept = KeepExchange(session, mode, success);
        for (const QString& warning : kept.warnings)
            std::fprintf(stderr, "%s\n", qPrintable(warning));
        where = kept.logPath;
    }
    const ExchangeLog& log = session.log();
    if (!log.isEmpty() && !parsed.logFile.isEmpty()) {
        if (const FileWriteResult written = WriteFileSafely(parsed.logFile, log.Text().toUtf8()))
            where = parsed.logFile;
        else
            std::fprintf(stderr, "%s %s\n", qPrintable(BuiltInText::FileError), qPrintable(written.error));
    }
    if (!success && !where.isEmpty())
        std::fprintf(stderr, "The log of this exchange is in %s\n", qPrintable(where));
}

// The read or write command on the port in the settings, from the start to the outcome, and the
// backup of its image; every text the window program would show goes to standard error through
// the prompter.
bool RunExchange(AppState& state, CloneSession& session, CloneSession::Mode mode, const LinkArgs& parsed)
{
    // The log's file must be writable before the radio is touched, as the data file's is.
    if (!parsed.logFile.isEmpty()) {
        if (const FileWriteResult writable = CheckFileWritable(parsed.logFile); !writable) {
            Failure(BuiltInText::FileError + QLatin1Char(' ') + writable.error);
            return false;
        }
    }
    TransportFactory transports(state);
    std::unique_ptr<Transport> transport = transports.make(state.settings);
    TerminalProgress progress(session);
    const bool isRead = mode == CloneSession::Read;
    const bool ready = isRead ? session.PrepareRead(std::move(transport)) : session.PrepareWrite(std::move(transport));
    if (!ready)
        return false;
    QEventLoop loop;
    bool done = false;
    bool success = false;
    QObject::connect(&session, &CloneSession::finished, &loop, [&](bool ok) {
        done = true;
        success = ok;
        loop.quit();
    });
    session.SendProgram();
    if (!done)
        loop.exec();
    KeepWhatTheExchangeLeft(parsed, session, mode, success);
    return success;
}

// Writes the data file and the image of a read, both or neither: each is staged first, and
// only when both are on disk do they replace the old files. The image goes in place first: a
// program killed between the two renames then leaves the old data file as it was beside the
// image of the new read, from which `decode` makes the data file again; the other order would
// leave a data file that no kept image matches.
int KeepRead(AppState& state, const CloneImage& image, const LinkArgs& parsed)
{
    state.data.CommitToSaved(state.identity);
    StagedFile dataFile(parsed.output);
    std::optional<StagedFile> imageFile;
    FileWriteResult result = dataFile.stage(DataFileBytes(state.data.SavedCopy));
    if (result && !parsed.image.isEmpty()) {
        imageFile.emplace(parsed.image);
        result = imageFile->stage(QByteArrayView(image.data(), qsizetype(image.size())));
    }
    if (result && imageFile)
        result = imageFile->commit();
    if (result)
        result = dataFile.commit();
    return result ? kOk : Failure(BuiltInText::FileError + QLatin1Char(' ') + result.error);
}

} // namespace

int RunRead(const QStringList& args)
{
    LinkArgs parsed;
    if (const auto usage = ParseLinkArgs(args, true, parsed))
        return *usage;
    // Compared at the ends of their links: a link to the data file is the data file.
    if (!parsed.image.isEmpty() && ResolvedWriteTarget(parsed.image) == ResolvedWriteTarget(parsed.output))
        return UsageError(QStringLiteral("-o and --image need two different files"));
    // A read that could not be kept is not started: the radio is left alone.
    for (const QString& path : {parsed.output, parsed.image}) {
        if (path.isEmpty())
            continue;
        if (const FileWriteResult writable = CheckFileWritable(path); !writable)
            return Failure(BuiltInText::FileError + QLatin1Char(' ') + writable.error);
    }

    AppState state;
    StartForPort(state, parsed.port);
    CliPrompter prompter(parsed.retryAnswers);
    CloneSession session(state, prompter);
    if (!RunExchange(state, session, CloneSession::Read, parsed))
        return kFailed;
    return KeepRead(state, session.image(), parsed);
}

int RunWrite(const QStringList& args)
{
    QStringList linkArgs = args;
    const bool strict = linkArgs.removeAll(QStringLiteral("--strict")) > 0;
    LinkArgs parsed;
    if (const auto usage = ParseLinkArgs(linkArgs, false, parsed))
        return *usage;
    AppState state;
    CliPrompter prompter(parsed.retryAnswers);
    if (!OpenForSending(state, prompter, parsed) || !CheckBeforeWrite(state, strict))
        return kFailed;
    CloneSession session(state, prompter);
    return RunExchange(state, session, CloneSession::Write, parsed) ? kOk : kFailed;
}

int RunVerify(const QStringList& args)
{
    LinkArgs parsed;
    if (const auto usage = ParseLinkArgs(args, false, parsed))
        return *usage;
    // A file or a radio that cannot be read is not a difference: scripts tell the two apart.
    AppState state;
    CliPrompter prompter(parsed.retryAnswers);
    if (!OpenForSending(state, prompter, parsed))
        return kUnknown;
    const DataCopy file = state.data.working;   // the read replaces the working copy
    CloneSession session(state, prompter);
    session.setExchangeName(QStringLiteral("verify"));
    if (!RunExchange(state, session, CloneSession::Read, parsed))
        return kUnknown;
    const auto differences = CompareWithRadio(file, session.image(), session.radio().RadioTypeCode,
        state.PChannelDefaults, prompter, RefusalDescriber(state.texts));
    if (!differences)
        return kUnknown;
    for (const QString& line : DifferenceTexts(*differences))
        std::printf("%s\n", qPrintable(line));
    if (!differences->isEmpty())
        return Failure(QStringLiteral("The radio does not hold what %1 would write.").arg(parsed.input));
    std::printf("The radio holds exactly what %s would write.\n", qPrintable(parsed.input));
    return kOk;
}

int RunPorts(const QStringList& args)
{
    if (!args.isEmpty())
        return UsageError(QStringLiteral("ports takes no arguments"));
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    // The first three columns as they always were; what else the system knows follows.
    for (const PortInfo& port : ListSerialPorts()) {
        QStringList facts = PortFacts(port).mid(1);
        const bool lastUsed = state.settings.comDevice.isEmpty() ? port.number == state.settings.comPort
                                                                 : port.IsDevice(state.settings.comDevice);
        if (lastUsed)
            facts << QStringLiteral("(used last)");
        std::printf("%d\t%s\t%s\t%s\n", port.number, qPrintable(port.devicePath), qPrintable(port.description),
            qPrintable(facts.join(QStringLiteral("; "))));
    }
    return kOk;
}

} // namespace zw7j::cli
