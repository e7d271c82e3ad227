// zw7j-radio-sim: a virtual radio on a pseudo-terminal, for trying the program and for tests.

#include "PseudoTerminal.h"

#include "codec/ImageFile.h"
#include "core/ProgramFolder.h"
#include "link/RadioFault.h"
#include "link/TemplateImage.h"
#include "link/VirtualRadio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace zw7j;

namespace {

// 0 for a normal end; 1 when the terminal cannot be opened or a save failed; 2 for a bad command
// line.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// ParseOptions checks these limits: a model code must be 1 to 7 Latin-1 bytes, and a version 0 to
// 4 bytes, so an empty version is allowed.
constexpr int kModelCodeBytes = 7;
constexpr int kVersionBytes = 4;

// Fields keep these defaults when their option is absent. Without --image, the image is filled
// from the template after the other options are parsed.
struct SimOptions {
    CloneImage image{};
    QString saveTo;
    QByteArray model = QByteArrayLiteral("QN-80K");
    QByteArray version = QByteArrayLiteral("V100");
    uint8_t bandVariant = 0;
    // Also selects the template image when no --image is given.
    uint8_t type = 0;
    bool paced = false;
    bool once = false;
    QList<RadioFault> faults;
};

int Usage(const QString& message)
{
    std::fprintf(stderr, "zw7j-radio-sim: %s (try --help)\n", qPrintable(message));
    return kExitUsage;
}

// Decimal text only: "255" gives 255, while "256", "-1" and "abc" give nothing.
std::optional<uint8_t> ByteValue(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

// Fills `options` from the command line; a usage exit status when it cannot.
std::optional<int> ParseOptions(const QCoreApplication& app, SimOptions& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Opens a pseudo-terminal, prints its device path as the first line of standard output and "
        "answers on it as the radio does, with the programming cable's echo."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption image(QStringLiteral("image"), QStringLiteral("The radio's memory: an 8528-byte image file (default: the init template's data)."), QStringLiteral("FILE.img"));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("Writes the memory to this file after every write exchange that stored blocks."), QStringLiteral("FILE.img"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model code in the identity frame (default QN-80K)."), QStringLiteral("CODE"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Version in the identity frame (default V100)."), QStringLiteral("TEXT"));
    const QCommandLineOption band(QStringLiteral("band"), QStringLiteral("Band code, 0-255 (default 0)."), QStringLiteral("N"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Type code, 0-255 (default 0)."), QStringLiteral("N"));
    const QCommandLineOption pace(QStringLiteral("pace"), QStringLiteral("Sends at the real line rate of 9600 baud."));
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Misbehaves as described below."), QStringLiteral("KIND[@WHERE][:N]"));
    const QCommandLineOption once(QStringLiteral("once"), QStringLiteral("Ends after the first END."));
    parser.addOptions({help, image, save, model, version, band, type, pace, fault, once});
    // Unknown options and options missing their value fail here, with the parser's own message.
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    // Help is shown before any value is checked, so a bad --band alongside --help still prints
    // help. The fault syntax text follows the parser's help.
    if (parser.isSet(help)) {
        std::printf("%s\n%s", qPrintable(parser.helpText()), kRadioFaultHelp);
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return Usage(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    if (parser.isSet(image)) {
        // An unreadable file and one of the wrong size get the same message.
        const auto loaded = ReadImageFile(parser.value(image));
        if (!loaded)
            return Usage(QStringLiteral("\"%1\" is not an image of %2 bytes").arg(parser.value(image)).arg(kCloneImageSize));
        options.image = *loaded;
    }
    options.saveTo = parser.value(save);
    if (parser.isSet(model)) {
        options.model = parser.value(model).toLatin1();
        if (options.model.isEmpty() || options.model.size() > kModelCodeBytes)
            return Usage(QStringLiteral("the model code has 1 to 7 characters"));
    }
    if (parser.isSet(version)) {
        options.version = parser.value(version).toLatin1();
        if (options.version.size() > kVersionBytes)
            return Usage(QStringLiteral("the version has at most 4 characters"));
    }
    // Handles --band and --type alike through a pointer to the option and to its field. The error
    // names the option, as in "--band takes a number 0-255".
    for (const auto& [option, target] : {std::pair{&band, &options.bandVariant}, std::pair{&type, &options.type}}) {
        if (!parser.isSet(*option))
            continue;
        const auto value = ByteValue(parser.value(*option));
        if (!value)
            return Usage(QStringLiteral("--%1 takes a number 0-255").arg(option->names().first()));
        *target = *value;
    }
    options.paced = parser.isSet(pace);
    options.once = parser.isSet(once);
    // --fault may be repeated; the faults keep their command-line order and reach the radio in
    // that order.
    for (const QString& text : parser.values(fault)) {
        const auto parsed = ParseRadioFault(text);
        if (!parsed)
            return Usage(QStringLiteral("unknown fault \"%1\"").arg(text));
        options.faults.append(*parsed);
    }
    // Loaded last so it uses the parsed type code: with --type 3 the template for type 3 is taken.
    if (!parser.isSet(image))
        options.image = TemplateCloneImage(ProgramPaths::In(ProgramFolder()), options.type);
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SimOptions options;
    // A status means help was printed or an error reported; the simulator ends without opening a
    // terminal.
    if (const auto exitStatus = ParseOptions(app, options))
        return *exitStatus;

    VirtualRadio radio;
    radio.setImage(options.image);
    radio.setModelCode(options.model);
    radio.setVersion(options.version);
    radio.setBandVariant(options.bandVariant);
    radio.setTypeCode(options.type);
    radio.setPaced(options.paced);
    for (const RadioFault& fault : options.faults)
        radio.addFault(fault);

    PseudoTerminal terminal;
    QString error;
    if (!terminal.open(error)) {
        std::fprintf(stderr, "zw7j-radio-sim: %s\n", qPrintable(error));
        return kExitFailed;
    }
    // The device path is the first line of standard output. The flush lets a client reading a pipe
    // get it while the simulator keeps running.
    std::printf("%s\n", qPrintable(terminal.devicePath()));
    std::fflush(stdout);

    // Bytes from a client reach the radio, and the radio's answers go back out on the same
    // terminal.
    QObject::connect(&terminal, &PseudoTerminal::received, &radio, &VirtualRadio::receive);
    QObject::connect(&radio, &VirtualRadio::output, &terminal, &PseudoTerminal::write);
    // A failed save is told at once, and the simulator ends with the failure status.
    bool saveFailed = false;
    // Saves only when --save was given and the exchange stored blocks. A failed save is reported
    // but the simulator keeps answering.
    QObject::connect(&radio, &VirtualRadio::endReceived, &radio, [&](bool blocksWritten) {
        if (!blocksWritten || options.saveTo.isEmpty())
            return;
        if (const FileWriteResult written = WriteImageFile(options.saveTo, radio.image()); !written) {
            std::fprintf(stderr, "zw7j-radio-sim: %s\n", qPrintable(written.error));
            saveFailed = true;
        }
    });
    // With --once, the program ends after the first exchange.
    QObject::connect(&radio, &VirtualRadio::exchangeEnded, &app, [&] {
        if (options.once)
            app.quit();
    });
    // The terminal is closed before the event loop ends.
    QObject::connect(&radio, &VirtualRadio::wentAway, &app, [&] {
        terminal.close();
        app.quit();
    });
    const int status = app.exec();
    // A failed save overrides the loop's status, so the run ends with 1.
    return saveFailed ? kExitFailed : status;
}
