#include "support/WindowTestCase.h"

#include "shell/MainWindow.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace zw7j;

namespace {

// What a desktop draws around a window's inner size, in device-independent pixels at 1.5.
constexpr int kTitleBar = 30;
constexpr int kBorder = 4;

} // namespace

// The desktop scaled by 1.5, as QT_SCALE_FACTOR=1.5 sets it: a place kept at scale 1 on this
// screen is restored with the window's frame and status bar on the screen.
class TestScaledPlacement : public WindowTestCase {
    Q_OBJECT

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-scaled-test")); }

    void init() { startAfresh(); }

    void aPlaceKeptAtScaleOneFitsWithItsFrame_data()
    {
        QTest::addColumn<QRect>("keptAtScaleOne");
        // The screen, 800 x 600 device pixels, is 533 x 400 at 1.5.
        QTest::newRow("as large as the screen was") << QRect(0, 0, 800, 600);
        QTest::newRow("the first start's place") << QRect(40, 30, 720, 540);
        QTest::newRow("at the bottom") << QRect(100, 300, 600, 300);
    }

    void aPlaceKeptAtScaleOneFitsWithItsFrame()
    {
        QFETCH(QRect, keptAtScaleOne);
        QSettings settings;
        SavePlacement(settings, keptAtScaleOne);
        MainWindow window(m_state, m_prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatio(), 1.5);

        const QRect available = window.screen()->availableGeometry();
        const QRect framed = QRect(window.pos(), window.size()).adjusted(0, 0, 2 * kBorder, kTitleBar + kBorder);
        QVERIFY2(available.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(framed.x())
            .arg(framed.y()).arg(framed.width()).arg(framed.height()).arg(available.width()).arg(available.height())));
        QVERIFY(window.statusBar()->isVisible());
        QVERIFY(window.rect().contains(window.statusBar()->geometry()));
    }
};

int main(int argc, char* argv[])
{
    // The scale is read when the application starts.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestScaledPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledplacement.moc"
