// What the program tells of a port, through a fake port layer: the facts of each listed port, and
// each reason a port cannot be opened with the fix for this machine.

#include "core/ProgramFolder.h"
#include "lang/TextIds.h"
#include "link/HostPortSystem.h"
#include "link/PortDiagnosis.h"
#include "link/PortDiscovery.h"
#include "link/PortOpenMessage.h"

#include <QtTest>
#include <map>

using namespace zw7j;
using OpenFailure = Transport::OpenFailure;

namespace {

// The user's and the dialout group's ids as this fake machine has them. FakePortSystem starts with
// groups holding only kUser, so the user is outside dialout until a test adds kDialout.
constexpr unsigned kUser = 1000;
constexpr unsigned kDialout = 20;

// The machine as a test sets it up.
class FakePortSystem final : public PortSystem {
public:
    // Returned as is by ports(), in the order the test lists them.
    QList<SystemPort> listed;
    // Maps a device path to its stable name; a path with no entry yields an empty string.
    std::map<QString, QString> stable;
    // A path with no entry gives nullopt from device(), which the unplugged cases use for a
    // missing device.
    std::map<QString, DeviceFacts> devices;
    // A path with no entry gives nullopt from isTerminal(), meaning its kind cannot be told.
    std::map<QString, bool> terminals;
    QList<unsigned> groups{kUser};
    // Returned for every path by lockFileHolder().
    std::optional<DeviceHolder> locked;
    // Returned for every path by holdersOfThisUser().
    QList<DeviceHolder> ownHolders;
    // Program names that isRunning() reports as running.
    QStringList running;

    QList<SystemPort> ports() const override { return listed; }
    // Looks up with count() then at(), so the const fake never adds entries.
    QString stableName(const QString& path) const override { return stable.count(path) ? stable.at(path) : QString(); }
    std::optional<DeviceFacts> device(const QString& path) const override
    {
        return devices.count(path) ? std::optional(devices.at(path)) : std::nullopt;
    }
    std::optional<bool> isTerminal(const QString& path) const override
    {
        return terminals.count(path) ? std::optional(terminals.at(path)) : std::nullopt;
    }
    unsigned userId() const override { return kUser; }
    QString userName() const override { return QStringLiteral("ham"); }
    QList<unsigned> userGroupIds() const override { return groups; }
    std::optional<DeviceHolder> lockFileHolder(const QString&) const override { return locked; }
    QList<DeviceHolder> holdersOfThisUser(const QString&) const override { return ownHolders; }
    bool isRunning(const QString& program) const override { return running.contains(program); }
};

const QString kDevice = QStringLiteral("/dev/ttyUSB0");
const QString kPseudoTerminal = QStringLiteral("/dev/pts/7");

// A serial adapter owned by root:dialout, mode 0660, and a user outside dialout.
FakePortSystem Machine(const QString& device = kDevice)
{
    FakePortSystem system;
    // Fields in order: a character device, owner uid 0, group kDialout named "dialout", mode 0660,
    // owner name "root".
    system.devices[device] = DeviceFacts{true, 0, kDialout, QStringLiteral("dialout"), 0660, QStringLiteral("root")};
    // Marking the path a terminal lets a test remove the entry, leaving the kind unknown, or set
    // it false for a device that is no terminal.
    system.terminals[device] = true;
    return system;
}

// A port that answers open() as told.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(OpenResult result) : m_result(std::move(result)) {}
    // Counts as open only when the scripted result is ok. The doctor tests pass an empty {}
    // result, which opens.
    OpenResult open() override { m_open = m_result.ok(); return m_result; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void clear() override {}
    bool write(const QByteArray&) override { return true; }
    qint64 bytesAvailable() const override { return 0; }
    QByteArray readAll() override { return {}; }
    QString portName() const override { return kDevice; }

private:
    OpenResult m_result;
    bool m_open = false;
};

// Loads the language file from the program folder afresh at each call.
LanguageTexts Texts()
{
    return LanguageTexts(ProgramPaths::In(ProgramFolder()).LanguageFile);
}

} // namespace

