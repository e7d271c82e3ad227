/*
 * Tests PortDialog with the same harness as the FrmComSet tests. A lambda supplies the ports
 * present, init gives each test a fresh folder and a settings file seeded with comPort 9, and
 * stored reads back what OK wrote. Beyond choosing and refreshing the port, it checks that a
 * device is remembered by its stable by-id path when the numbers change. It also checks that a
 * typed path or demo mode disables the controls it overrides, and how StableDevicePath finds a
 * device through a folder of links.
 */
#include "shell/TempProgramFolder.h"

#include "dialogs/PortDialog.h"
#include "lang/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;

namespace {

// Ports here carry five fields. The last two, shown after the description and kept as the
// remembered device, are left empty.
QList<PortInfo> Ports(std::initializer_list<int> numbers)
{
    QList<PortInfo> ports;
    for (int number : numbers)
        ports.append({number, QStringLiteral("/dev/ttyUSB%1").arg(number), QStringLiteral("USB serial"), QString(), QString()});
    return ports;
}

} // namespace

class TestPortDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    AppState m_state;
    QList<PortInfo> m_present;

    PortDialog::PortLister lister()
    {
        // The lambda reads m_present when it is called, so each refresh sees the list as the test
        // last set it.
        return [this] { return m_present; };
    }

    QString stored(const char* key) const
    {
        return IniFile::Load(m_state.paths.SettingsFile).value(QStringLiteral("language"), QLatin1String(key));
    }

    void pressOk(PortDialog& dialog) { dialog.findChild<QPushButton*>("okButton")->click(); }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_state = AppState{};
        m_present.clear();
        m_state.paths = ProgramPaths::In(m_folder->path());
        m_state.texts = LanguageTexts(m_state.paths.LanguageFile);
        // Seeding comPort with 9 shows whether OK wrote the file.
        IniFile::WriteValue(m_state.paths.SettingsFile, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("9"));
    }

    void selectsTheStoredPortOrTheFirst_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("comPort");
        QTest::addColumn<int>("portId");
        QTest::addColumn<QString>("storedAfterOk");
        QTest::newRow("stored port present") << QList<int>{3, 7} << 7 << 7 << "7";
        QTest::newRow("stored port absent") << QList<int>{3, 7} << 5 << 3 << "3";
        QTest::newRow("two-digit port") << QList<int>{12} << 12 << 12 << "12";
        // With no ports, selectedPortNumber and settings.comPort are 0, but OK leaves the seeded 9
        // in the file.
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

        PortDialog dialog(m_state, nullptr, lister());
        QCOMPARE(dialog.windowTitle(), m_state.texts.LanguageText(1401));
        QCOMPARE(dialog.findChild<QPushButton*>("okButton")->text(), m_state.texts.LanguageText(101));
        QCOMPARE(dialog.findChild<QPushButton*>("cancelButton")->text(), m_state.texts.LanguageText(102));
        auto* combo = dialog.findChild<QComboBox*>("portChoice");
        QCOMPARE(combo->count(), present.size());
        QCOMPARE(dialog.selectedPortNumber(), portId);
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
        PortDialog dialog(m_state, nullptr, lister());
        QVERIFY(dialog.isRefreshing());
        auto* combo = dialog.findChild<QComboBox*>("portChoice");

        m_present = Ports({2, 3, 7});
        // refreshPortList is called directly, standing in for the periodic refresh.
        dialog.refreshPortList();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(dialog.selectedPortNumber(), 7);

        m_present = Ports({2, 3});
        dialog.refreshPortList();
        QCOMPARE(dialog.selectedPortNumber(), 2);

        m_present.clear();
        dialog.refreshPortList();
        QCOMPARE(combo->count(), 0);
        QCOMPARE(dialog.selectedPortNumber(), 0);

        // The port chosen at the start is chosen again when it comes back.
        m_present = Ports({3, 7});
        // Unlike FrmComSet, which took the first port at this point, the dialog returns to port 7,
        // the one chosen when it opened.
        dialog.refreshPortList();
        QCOMPARE(dialog.selectedPortNumber(), 7);
        // The user picks 3 and then 7. Each activated signal records a choice of the user's, and
        // the later one is what the next refresh keeps.
        combo->setCurrentIndex(0);
        emit combo->activated(0);

        // The user's own choice is what a refresh keeps.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        dialog.refreshPortList();
        QCOMPARE(dialog.selectedPortNumber(), 7);

        dialog.reject();
        QVERIFY(!dialog.isRefreshing());
    }

    void devicePathAndDemoRadio_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("after");
        QTest::newRow("typed path") << "" << "/dev/pts/4" << false << "/dev/pts/4";
        // Without a typed path the device chosen in the list is kept.
        QTest::newRow("path cleared") << "/dev/pts/4" << "" << false << "/dev/ttyUSB1";
        QTest::newRow("demo radio") << "/dev/pts/4" << "/dev/pts/4" << true << "demo";
        // Giving up demo mode with no typed path falls back to the listed device, /dev/ttyUSB1. In
        // the demo row the typed text is never set.
        QTest::newRow("demo given up") << "demo" << "" << false << "/dev/ttyUSB1";
    }

    void devicePathAndDemoRadio()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, demo);
        QFETCH(QString, after);
        // The only port present is number 1, so comPort is written as 1 in every row.
        m_present = Ports({1});
        m_state.settings.comDevice = before;
        PortDialog dialog(m_state, nullptr, lister());
        auto* device = dialog.findChild<QLineEdit*>("deviceEdit");
        auto* demoBox = dialog.findChild<QCheckBox*>("demoCheck");
        QCOMPARE(demoBox->isChecked(), before == QStringLiteral("demo"));
        QCOMPARE(device->text(), before == QStringLiteral("demo") ? QString() : before);

        demoBox->setChecked(demo);
        if (!demo)
            device->setText(typed);
        pressOk(dialog);
        QCOMPARE(m_state.settings.comDevice, after);
        QCOMPARE(stored("comDevice"), after);
        QCOMPARE(stored("comPort"), QStringLiteral("1"));
    }

    void chosenDeviceStaysChosen()
    {
        const QString usbId = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A5XK3RJT-if00-port0");
        const PortInfo cable{1, QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), usbId};
        m_present = {cable};
        m_state.settings.comPort = 1;
        PortDialog dialog(m_state, nullptr, lister());
        auto* combo = dialog.findChild<QComboBox*>("portChoice");
        // No port was used yet (the number is the shipped default), so none is marked; the
        // stable name is in the tooltip.
        QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB0  (FT232R USB UART, FTDI)"));
        // The by-id path is not in the entry's text but in its tooltip.
        QVERIFY(combo->itemData(0, Qt::ToolTipRole).toString().contains(usbId));

        // A device that sorts first is plugged in: the numbers move, the choice does not.
        PortInfo moved = cable;
        moved.number = 2;
        // ttyACM0 takes number 1 and the cable becomes 2. The selection follows the cable, not the
        // number, so it moves to 2.
        m_present = {{1, QStringLiteral("/dev/ttyACM0"), QStringLiteral("Modem"), QString(), QString()}, moved};
        dialog.refreshPortList();
        QCOMPARE(dialog.selectedPortNumber(), 2);
        QVERIFY(combo->currentText().startsWith(QStringLiteral("/dev/ttyUSB0")));
        pressOk(dialog);
        // OK stores the cable's by-id path as comDevice, not /dev/ttyUSB0, along with its current
        // number, 2.
        QCOMPARE(m_state.settings.comDevice, usbId);
        QCOMPARE(stored("comDevice"), usbId);
        QCOMPARE(stored("comPort"), QStringLiteral("2"));

        // Next time the device is found by its name, whatever number it has now.
        m_state.settings.comPort = 1;
        PortDialog again(m_state, nullptr, lister());
        // Although comPort is reset to 1, the stored by-id path selects number 2, whose entry is
        // marked "used last". The path field stays empty, so a device remembered from the list is
        // not shown as a typed path.
        QCOMPARE(again.selectedPortNumber(), 2);
        QCOMPARE(again.findChild<QComboBox*>("portChoice")->currentText(), QStringLiteral("/dev/ttyUSB0  (FT232R USB UART, FTDI, used last)"));
        QVERIFY(again.findChild<QLineEdit*>("deviceEdit")->text().isEmpty());
    }

    void overriddenControlsAreDisabled()
    {
        m_present = Ports({1});
        PortDialog dialog(m_state, nullptr, lister());
        auto* combo = dialog.findChild<QComboBox*>("portChoice");
        auto* device = dialog.findChild<QLineEdit*>("deviceEdit");
        auto* demo = dialog.findChild<QCheckBox*>("demoCheck");
        // enabled lists the combo box, then the path field. The demo box itself is not part of the
        // check.
        const auto enabled = [&] { return QList<bool>{combo->isEnabled(), device->isEnabled()}; };

        QCOMPARE(enabled(), (QList<bool>{true, true}));
        device->setText(QStringLiteral("/dev/pts/4"));      // a typed path beats the list
        QCOMPARE(enabled(), (QList<bool>{false, true}));
        demo->setChecked(true);                             // the demo radio beats both
        QCOMPARE(enabled(), (QList<bool>{false, false}));
        demo->setChecked(false);
        device->clear();
        QCOMPARE(enabled(), (QList<bool>{true, true}));
    }

    void stableNameOfADevice()
    {
        // A temporary folder stands for the device folder. It holds two empty files as devices and
        // a by-id folder with a relative link to ttyUSB0.
        QTemporaryDir dev;
        QDir folder(dev.path());
        QVERIFY(folder.mkdir(QStringLiteral("by-id")));
        for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
            QFile device(folder.filePath(QLatin1String(name)));
            QVERIFY(device.open(QIODevice::WriteOnly));
        }
        const QString byId = folder.filePath(QStringLiteral("by-id"));
        // QFile::link makes a symbolic link on Unix. Its relative target, ../ttyUSB0, is resolved
        // from the by-id folder.
        QVERIFY(QFile::link(QStringLiteral("../ttyUSB0"), byId + QStringLiteral("/usb-FTDI_FT232R-if00-port0")));

        // StableDevicePath returns the by-id link that leads to the device. It returns an empty
        // string for a device with no link, and also when the by-id folder does not exist.
        QCOMPARE(StableDevicePath(folder.filePath(QStringLiteral("ttyUSB0")), byId), byId + QStringLiteral("/usb-FTDI_FT232R-if00-port0"));
        QCOMPARE(StableDevicePath(folder.filePath(QStringLiteral("ttyUSB1")), byId), QString());
        QCOMPARE(StableDevicePath(folder.filePath(QStringLiteral("ttyUSB0")), dev.path() + QStringLiteral("/none")), QString());
    }

    void untrustedPortListOffersEveryNumber()
    {
        // With OsIsVista set, all 255 numbers are offered even though no port is present, the
        // stored 12 is kept, and no refresh runs.
        m_state.OsIsVista = true;
        m_state.settings.comPort = 12;
        PortDialog dialog(m_state, nullptr, lister());
        QCOMPARE(dialog.findChild<QComboBox*>("portChoice")->count(), 255);
        QCOMPARE(dialog.selectedPortNumber(), 12);
        QVERIFY(!dialog.isRefreshing());
    }
};

QTEST_MAIN(TestPortDialog)
#include "tst_portdialog.moc"
