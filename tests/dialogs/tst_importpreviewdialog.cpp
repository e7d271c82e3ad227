// The import preview: the user's choices, made with the mouse and keys, change the numbers and
// where each channel would go before anything changes; OK stays closed while they cannot be
// carried out.

#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "dialogs/ImportPreviewDialog.h"
#include "interchange/CsvExchange.h"
#include "lang/LanguageTexts.h"
#include "ui/ScreenReaderNotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace zw7j;

namespace {

template <class T>
T* Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// "150 151 -": the Goes to column.
QString Places(const ImportPreviewDialog& dialog)
{
    auto* table = Child<QTableWidget>(dialog, "importTable");
    QStringList places;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString place = table->item(row, 3)->text();
        places << (place.isEmpty() ? QStringLiteral("-") : place);
    }
    return places.join(QLatin1Char(' '));
}

// One notch of the wheel over `widget`, which has no focus.
void WheelOver(QWidget* widget)
{
    const QPointF at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Each branch of the list of what changes on the way, with its lines: "heading: line | line".
QStringList Branches(const ImportPreviewDialog& dialog)
{
    auto* tree = Child<QTreeWidget>(dialog, "importOnTheWay");
    QStringList branches;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* branch = tree->topLevelItem(i);
        QStringList lines;
        for (int j = 0; j < branch->childCount(); ++j)
            lines << branch->child(j)->text(0);
        branches << branch->text(0) + QStringLiteral(" = ") + lines.join(QStringLiteral(" | "));
    }
    return branches;
}

} // namespace

class TestImportPreviewDialog : public QObject {
    Q_OBJECT

    LanguageTexts m_texts{QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini")};

private slots:
    void choicesChangeTheNumbersBeforeAnything()
    {
        DataCopy target;
        target.AppendRow(ChannelRow(1, 146.52), 146.52);
        target.AppendRow(ChannelRow(199, 440.0), 440.0);
        const std::vector<IncomingChannel> incoming{
            {ChannelRow(1, 146.52), 146.52, std::nullopt, 2},   // the same on the air as channel 1
            {ChannelRow(2, 147.0), 147.0, std::nullopt, 3},
        };
        const DataCopy before = target;
        ImportPreviewDialog dialog(m_texts, QStringLiteral("club.csv"), incoming, target, false, {});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* summary = Child<QLabel>(dialog, "importSummary");
        QPushButton* ok = Child<QPushButton>(dialog, "okButton");

        // By location: channel 1 is replaced, channel 2 is new.
        QCOMPARE(Places(dialog), QStringLiteral("1 2"));
        QCOMPARE(summary->text(), m_texts.LanguageText(5874).arg(2).arg(1).arg(0));
        QVERIFY(Child<QTableWidget>(dialog, "importTable")->item(0, 4)->text().startsWith(QStringLiteral("replaces channel 1 146.52")));

        QTest::mouseClick(Child<QCheckBox>(dialog, "importSkipDuplicates"), Qt::LeftButton);
        QCOMPARE(Places(dialog), QStringLiteral("- 2"));
        QCOMPARE(summary->text(), m_texts.LanguageText(5874).arg(1).arg(0).arg(1));
        // The screen reader reads the box; the new numbers are told.
        QCOMPARE(LastNoticeIn(dialog), summary->text());

        // Into free places from 198: 198 is free, 199 is not, 200 is.
        QTest::mouseClick(Child<QRadioButton>(dialog, "importIntoFree"), Qt::LeftButton);
        QTest::mouseClick(Child<QCheckBox>(dialog, "importSkipDuplicates"), Qt::LeftButton);
        auto* from = Child<QSpinBox>(dialog, "importFirstFree");
        QVERIFY(from->isEnabled());
        from->setFocus();
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(from, QStringLiteral("198"));
        QCOMPARE(Places(dialog), QStringLiteral("198 200"));
        QVERIFY(ok->isEnabled());

        // From 199 one place is missing: said in place of the numbers, and OK is closed.
        QTest::keyClick(from, Qt::Key_Up);
        QCOMPARE(Places(dialog), QStringLiteral("200 -"));
        QVERIFY2(summary->text().contains(QStringLiteral("1 places are missing")), qPrintable(summary->text()));
        QVERIFY(!ok->isEnabled());

        // A CSV file without a Banks column cannot lend banks.
        auto* banks = Child<QComboBox>(dialog, "importBanks");
        QVERIFY(!qobject_cast<QStandardItemModel*>(banks->model())->item(BankChoice::Source)->isEnabled());
        banks->setFocus();
        QTest::keyClick(banks, Qt::Key_End);
        QCOMPARE(dialog.options().banks.kind, BankChoice::One);
        QCOMPARE(dialog.options().banks.bank, 10);
        QCOMPARE(LastNoticeIn(dialog), banks->currentText());

        // The wheel over the drop-down or the spin box without the focus changes nothing.
        ok->setFocus();
        const MergeOptions chosen = dialog.options();
        WheelOver(banks);
        WheelOver(from);
        QCOMPARE(dialog.options().banks.bank, chosen.banks.bank);
        QCOMPARE(dialog.options().firstFreePlace, chosen.firstFreePlace);

        QTest::keyClick(from, Qt::Key_Down);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.options().mode, MergeMode::Free);
        QCOMPARE(dialog.options().firstFreePlace, 198);
        QVERIFY(target.rows == before.rows);
    }

