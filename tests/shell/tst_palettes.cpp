// The colours the program fixes stay readable on light and dark palettes.
#include "support/ScriptedPrompter.h"
#include "shell/TempProgramFolder.h"

#include "interchange/ChannelColumns.h"
#include "startup/Startup.h"
#include "dialogs/AboutBox.h"
#include "dialogs/PortDialog.h"
#include "dialogs/ProgressWindow.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "shell/MainWindow.h"
#include "ui/ReadableColour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

using namespace zw7j;

Q_DECLARE_METATYPE(QPalette)

namespace {

// Builds a dark palette from a default QPalette, so any role not set here keeps its default.
// Window and Button are grey 53 and Base is 35, all with white text, so a colour picked for a
// light background has to change here. Only the Disabled group's Text is set apart from the
// others.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Black, not white, is used on the blue Highlight (42, 130, 218).
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return dark;
}

using DialogMaker = std::function<std::unique_ptr<QDialog>(AppState&)>;

} // namespace

// Registered like QPalette so each row of the dialog test can carry a factory that builds its
// dialog from the test's AppState.
Q_DECLARE_METATYPE(DialogMaker)

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test uses Fusion, so the light row's standardPalette() always comes from the same
        // style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    }

    // Each row says whether ReadableOn must return the wanted colour unchanged. Pure blue reads on
    // white, but the same blue on grey 53 or dark blue on black must change. Pale yellow on white
    // is a light colour on a light ground, so it must change too; the test checks only the
    // contrast and the hue, not whether the colour got lighter or darker.
    void readableOnKeepsWhatReadsAndLightensOnDark_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << true;
        QTest::newRow("dark blue on light grey") << QColor(0, 0, 155) << QColor(239, 239, 239) << true;
        QTest::newRow("blue on dark grey") << QColor(0, 0, 255) << QColor(53, 53, 53) << false;
        QTest::newRow("dark blue on black") << QColor(0, 0, 155) << QColor(Qt::black) << false;
        QTest::newRow("pale yellow on white") << QColor(255, 255, 160) << QColor(Qt::white) << false;
    }

    void readableOnKeepsWhatReadsAndLightensOnDark()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shown = ReadableOn(wanted, background);
        // Each row is checked both ways: a kept row must come back equal, and a changed row must
        // differ.
        QCOMPARE(shown == wanted, kept);
        // Whether kept or changed, the returned colour has to meet the text contrast against the
        // background.
        QVERIFY(ContrastRatio(shown, background) >= kTextContrast);
        // A changed colour may move at most 2 degrees of hue, so a changed blue still reads as
        // blue. Greys have no hue, so the hue check applies only to colours with saturation.
        if (!kept && wanted.hslSaturation() > 0)
            QVERIFY(std::abs(shown.toHsl().hslHue() - wanted.toHsl().hslHue()) <= 2);    // still blue
    }

    void gridColoursReadOnEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("picture");
        // The light row uses the Fusion standard palette. The picture name is used only when the
        // ZW7J_PICTURES environment variable is set.
        QTest::newRow("light") << QApplication::style()->standardPalette() << "main-window-light.png";
        QTest::newRow("dark") << DarkPalette() << "main-window-dark.png";
    }

    void gridColoursReadOnEveryPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, picture);
        QApplication::setPalette(palette);
        TempProgramFolder folder;
        AppState state;
        RunStartup(state, folder.path());
        ScriptedPrompter prompter;
        MainWindow window(state, prompter);
        window.resize(1100, 560);
        window.show();
        // The window must be shown before the grid is measured or grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QAbstractItemModel& model = *window.grid().model();
        const auto colour = [](const QVariant& value) { return value.value<QColor>(); };
        // The horizontal header of the ColFreRx column and the vertical label of row 0 are both
        // measured against the palette's Button colour.
        const QColor header = colour(model.headerData(ColFreRx, Qt::Horizontal, Qt::ForegroundRole));
        QVERIFY(ContrastRatio(header, palette.color(QPalette::Button)) >= kTextContrast);
        const QColor label = colour(model.headerData(0, Qt::Vertical, Qt::ForegroundRole));
        QVERIFY(ContrastRatio(label, palette.color(QPalette::Button)) >= kTextContrast);
        // Both must stay bluish (blue above red), so they reach readable contrast without losing
        // their tint.
        QVERIFY(header.blue() > header.red() && label.blue() > label.red());

        // A broadcast-band channel greys its tone cells.
        bool sawGreyed = false;
        // The scan stops at the first greyed tone cell. Such a cell is measured against its own
        // background role, not the palette, and a dimmed text only needs the lower
        // kDimmedTextContrast.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex cell = model.index(row, ColDeCtcss);
            if (!model.data(cell, ChannelTableModel::GreyedRole).toBool())
                continue;
            sawGreyed = true;
            QVERIFY(ContrastRatio(colour(model.data(cell, Qt::ForegroundRole)), colour(model.data(cell, Qt::BackgroundRole)))
                >= kDimmedTextContrast);
            break;
        }
        // Without at least one greyed row, the loop above would check nothing and still pass.
        QVERIFY(sawGreyed);

        // ZW7J_PICTURES=folder keeps a picture of the window for the README.
        const QString pictures = qEnvironmentVariable("ZW7J_PICTURES");
        if (!pictures.isEmpty())
            QVERIFY(window.grab().save(QDir(pictures).filePath(picture)));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Every text of every dialog reads on its background in a dark palette: a dialog that fixes
    // a text colour picks it with ReadableOn. New dialogs join the table.
    void dialogTextsReadOnADarkPalette_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("about box") << DialogMaker([](AppState& state) { return std::make_unique<AboutBox>(state); });
        QTest::newRow("port dialog") << DialogMaker([](AppState& state) {
            // The port dialog gets a lister that returns no ports.
            return std::make_unique<PortDialog>(state, nullptr, [] { return QList<PortInfo>{}; });
        });
        QTest::newRow("progress window") << DialogMaker([](AppState&) {
            return std::make_unique<ProgressWindow>(0, [] {}, [] { return true; });
        });
    }

    void dialogTextsReadOnADarkPalette()
    {
        QFETCH(DialogMaker, make);
        QApplication::setPalette(DarkPalette());
        TempProgramFolder folder;
        AppState state;
        RunStartup(state, folder.path());
        // The unique_ptr owns the dialog, which is destroyed when the test function returns.
        const std::unique_ptr<QDialog> dialog = make(state);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        int texts = 0;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            // Only visible labels and buttons are measured. Each is checked with its own palette
            // and roles, so a colour a dialog fixes on one widget is the one tested. A failure
            // names the widget's objectName.
            if (!widget->isVisible() || !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
                continue;
            const QPalette& palette = widget->palette();
            const QColor text = palette.color(widget->foregroundRole());
            const QColor ground = palette.color(widget->backgroundRole());
            QVERIFY2(ContrastRatio(text, ground) >= kTextContrast, qPrintable(widget->objectName()));
            ++texts;
        }
        // A dialog with no measured texts would otherwise pass without a single check.
        QVERIFY(texts > 0);
        const QString pictures = qEnvironmentVariable("ZW7J_PICTURES");
        if (!pictures.isEmpty())
            QVERIFY(dialog->grab().save(QDir(pictures).filePath(QStringLiteral("dark-%1.png").arg(QLatin1String(QTest::currentDataTag())))));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