class TestPortDiagnosis : public QObject {
    Q_OBJECT
private slots:
    void portFactsForEachListedPort()
    {
        FakePortSystem system;
        // The second port has no description, manufacturer or serial number, and -1 for both USB
        // ids.
        system.listed = {
            {QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1"), QStringLiteral("USB-Serial Controller"),
                QStringLiteral("Prolific Technology Inc."), QStringLiteral("A1B2"), 0x067b, 0x2303},
            {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), -1, -1},
        };
        system.stable[QStringLiteral("/dev/ttyUSB1")] = QStringLiteral("/dev/serial/by-id/usb-Prolific-if00-port0");
        // The ports come back sorted by name, so ttyS0 comes before ttyUSB1, and are numbered from
        // 1.
        const QList<PortInfo> ports = ListSerialPortsFrom(system);
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports[0].devicePath, QStringLiteral("/dev/ttyS0"));    // sorted by port name, numbered from 1
        // When nothing is known beyond the path, the path is the only fact.
        QCOMPARE(PortFacts(ports[0]), QStringList{QStringLiteral("/dev/ttyS0")});
        QCOMPARE(ports[1].number, 2);
        // StoredPath gives the stable name when the port has one.
        QCOMPARE(ports[1].StoredPath(), QStringLiteral("/dev/serial/by-id/usb-Prolific-if00-port0"));
        // Facts in order: path, stable name, USB ids as four-digit lower-case hex (0x067b gives
        // "067b"), manufacturer, description and serial number.
        QCOMPARE(PortFacts(ports[1]),
            (QStringList{QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/serial/by-id/usb-Prolific-if00-port0"),
                QStringLiteral("USB 067b:2303"), QStringLiteral("Prolific Technology Inc."),
                QStringLiteral("USB-Serial Controller"), QStringLiteral("serial number A1B2")}));
    }

    void reasonAPortCannotOpen_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("portLayerSays");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("words");     // in the message, besides the device

        // Rows store these as ints, so this enum must keep the same order as the copy in
        // reasonAPortCannotOpen.
        enum { Plain, OutsideGroup, Unplugged, UnpluggedBrltty, RegularFile, NotTerminal, Locked, OwnProgram, ModemManager, InGroupNoLock,
            KindUnknown, GroupWithoutRights, OwnedNoRights, RootPseudoTerminal, HeldByVirtualRadio };
        // Most rows report permission denied even for held ports. The diagnosis reads the
        // machine's facts and may name another failure, as the expected column shows.
        const int permission = int(OpenFailure::PermissionDenied);
        QTest::newRow("not in the device's group") << int(OutsideGroup) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"\"dialout\"", "sudo usermod -aG dialout ham", "log in again"};
        // The terminal check cannot open it: its permissions tell, not its kind.
        QTest::newRow("kind cannot be told, not in the group") << int(KindUnknown) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"sudo usermod -aG dialout ham"};
        // Where no group helps, no group is advised: who may use it, and how to change that.
        QTest::newRow("in a group without rights") << int(GroupWithoutRights) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"mode 600", "its owner root may read and write it", "udev rule", "KERNEL==\"ttyUSB[0-9]*\""};
        QTest::newRow("owned, no rights at all") << int(OwnedNoRights) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"owner ham", "mode 000", "only the administrator (root) may read and write it", "udev rule"};
        QTest::newRow("root's pseudo-terminal") << int(RootPseudoTerminal) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"owner root, group root, mode 620", "its owner root may", "start that program", "as your own user"};
        // The only holder is the virtual radio, which must not be named; the message still says
        // another program holds the port.
        QTest::newRow("held: the virtual radio is no holder") << int(HeldByVirtualRadio) << permission << int(OpenFailure::Busy)
            << QStringList{"another program"};
        QTest::newRow("held: a lock file names it") << int(Locked) << permission << int(OpenFailure::Busy)
            << QStringList{"minicom (process 4242)", "Close that program"};
        QTest::newRow("held: one of this user's programs") << int(OwnProgram) << permission << int(OpenFailure::Busy)
            << QStringList{"screen (process 77)"};
        QTest::newRow("held: nobody can tell who") << int(InGroupNoLock) << permission << int(OpenFailure::Busy)
            << QStringList{"another program"};
        QTest::newRow("held while ModemManager runs") << int(ModemManager) << permission << int(OpenFailure::Busy)
            << QStringList{"another program", "ModemManager", "half a minute"};
        QTest::newRow("unplugged") << int(Unplugged) << int(OpenFailure::NotFound) << int(OpenFailure::NotFound)
            << QStringList{"not found", "plugged in"};
        QTest::newRow("gone while brltty runs") << int(UnpluggedBrltty) << int(OpenFailure::NotFound) << int(OpenFailure::NotFound)
            << QStringList{"brltty", "sudo apt remove brltty"};
        // The port layer reports only Other; the device's kind makes the diagnosis NotSerial.
        QTest::newRow("a regular file") << int(RegularFile) << int(OpenFailure::Other) << int(OpenFailure::NotSerial)
            << QStringList{"not a serial device"};
        QTest::newRow("a device that is no terminal") << int(NotTerminal) << int(OpenFailure::Other) << int(OpenFailure::NotSerial)
            << QStringList{"not a serial device"};
        // Plain has no row here; Q_UNUSED keeps the compiler quiet about it.
        Q_UNUSED(Plain);
    }

    void reasonAPortCannotOpen()
    {
        QFETCH(int, setup);
        QFETCH(int, portLayerSays);
        QFETCH(int, expected);
        QFETCH(QStringList, words);
        enum { Plain, OutsideGroup, Unplugged, UnpluggedBrltty, RegularFile, NotTerminal, Locked, OwnProgram, ModemManager, InGroupNoLock,
            KindUnknown, GroupWithoutRights, OwnedNoRights, RootPseudoTerminal, HeldByVirtualRadio };
        // Only RootPseudoTerminal uses the pseudo-terminal path; every other setup edits kDevice.
        const QString device = setup == RootPseudoTerminal ? kPseudoTerminal : kDevice;
        FakePortSystem system = Machine(device);
        // All setups but these two put the user in dialout, so permission is not the cause.
        if (setup != OutsideGroup && setup != KindUnknown)
            system.groups << kDialout;
        // Erasing the entry makes isTerminal() give nullopt.
        if (setup == KindUnknown)
            system.terminals.erase(kDevice);
        if (setup == GroupWithoutRights)
            system.devices[kDevice].mode = 0600;
        // The user owns it, with the user's own group, and mode 0 grants nobody anything.
        if (setup == OwnedNoRights)
            system.devices[kDevice] = DeviceFacts{true, kUser, kUser, QStringLiteral("ham"), 0, QStringLiteral("ham")};
        if (setup == RootPseudoTerminal)
            system.devices[device] = DeviceFacts{true, 0, 0, QStringLiteral("root"), 0620, QStringLiteral("root")};
        if (setup == HeldByVirtualRadio)
            system.ownHolders = {DeviceHolder{88, kVirtualRadio}};
        // Erasing the entry makes device() give nullopt, as for an unplugged adapter.
        if (setup == Unplugged || setup == UnpluggedBrltty)
            system.devices.erase(kDevice);
        if (setup == UnpluggedBrltty)
            system.running << kBrailleDriver;
        if (setup == RegularFile)
            system.devices[kDevice].isCharacterDevice = false;
        if (setup == NotTerminal)
            system.terminals[kDevice] = false;
        if (setup == Locked)
            system.locked = DeviceHolder{4242, QStringLiteral("minicom")};
        if (setup == OwnProgram)
            system.ownHolders = {DeviceHolder{77, QStringLiteral("screen")}};
        if (setup == ModemManager)
            system.running << kModemProber;

        // The port layer's text is always "Permission denied", whatever failure it reports, so the
        // message cannot rely on that text.
        const Transport::OpenResult result = DiagnoseOpenFailure(system, device, {OpenFailure(portLayerSays), QStringLiteral("Permission denied")});
        QCOMPARE(int(result.failure), expected);
        const QString message = PortOpenFailureText(Texts(), result, device);
        QVERIFY2(message.contains(device), qPrintable(message));
        for (const QString& word : words)
            QVERIFY2(message.contains(word, Qt::CaseInsensitive), qPrintable(message + QStringLiteral("\n  lacks: ") + word));
        // Joining a group is advised only where it is one the user may join to some purpose.
        const bool joinAdvised = words.contains(QStringLiteral("sudo usermod -aG dialout ham"));
        // "usermod" must appear exactly when the row expects the join command, and nowhere else.
        QVERIFY2(message.contains(QStringLiteral("usermod")) == joinAdvised, qPrintable(message));
        // The virtual radio's name never appears in any message.
        QVERIFY2(!message.contains(kVirtualRadio), qPrintable(message));
    }

    // A group joined since the login does not count yet: the program's own groups decide, and
    // the owner's and the others' bits count as the system counts them.
    void whoMayUseADevice_data()
    {
        QTest::addColumn<unsigned>("owner");
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<bool>("inGroup");
        QTest::addColumn<bool>("mayUse");
        QTest::newRow("group rw, in group") << 0u << 0660u << true << true;
        QTest::newRow("group rw, not in group") << 0u << 0660u << false << false;
        QTest::newRow("group read only") << 0u << 0640u << true << false;
        QTest::newRow("the user owns it") << kUser << 0600u << false << true;
        QTest::newRow("open to all") << 0u << 0666u << false << true;
    }

    void whoMayUseADevice()
    {
        QFETCH(unsigned, owner);
        QFETCH(unsigned, mode);
        QFETCH(bool, inGroup);
        QFETCH(bool, mayUse);
        // The device's group is dialout, from Machine(); only the user's groups and the row's
        // owner and mode change.
        FakePortSystem system = Machine();
        if (inGroup)
            system.groups << kDialout;
        // Worked cases: 0640 gives the group read only, so a member may not use it; 0600 owned by
        // kUser needs no group; 0666 lets anyone read and write.
        QCOMPARE(MayUseDevice(system, DeviceFacts{true, owner, kDialout, QStringLiteral("dialout"), mode}), mayUse);
    }

    void doctorStopsAtTheFirstProblem()
    {
        FakePortSystem system = Machine();
        // An empty result would open, but the examination stops at the permission problem first.
        ScriptedTransport unused({});
        const QList<PortCheck> refused = ExaminePort(system, Texts(), kDevice, unused);
        QVERIFY(!PortUsable(refused));
        QCOMPARE(refused.last().verdict, PortCheck::Verdict::Problem);
        // The last check is the problem, and it carries the advice to join dialout.
        QVERIFY(refused.last().text.contains(QStringLiteral("sudo usermod -aG dialout ham")));
        // The port was never opened, because the examination stopped before trying.
        QVERIFY(!unused.isOpen());

        system.groups << kDialout;
        // With the group fixed, a running modem prober still leaves the port usable; it only adds
        // a closing note.
        system.running << kModemProber;
        ScriptedTransport opens({});
        const QList<PortCheck> usable = ExaminePort(system, Texts(), kDevice, opens);
        QVERIFY(PortUsable(usable));
        QCOMPARE(usable.last().verdict, PortCheck::Verdict::Note);
        QVERIFY(usable.last().text.contains(kModemProber));
        QVERIFY(!opens.isOpen());   // opened to try, and closed again
    }

    // A pseudo-terminal takes no lock: it opens while another program has it, which shares the
    // radio's answers. The virtual radio that made it is the other end, not such a program.
    void doctorOnAPseudoTerminalOthersHold()
    {
        FakePortSystem system = Machine(kPseudoTerminal);
        system.groups << kDialout;
        // The virtual radio that made the pseudo-terminal does not count as a holder, so the port
        // is usable.
        system.ownHolders = {DeviceHolder{88, kVirtualRadio}};
        ScriptedTransport alone({});
        QVERIFY(PortUsable(ExaminePort(system, Texts(), kPseudoTerminal, alone)));

        // A second program of the user now holds it, and that alone makes the port unusable.
        system.ownHolders << DeviceHolder{91, QStringLiteral("minicom")};
        ScriptedTransport shared({});
        const QList<PortCheck> held = ExaminePort(system, Texts(), kPseudoTerminal, shared);
        QVERIFY(!PortUsable(held));
        QVERIFY2(held.last().text.contains(QStringLiteral("minicom (process 91)")) && !held.last().text.contains(kVirtualRadio),
            qPrintable(held.last().text));
    }

    // The multiplexer makes a new pseudo-terminal at each open and so answers as a terminal, but
    // nothing is at its other end.
    void multiplexerIsNoSerialPort()
    {
        // Skipped on machines without the multiplexer device.
        if (!QFileInfo::exists(QStringLiteral("/dev/ptmx")))
            QSKIP("no /dev/ptmx here");
        // Uses the real HostPortSystem, not the fake: the multiplexer must answer as no terminal.
        QCOMPARE(HostPortSystem().isTerminal(QStringLiteral("/dev/ptmx")), std::optional<bool>(false));
    }
};

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_portdiagnosis.moc"