    // The bank choice starts where the window says (a Banks column: the file's own), unless the
    // file cannot give it.
    void banksStartAsTold_data()
    {
        QTest::addColumn<bool>("fileHasBanks");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("chosen");
        QTest::newRow("the file's own") << true << int(BankChoice::Source) << int(BankChoice::Source);
        QTest::newRow("a file without banks") << false << int(BankChoice::Source) << int(BankChoice::Target);
        QTest::newRow("those of the places") << true << int(BankChoice::Target) << int(BankChoice::Target);
    }

    void banksStartAsTold()
    {
        QFETCH(bool, fileHasBanks);
        QFETCH(int, start);
        const std::vector<IncomingChannel> incoming{{ChannelRow(2, 147.0), 147.0, std::nullopt, 3}};
        const DataCopy target;
        ImportPreviewDialog dialog(m_texts, QStringLiteral("club.csv"), incoming, target, fileHasBanks, {});
        dialog.startWithBanks(BankChoice{static_cast<BankChoice::Kind>(start), 0});
        QTEST(int(dialog.options().banks.kind), "chosen");
    }

    // What will be lost or changed stands in the preview before OK, grouped with counts, skipped
    // lines first; a spreadsheet's blank row is no skipped line.
    void showsWhatIsLostOnTheWay()
    {
        const QString csv = QStringLiteral(
            "Location,Name,Frequency\r\n"
            "1,Kanal 16,156.800000\r\n"
            "2,Kanal 72,156.625000\r\n"
            ",,\r\n"
            "3,Z\u00FCrich,145.503000\r\n"
            "999,Far,145.500000\r\n"
            "4,Kanal,145.600000\r\n");
        const DataCopy target;
        const CsvImport read = ChannelsFromCsv(csv, target, BandLimits());
        QVERIFY(!read.error);
        const std::vector<IncomingChannel> incoming = IncomingChannels(read);
        ImportPreviewDialog dialog(m_texts, QStringLiteral("club.csv"), incoming, target, false, CsvNoteGroups(read));
        dialog.show();
        const QStringList branches = Branches(dialog);
        QCOMPARE(branches.size(), 4);
        QCOMPARE(branches[0], QStringLiteral("Lines skipped: 1 = line 6: skipped: Location \"999\" is not 1-200 or L1-U10"));
        QVERIFY2(branches[1].startsWith(QStringLiteral("Values changed: 1 = line 5: frequency 145.503000 moved onto the channel grid")),
            qPrintable(branches[1]));
        QCOMPARE(branches[2], QStringLiteral("Names shortened or spelt in plain letters: 3 = line 2: name \"Kanal 16\" becomes "
                                             "\"Kanal\" | line 3: name \"Kanal 72\" becomes \"Kanal\" | line 5: name \"Z\u00FCrich\" becomes \"Zurich\""));
        QCOMPARE(branches[3], QStringLiteral("Channels whose names became the same: 3 = names of lines 2, 3 and 7 become the same: \"Kanal\""));
    }
};

QTEST_MAIN(TestImportPreviewDialog)
#include "tst_importpreviewdialog.moc"
