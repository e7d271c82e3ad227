/*
 * Checks the about box's texts and its system information. The title, version and model labels
 * come from the English language file and the build constants, and the OK button's accessible
 * description repeats the version and model. The system information button opens a modal box whose
 * text can be selected but not edited. SystemInfoText is also tested on its own, once with a list
 * of ports and once with none.
 */
#include "dialogs/AboutBox.h"
#include "dialogs/SystemInfo.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zw7j;

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void titleVersionAndModel()
    {
        AppState state;
        state.texts = LanguageTexts(QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini"));
        AboutBox about(state);
        QCOMPARE(about.windowTitle(), state.texts.LanguageText(8900));
        QCOMPARE(about.findChild<QLabel*>("titleLabel")->text(), state.texts.LanguageText(8900));
        QVERIFY(about.findChild<QLabel*>("versionLabel")->text().contains(QStringLiteral(ZW7J_VERSION)));
        QVERIFY(about.findChild<QLabel*>("modelLabel")->text().contains(QStringLiteral("ZW-7J (QN-80K)")));
        // The focused button carries the lines a screen reader would not read otherwise.
        const QString told = QAccessible::queryAccessibleInterface(about.findChild<QPushButton*>("okButton"))->text(QAccessible::Description);
        QVERIFY(told.contains(QStringLiteral(ZW7J_VERSION)) && told.contains(QStringLiteral("QN-80K")));

        // The system information opens in a text the user can select and copy but not change.
        QString shown;
        bool readOnly = false;
        // The test reads shown right after click(), so it relies on click() returning only once
        // the modal box is closed. This zero-delay timer runs inside that box's event loop, reads
        // its text and closes it. If the box has no SystemInfoText child, shown stays empty and
        // the checks below fail.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (auto* text = box ? box->findChild<QPlainTextEdit*>("SystemInfoText") : nullptr) {
                shown = text->toPlainText();
                readOnly = text->isReadOnly();
            }
            if (box)
                box->close();
        });
        about.show();
        about.findChild<QPushButton*>("systemInfoButton")->click();
        QVERIFY(shown.contains(QStringLiteral("Qt version: ")));
        QVERIFY(readOnly);
    }

    void systemInfoListsThePorts()
    {
        // Each port is a number, a path and a description. An empty description leaves the
        // parentheses out, and the last port ends the text, as the endsWith check shows.
        const QString text = SystemInfoText({{3, QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB serial")},
                                             {4, QStringLiteral("/dev/ttyS0"), QString()}});
        QVERIFY(text.contains(QStringLiteral("Operating system: ")));
        QVERIFY(text.contains(QStringLiteral("Kernel: ")));
        QVERIFY(text.contains(QStringLiteral("CPU architecture: ")));
        QVERIFY(text.contains(QStringLiteral("\n  3: /dev/ttyUSB0 (USB serial)")));
        QVERIFY(text.endsWith(QStringLiteral("\n  4: /dev/ttyS0")));
        // An empty port list still prints the heading, followed by a single "none found" line.
        QVERIFY(SystemInfoText({}).endsWith(QStringLiteral("Serial ports:\n  none found")));
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
