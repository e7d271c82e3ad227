// What the program tells of a port, through a fake port layer: the facts of each listed port, and
// each reason a port cannot be opened with the fix for this machine.

#include "core/ProgramFolder.h"
#include "lang/TextIds.h"
#include "link/PortDiagnosis.h"
#include "link/PortDiscovery.h"
#include "link/PortOpenMessage.h"

#include <QtTest>
#include <map>

using namespace zw7j;
using OpenFailure = Transport::OpenFailure;

namespace {

constexpr unsigned kUser = 1000;
constexpr unsigned kDialout = 20;

// The machine as a test sets it up.
class FakePortSystem final : public PortSystem {
public:
    QList<SystemPort> listed;
    std::map<QString, QString> stable;
    std::map<QString, DeviceFacts> devices;
    std::map<QString, bool> terminals;
    QList<unsigned> groups{kUser};
    std::optional<DeviceHolder> locked;
    QList<DeviceHolder> ownHolders;
    QStringList running;

    QList<SystemPort> ports() const override { return listed; }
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

// A serial adapter owned by root:dialout, mode 0660, and a user outside dialout.
FakePortSystem Machine()
{
    FakePortSystem system;
    system.devices[kDevice] = DeviceFacts{true, 0, kDialout, QStringLiteral("dialout"), 0660};
    system.terminals[kDevice] = true;
    return system;
}

// A port that answers open() as told.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(OpenResult result) : m_result(std::move(result)) {}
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
        system.listed = {
            {QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1"), QStringLiteral("USB-Serial Controller"),
                QStringLiteral("Prolific Technology Inc."), QStringLiteral("A1B2"), 0x067b, 0x2303},
            {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), QString(), QString(), QString(), -1, -1},
        };
        system.stable[QStringLiteral("/dev/ttyUSB1")] = QStringLiteral("/dev/serial/by-id/usb-Prolific-if00-port0");
        const QList<PortInfo> ports = ListSerialPortsFrom(system);
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports[0].devicePath, QStringLiteral("/dev/ttyS0"));    // sorted by port name, numbered from 1
        QCOMPARE(PortFacts(ports[0]), QStringList{QStringLiteral("/dev/ttyS0")});
        QCOMPARE(ports[1].number, 2);
        QCOMPARE(ports[1].StoredPath(), QStringLiteral("/dev/serial/by-id/usb-Prolific-if00-port0"));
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

        enum { Plain, OutsideGroup, Unplugged, UnpluggedBrltty, RegularFile, NotTerminal, Locked, OwnProgram, ModemManager, InGroupNoLock };
        const int permission = int(OpenFailure::PermissionDenied);
        QTest::newRow("not in the device's group") << int(OutsideGroup) << permission << int(OpenFailure::PermissionDenied)
            << QStringList{"\"dialout\"", "sudo usermod -aG dialout ham", "log in again"};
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
        QTest::newRow("a regular file") << int(RegularFile) << int(OpenFailure::Other) << int(OpenFailure::NotSerial)
            << QStringList{"not a serial device"};
        QTest::newRow("a device that is no terminal") << int(NotTerminal) << int(OpenFailure::Other) << int(OpenFailure::NotSerial)
            << QStringList{"not a serial device"};
        Q_UNUSED(Plain);
    }

    void reasonAPortCannotOpen()
    {
        QFETCH(int, setup);
        QFETCH(int, portLayerSays);
        QFETCH(int, expected);
        QFETCH(QStringList, words);
        enum { Plain, OutsideGroup, Unplugged, UnpluggedBrltty, RegularFile, NotTerminal, Locked, OwnProgram, ModemManager, InGroupNoLock };
        FakePortSystem system = Machine();
        if (setup != OutsideGroup)
            system.groups << kDialout;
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

        const Transport::OpenResult result = DiagnoseOpenFailure(system, kDevice, {OpenFailure(portLayerSays), QStringLiteral("Permission denied")});
        QCOMPARE(int(result.failure), expected);
        const QString message = PortOpenFailureText(Texts(), result, kDevice);
        QVERIFY2(message.contains(kDevice), qPrintable(message));
        for (const QString& word : words)
            QVERIFY2(message.contains(word, Qt::CaseInsensitive), qPrintable(message + QStringLiteral("\n  lacks: ") + word));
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
        FakePortSystem system = Machine();
        if (inGroup)
            system.groups << kDialout;
        QCOMPARE(MayUseDevice(system, DeviceFacts{true, owner, kDialout, QStringLiteral("dialout"), mode}), mayUse);
    }

    void doctorStopsAtTheFirstProblem()
    {
        FakePortSystem system = Machine();
        ScriptedTransport unused({});
        const QList<PortCheck> refused = ExaminePort(system, Texts(), kDevice, unused);
        QVERIFY(!PortUsable(refused));
        QCOMPARE(refused.last().verdict, PortCheck::Verdict::Problem);
        QVERIFY(refused.last().text.contains(QStringLiteral("sudo usermod -aG dialout ham")));
        QVERIFY(!unused.isOpen());

        system.groups << kDialout;
        system.running << kModemProber;
        ScriptedTransport opens({});
        const QList<PortCheck> usable = ExaminePort(system, Texts(), kDevice, opens);
        QVERIFY(PortUsable(usable));
        QCOMPARE(usable.last().verdict, PortCheck::Verdict::Note);
        QVERIFY(usable.last().text.contains(kModemProber));
        QVERIFY(!opens.isOpen());   // opened to try, and closed again
    }
};

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_portdiagnosis.moc"
