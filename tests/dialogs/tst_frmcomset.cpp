/*
 * Tests the FrmComSet serial port dialog against a port list supplied by a lambda, so each test
 * sets which ports are present. init gives every test a fresh temporary program folder, a fresh
 * state and texts, and a settings file holding comPort 9. stored reads values back from that
 * file's language section to check what OK wrote. The tests cover the first selection, refreshing
 * as ports come and go, the typed device path and demo mode, and the full numbered list used when
 * the system's list is not trusted.
 */
#include "shell/TempProgramFolder.h"

#include "dialogs/FrmComSet.h"
#include "lang/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zw7j;

namespace {

// Each port is named /dev/ttyUSB<n> with one shared description, so a port's name tells its
// number.
QList<PortInfo> Ports(std::initializer_list<int> numbers)
{
    QList<PortInfo> ports;
    for (int number : numbers)
        ports.append({number, QStringLiteral("/dev/ttyUSB%1").arg(number), QStringLiteral("USB serial")});
    return ports;
}

} // namespace

class TestFrmComSet : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    AppState m_state;
    QList<PortInfo> m_present;

    FrmComSet::PortLister lister()
    {
        // The lambda reads m_present when it is called, so changing m_present between refreshes
        // changes what the dialog sees.
        return [this] { return m_present; };
    }

    QString stored(const char* key) const
    {
        return IniFile::Load(m_state.paths.SettingsFile).value(QStringLiteral("language"), QLatin1String(key));
    }

    void pressOk(FrmComSet& dialog) { dialog.findChild<QPushButton*>("CommandOK")->click(); }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_state = AppState{};
        m_present.clear();
        m_state.paths = ProgramPaths::In(m_folder->path());
        m_state.texts = LanguageTexts(m_state.paths.LanguageFile);
        // Seeding comPort with 9 lets a test tell a value that OK wrote from one that was never
        // written.
        IniFile::WriteValue(m_state.paths.SettingsFile, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("9"));
    }

    void selectsTheStoredPortOrTheFirst_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("comPort");
        QTest::addColumn<int>("portId");
        QTest::addColumn<QString>("storedAfterOk");
        // If the stored number is among the ports present, it is kept. Otherwise the first port
        // listed is chosen, so 5, absent from 3 and 7, gives 3. With no ports, PortID and
        // settings.comPort become 0 but the file keeps the seeded 9.
        QTest::newRow("stored port present") << QList<int>{3, 7} << 7 << 7 << "7";
        QTest::newRow("stored port absent") << QList<int>{3, 7} << 5 << 3 << "3";
        QTest::newRow("two-digit port") << QList<int>{12} << 12 << 12 << "12";
        QTest::newRow("no ports: 0 in memory only") << QList<int>{} << 4 << 0 << "9";
    }

    void selectsTheStoredPortOrTheFirst()
    {
        QFETCH(QList<int>, present);
        QFETCH(int, comPort);
        QFETCH(int, portId);
        QFETCH(QString, storedAfterOk);
        for (int number : present)
            m_present += Ports({number});
        m_state.settings.comPort = static_cast<int16_t>(comPort);

        FrmComSet dialog(m_state, nullptr, lister());
        QCOMPARE(dialog.windowTitle(), m_state.texts.LanguageText(1401));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandOK")->text(), m_state.texts.LanguageText(101));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandCancel")->text(), m_state.texts.LanguageText(102));
        auto* combo = dialog.findChild<QComboBox*>("Combo1");
        QCOMPARE(combo->count(), present.size());
        QCOMPARE(dialog.PortID(), portId);
        if (portId > 0)
            QVERIFY(combo->currentText().startsWith(QStringLiteral("/dev/ttyUSB%1").arg(portId)));

        pressOk(dialog);
        QCOMPARE(m_state.settings.comPort, portId);
        QCOMPARE(stored("comPort"), storedAfterOk);
    }

    void refreshFollowsThePortsPresent()
    {
        m_present = Ports({3, 7});
        m_state.settings.comPort = 7;
        FrmComSet dialog(m_state, nullptr, lister());
        // Refreshing is on when the system's port list is in use. The timer's slot is called
        // directly instead of waiting for the timer to fire.
        QVERIFY(dialog.isRefreshing());
        auto* combo = dialog.findChild<QComboBox*>("Combo1");

        // Worked sequence: 7 stays chosen when 2 is added before it, and the first port, 2, is
        // taken when 7 disappears. An empty list gives 0. When 3 and 7 return, the first, 3, is
        // taken rather than the stored 7.
        m_present = Ports({2, 3, 7});
        dialog.ReShowComPortTimer_Timer();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(dialog.PortID(), 7);

        m_present = Ports({2, 3});
        dialog.ReShowComPortTimer_Timer();
        QCOMPARE(dialog.PortID(), 2);

        m_present.clear();
        dialog.ReShowComPortTimer_Timer();
        QCOMPARE(combo->count(), 0);
        QCOMPARE(dialog.PortID(), 0);

        m_present = Ports({3, 7});
        dialog.ReShowComPortTimer_Timer();
        QCOMPARE(dialog.PortID(), 3);

        // The user's own choice is what a refresh keeps.
        combo->setCurrentIndex(1);
        // setCurrentIndex alone is not a user's choice. Emitting activated, as a click in the list
        // does, marks index 1 (port 7) as the port a refresh keeps.
        emit combo->activated(1);
        dialog.ReShowComPortTimer_Timer();
        QCOMPARE(dialog.PortID(), 7);

        dialog.reject();
        // Rejecting the dialog stops the refresh.
        QVERIFY(!dialog.isRefreshing());
    }

    void devicePathAndDemoRadio_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("after");
        // With demo checked, "demo" is stored whatever was typed. With demo unchecked, the typed
        // path is stored as it stands, an empty one included. comPort is written as 1 in every
        // row, since 1 is the only port present.
        QTest::newRow("typed path") << "" << "/dev/pts/4" << false << "/dev/pts/4";
        QTest::newRow("path cleared") << "/dev/pts/4" << "" << false << "";
        QTest::newRow("demo radio") << "/dev/pts/4" << "/dev/pts/4" << true << "demo";
        QTest::newRow("demo given up") << "demo" << "" << false << "";
    }

    void devicePathAndDemoRadio()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, demo);
        QFETCH(QString, after);
        m_present = Ports({1});
        m_state.settings.comDevice = before;
        FrmComSet dialog(m_state, nullptr, lister());
        auto* device = dialog.findChild<QLineEdit*>("TextDevice");
        auto* demoBox = dialog.findChild<QCheckBox*>("CheckDemo");
        QCOMPARE(demoBox->isChecked(), before == QStringLiteral("demo"));
        // A stored "demo" shows as a checked box with an empty path field, not as a path.
        QCOMPARE(device->text(), before == QStringLiteral("demo") ? QString() : before);

        demoBox->setChecked(demo);
        if (!demo)
            device->setText(typed);
        pressOk(dialog);
        QCOMPARE(m_state.settings.comDevice, after);
        QCOMPARE(stored("comDevice"), after);
        QCOMPARE(stored("comPort"), QStringLiteral("1"));
    }

    void untrustedPortListOffersEveryNumber()
    {
        // With OsIsVista set, the empty port list is not what the dialog shows. It offers all 255
        // numbers, keeps the stored 12 and does not refresh.
        m_state.OsIsVista = true;
        m_state.settings.comPort = 12;
        FrmComSet dialog(m_state, nullptr, lister());
        QCOMPARE(dialog.findChild<QComboBox*>("Combo1")->count(), 255);
        QCOMPARE(dialog.PortID(), 12);
        QVERIFY(!dialog.isRefreshing());
    }
};

QTEST_MAIN(TestFrmComSet)
#include "tst_frmcomset.moc"
