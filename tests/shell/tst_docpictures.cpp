// The pictures of the README, made from the program as it is: the main window over a small club
// list (repeater channels whose transmit frequency is derived), the function settings and the
// print preview. Each run checks they can be made; with ZW7J_PICTURES=folder they are kept there
// (`make pictures` renews docs/, also at QT_SCALE_FACTOR=2).

#include "support/WindowTestCase.h"

#include "dialogs/FunctionSettingsDialog.h"
#include "shell/MainWindow.h"
#include "values/FixedText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>
#include <array>

using namespace zw7j;

namespace {

struct SampleChannel {
    int chNum;
    int likeChannel;    // the template's channel it copies its settings from
    double rx;
    double offset;
    const char* name;
};

// A few repeaters (like the template's channel 5, shift minus) and simplex channels (like its
// channel 1) beside the template's own.
constexpr std::array<SampleChannel, 6> kSample{{
    {8, 5, 145.6, 0.6, "RPT1"},
    {9, 5, 145.725, 0.6, "RPT2"},
    {10, 5, 438.65, 7.6, "UHFRPT"},
    {11, 1, 145.5, 0.6, "CALL"},
    {12, 1, 433.5, 5.0, "UCALL"},
    {13, 1, 146.52, 0.6, "SIMPLX"},
}};

} // namespace

class TestDocPictures : public WindowTestCase {
    Q_OBJECT

    // Where the pictures go; empty when they are only checked.
    QString m_pictures = qEnvironmentVariable("ZW7J_PICTURES");

    void fillSample()
    {
        DataCopy& working = m_state.data.working;
        for (const SampleChannel& sample : kSample) {
            working.RemoveRow(sample.chNum);
            ChannelRecord row = working.rows[working.FindRow(sample.likeChannel)];
            row.ChNum = sample.chNum;
            row.FreRx = sample.rx;
            row.Offset = sample.offset;
            row.Name = PadFixedText(QString::fromLatin1(sample.name), kNameWidth);
            working.AppendRow(row, sample.rx);
        }
        m_state.data.CommitToSaved(m_state.identity);
        m_state.file = FileState{QDir(m_settingsHome.path()).filePath(QStringLiteral("club.dat")), false};
    }

    void keep(const QPixmap& picture, const QString& name)
    {
        QVERIFY(!picture.isNull());
        if (m_pictures.isEmpty())
            return;
        const bool scaled = qApp->devicePixelRatio() > 1.0;
        // At a larger scale only the main window is pictured.
        if (scaled && name != QLatin1String("main-window"))
            return;
        const QString file = name + (scaled ? QStringLiteral("-scale%1").arg(qRound(qApp->devicePixelRatio())) : QString());
        QVERIFY(picture.save(QDir(m_pictures).filePath(file + QStringLiteral(".png"))));
    }

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-test-pictures")); }

    void init()
    {
        startAfresh();
        fillSample();
    }

    void mainWindow()
    {
        MainWindow window(m_state, m_prompter);
        window.resize(1152, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.fitLayout();
        keep(window.grab(), QStringLiteral("main-window"));
    }

    void functionSettings()
    {
        FunctionSettingsDialog dialog(m_state.data.working, m_state.texts, m_prompter);
        // Large enough to show every control without scrolling.
        dialog.resize(860, 640);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        keep(dialog.grab(), QStringLiteral("function-settings"));
    }

    void printPreview()
    {
        MainWindow window(m_state, m_prompter);
        window.resize(1152, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPixmap picture;
        QTimer::singleShot(0, &window, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QVERIFY(QTest::qWaitForWindowExposed(preview));
            picture = preview->grab();
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        window.action(QStringLiteral("filePrint"))->trigger();
        keep(picture, QStringLiteral("print-preview"));
    }
};

QTEST_MAIN(TestDocPictures)
#include "tst_docpictures.moc"
