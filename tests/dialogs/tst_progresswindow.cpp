/*
 * Drives ProgressWindow through Qt Test. Each case builds one from a mode (1 or 2), a start
 * callback and a cancel callback that answers whether an exchange is running. It then shows the
 * window and watches counters that the callbacks bump. The start callback is expected once, after
 * the window is exposed, and not again on a later show. While the cancel callback answers true,
 * the close box and the Cancel button only call it; closeProgress is what hides the window.
 * SetProgressValue feeds both the bar and the percentage label.
 */
#include "dialogs/ProgressWindow.h"
#include "ui/DesktopControlHabits.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zw7j;

class TestProgressWindow : public QObject {
    Q_OBJECT

private slots:
    void captionsAndPercentage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        // Each row pairs a mode with the window title that mode must produce.
        QTest::newRow("read") << 1 << "Read data from radio";
        QTest::newRow("write") << 2 << "Write data to radio";
    }

    void captionsAndPercentage()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        int starts = 0;
        // The cancel callback answers true, so nothing in this case ends the exchange by itself.
        ProgressWindow progress(mode, [&] { ++starts; }, [] { return true; });
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        // QTRY_COMPARE spins the event loop until the count reaches 1 or a timeout passes, so a
        // start run after show() returns still passes.
        QTRY_COMPARE(starts, 1);

        QCOMPARE(progress.windowTitle(), caption);
        const auto* label = progress.findChild<QLabel*>("captionLabel");
        const auto* percent = progress.findChild<QLabel*>("percentLabel");
        QCOMPARE(label->text(), QStringLiteral("Completion percentage:"));
        QCOMPARE(percent->text(), QStringLiteral("0%"));
        // The percentage follows the caption on the same line, right after it.
        QCOMPARE(percent->y(), label->y());
        // The percentage must begin at or past the label's right edge (x + width).
        QVERIFY(percent->x() > label->x() + label->width() - 1);
        // The percentage must also begin less than 10 pixels past that edge. For example, a label
        // at x 10 with width 150 puts the percentage between 160 and 169.
        QVERIFY(percent->x() - (label->x() + label->width()) < 10);

        progress.SetProgressValue(57);
        QCOMPARE(progress.findChild<QProgressBar*>("progressBar")->value(), 57);
        QCOMPARE(percent->text(), QStringLiteral("57%"));
        // A second show after a hide, with 10 ms of events, must not run the start callback again.
        progress.hide();
        progress.show();
        QTest::qWait(10);
        QCOMPARE(starts, 1);
    }

    void closeBoxCancelsTheExchangeAndEscDoesNot()
    {
        int cancels = 0;
        ProgressWindow progress(1, [] {}, [&] { ++cancels; return true; });
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));

        // Escape sent to the window must neither reach the cancel callback nor close it.
        QTest::keyClick(&progress, Qt::Key_Escape);
        QCOMPARE(cancels, 0);
        QVERIFY(progress.isVisible());
        // close() returns false because the close is refused. The cancel callback runs once, and
        // its true answer keeps the window up.
        QVERIFY(!progress.close());
        QCOMPARE(cancels, 1);
        QVERIFY(progress.isVisible());

        // The exchange ends and closes the window.
        progress.closeProgress();
        QVERIFY(!progress.isVisible());
    }

    // The Cancel button stops the exchange as the close box does: a click, or Space or Enter while
    // it has the keyboard (as the main window's desktop habits have it); Escape never does.
    void cancelButtonDoesWhatTheCloseBoxDoes()
    {
        // Applies the application-wide key habits before the window is built, as initTestCase does
        // in the settings tests.
        KeepDesktopControlHabits();
        int cancels = 0;
        ProgressWindow progress(2, [] {}, [&] { ++cancels; return true; });
        progress.show();
        QVERIFY(QTest::qWaitForWindowActive(&progress));
        auto* cancel = progress.findChild<QPushButton*>("cancelButton");
        QVERIFY(cancel && cancel->isVisible());
        // The Cancel button must hold the focus on opening, so the keys sent to it below reach it
        // as a user's would.
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Escape);
        QCOMPARE(cancels, 0);
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(cancels, 1);
        // Keypad Enter arrives as Key_Enter with KeypadModifier, a different key from Return; both
        // must count.
        QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(cancels, 2);
        QTest::keyClick(cancel, Qt::Key_Space);
        QCOMPARE(cancels, 3);

        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(cancels, 4);
        QVERIFY(progress.isVisible());    // the exchange closes it once it has ended
        progress.closeProgress();
        QVERIFY(!progress.isVisible());
        // Once the window is hidden, a click on its button no longer reaches the cancel callback.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(cancels, 4);
    }

    void closesByItselfWhenNoExchangeRuns()
    {
        // The cancel callback answers false, meaning no exchange runs.
        ProgressWindow progress(2, [] {}, [] { return false; });
        progress.show();
        // Either close() reports success or the window is already hidden; the next check requires
        // it to be hidden in both cases.
        QVERIFY(!progress.close() || !progress.isVisible());
        QVERIFY(!progress.isVisible());
    }

    void anExchangeThatEndsAtOnceStillReturns()
    {
        ProgressWindow* window = nullptr;
        // The start callback ends the exchange at once through a pointer that is only filled on
        // the next line, since the lambda exists before the window does.
        ProgressWindow progress(1, [&] { window->closeProgress(); }, [] { return true; });
        window = &progress;
        QTimer guard;
        guard.setSingleShot(true);
        // If exec() never returns on its own, the dialog is rejected after 5 s, so the compare
        // fails instead of the run hanging.
        connect(&guard, &QTimer::timeout, &progress, [&] { progress.done(QDialog::Rejected); });
        guard.start(5000);
        // A closeProgress made from inside the start callback must still end exec() with Accepted.
        QCOMPARE(progress.exec(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot, feeding each _data slot's rows
// to its test.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
