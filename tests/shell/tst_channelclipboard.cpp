#include "support/WindowTestCase.h"
#include "support/TestChannels.h"

#include "core/BankOps.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "interchange/ChannelColumns.h"
#include "shell/EditHistory.h"
#include "shell/MainWindow.h"
#include "values/ChannelName.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <cstring>

using namespace zw7j;

// The channel clipboard in the window, driven by keys: the three forms a copy leaves
// for other programs, pasting them back (one undo step), text from a spreadsheet, a copy between
// two windows, and a paste refused whole.
class TestChannelClipboard : public WindowTestCase {
    Q_OBJECT

    DataCopy& working() { return m_state.data.working; }
    const ChannelRecord& row(const DataCopy& copy, int chNum) { return copy.rows[copy.FindRow(chNum)]; }

    static void showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Selects the rows first … last with the keyboard, from a click-free start on `first`.
    static void selectRows(MainWindow& window, int first, int last)
    {
        ChannelGrid& grid = window.grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(ChannelTableModel::RowOfChannel(first), ColName));
        for (int chNum = first; chNum < last; ++chNum)
            QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    }

    static void goToRow(MainWindow& window, int chNum)
    {
        window.grid().setFocus();
        window.grid().setCurrentIndex(window.grid().model()->index(ChannelTableModel::RowOfChannel(chNum), ColName));
    }

    // Own-form rows on the clipboard, as another window (or any program) may put them there.
    static void putOwnForm(const CopiedRows& rows)
    {
        auto* forms = new QMimeData;
        forms->setData(QLatin1String(kChannelsMimeType), EncodeCopiedRows(rows));
        QGuiApplication::clipboard()->setMimeData(forms);
    }

    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

private slots:
    void initTestCase() { keepSettingsApart(QStringLiteral("zw7j-clipboard-test")); }

    void init()
    {
        startAfresh();
        QGuiApplication::clipboard()->clear();
        // Channels 1, 2 and 4 (3 is empty); 2 has an odd split and reserved words, and is in bank 5.
        working().header.RowCount = 0;
        ClearBanks(working().header.Banks);
        working().AppendRow(ChannelRow(1, 145.5), 145.5);
        ChannelRecord odd = ChannelRow(2, 438.5125);
        odd.Name = QStringLiteral("RPT-A").leftJustified(kNameWidth);
        odd.Reserved[3] = 77;
        working().AppendRow(odd, 430.1 + 0.2);
        working().AppendRow(ChannelRow(4, 146.52), 146.52);
        working().AppendRow(ChannelRow(60, 433.0), 433.0);
        AddToBank(working().header.Banks, 2, 5);
        m_state.data.SavedCopy = working();
    }

    void copyLeavesThreeFormsAndPastingThemBackIsOneStep()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        selectRows(window, 2, 4);
        QTest::keyClick(&window.grid(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* forms = QGuiApplication::clipboard()->mimeData();
        QVERIFY(forms->hasFormat(QLatin1String(kChannelsMimeType)));
        const QStringList csv = QString::fromUtf8(forms->data(QStringLiteral("text/csv"))).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 3);    // the header and channels 2 and 4; the empty row 3 gives no line
        QVERIFY(csv[0].startsWith(QStringLiteral("Location,Name,Frequency")));
        const QStringList tabs = forms->text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        QCOMPARE(tabs.size(), 3);
        QCOMPARE(tabs[1].split(QLatin1Char('\t')).value(1), QStringLiteral("RPT-A"));

        // Pasted at 59: 59 gets channel 2, 60 is cleared by the empty row, 61 gets channel 4.
        const DataCopy before = working();
        goToRow(window, 59);
        QTest::keyClick(&window.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(row(working(), 59).Name, QStringLiteral("RPT-A").leftJustified(kNameWidth));
        QCOMPARE(row(working(), 59).Reserved[3], int16_t(77));
        QVERIFY(SameBits(working().FreTx[working().FindRow(59)], 430.1 + 0.2));
        QVERIFY(BankHolds(working().header.Banks, 59, 5));
        QVERIFY(!working().RowExists(60));
        QCOMPARE(row(working(), 61).FreRx, 146.52);
        QCOMPARE(window.grid().selectedChannels(), (std::vector<int>{59, 60, 61}));
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(SameCopy(working(), before));
    }

    void aCopyBetweenTwoWindowsLosesNothing()
    {
        AppState other = m_state;
        other.data.working.header.RowCount = 0;
        other.data.working.AppendRow(ChannelRow(1, 440.0), 440.0);
        ClearBanks(other.data.working.header.Banks);
        ScriptedPrompter otherPrompter;
        MainWindow source(m_state, m_prompter);
        MainWindow target(other, otherPrompter);
        showActive(source);
        selectRows(source, 1, 2);
        QTest::keyClick(&source.grid(), Qt::Key_C, Qt::ControlModifier);
        showActive(target);
        goToRow(target, 1);
        QTest::keyClick(&target.grid(), Qt::Key_V, Qt::ControlModifier);
        for (int chNum : {1, 2}) {
            QCOMPARE(row(other.data.working, chNum), row(working(), chNum));
            QVERIFY(SameBits(other.data.working.FreTx[other.data.working.FindRow(chNum)],
                working().FreTx[working().FindRow(chNum)]));
        }
        QVERIFY(BankHolds(other.data.working.header.Banks, 2, 5));
    }

    void spreadsheetTextPastesThroughTheImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("commas with the header")
            << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
               "7,ALPHA,146.520000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n"
               "8,BETA,147.000000,+,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n";
        QTest::newRow("tabs without the header, decimal commas, short DCS codes")
            << "7\tALPHA\t146,52\t\t0,6\t\t88,5\t88,5\t23\tNN\t23\tTone->Tone\tFM\t5\t\tHigh\t\t\t\t\t\n"
               "8\tBETA\t147\t+\t0,6\t\t88,5\t88,5\t23\tNN\t23\tTone->Tone\tFM\t5\t\tHigh\t\t\t\t\t\n";
    }

    void spreadsheetTextPastesThroughTheImport()
    {
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(text);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 10);
        QTest::keyClick(&window.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ShowName(row(working(), 10).Name), QStringLiteral("ALPHA"));
        QCOMPARE(row(working(), 10).FreRx, 146.52);
        QCOMPARE(ShowName(row(working(), 11).Name), QStringLiteral("BETA"));
        QCOMPARE(row(working(), 11).FreRx, 147.0);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void aPasteThatCannotBeDoneChangesNothing_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("clipboardText");    // empty: the copy of rows 1-4
        QTest::newRow("past channel 200") << 198 << QString();
        QTest::newRow("several rows into PMS") << 201 << QString();
        QTest::newRow("not a channel list") << 10 << QStringLiteral("Dear radio club,\nthe meeting is on Friday.");
        // The import changed values on the way, but nothing went in: no report follows the refusal.
        QTest::newRow("text past channel 200, with values changed")
            << 199 << QStringLiteral("Location,Frequency\n1,145.503\n2,145.503\n3,145.503\n");
        QTest::newRow("own form with a value the radio cannot take, alone") << 10 << QStringLiteral("own:-145.5");
    }

    void aPasteThatCannotBeDoneChangesNothing()
    {
        QFETCH(int, at);
        QFETCH(QString, clipboardText);
        MainWindow window(m_state, m_prompter);
        showActive(window);
        if (clipboardText.isEmpty()) {
            selectRows(window, 1, 4);
            QTest::keyClick(&window.grid(), Qt::Key_C, Qt::ControlModifier);
        } else if (clipboardText.startsWith(QStringLiteral("own:"))) {
            putOwnForm({{7, true, ChannelRow(7, clipboardText.mid(4).toDouble()), 0.0, std::nullopt}});
        } else {
            QGuiApplication::clipboard()->setText(clipboardText);
        }
        if (at > kLastMemoryChannel)
            window.action(QStringLiteral("viewPms"))->trigger();
        goToRow(window, at);
        const DataCopy before = working();
        QTest::keyClick(&window.grid(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(SameCopy(working(), before));
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.reports.isEmpty());
        QVERIFY(!window.history().canUndo());
    }

    // The program's own form may come from anywhere: its rows keep the rules of typed and
    // imported values, and what the rules skipped or changed is reported as a text paste's is.
    void ownFormRowsKeepTheRules()
    {
        CopiedRow belowZero{5, true, ChannelRow(5, -145.5), -145.5, std::nullopt};
        CopiedRow good{6, true, ChannelRow(6, 146.52), 146.52, std::nullopt};
        CopiedRow huge{7, true, ChannelRow(7, 1e308), 1e308, std::nullopt};
        CopiedRow negativeOffset{8, true, ChannelRow(8, 145.5), 145.5, std::nullopt};
        negativeOffset.record.Offset = -1e300;
        CopiedRow offGrid{9, true, ChannelRow(9, 145.503), 145.503, std::nullopt};
        putOwnForm({belowZero, good, huge, negativeOffset, offGrid});
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 20);

        QTest::keyClick(&window.grid(), Qt::Key_V, Qt::ControlModifier);

        // The rows keep their places: 21 gets channel 6, 24 channel 9; 20, 22 and 23 stay empty.
        QCOMPARE(row(working(), 21).FreRx, 146.52);
        QCOMPARE(row(working(), 24).FreRx, 145.5);
        QCOMPARE(working().FreTx[working().FindRow(24)], 145.5);
        for (int chNum : {20, 22, 23})
            QVERIFY(!working().RowExists(chNum));
        QVERIFY(m_prompter.asked.isEmpty());
        QCOMPARE(m_prompter.reports.size(), 1);
        QCOMPARE(m_prompter.reports[0].summary,
            QStringLiteral("Channels imported: 2. Lines skipped: 3. Values changed on the way: 1."));
        QCOMPARE(m_prompter.reports[0].lines.size(), 4);
        QVERIFY(m_prompter.reports[0].lines[0].startsWith(QStringLiteral("channel 5: skipped: frequency -145.5 MHz")));
    }

    void aRowSelectedAloneIsTheOneDeleted()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        goToRow(window, 1);
        // Ctrl+click adds row 4, then takes row 1 away again: row 4 is selected, the current cell
        // is on row 1.
        QHeaderView* labels = window.grid().verticalHeader();
        for (int chNum : {4, 1}) {
            const int row = ChannelTableModel::RowOfChannel(chNum);
            const int y = labels->sectionViewportPosition(row) + labels->sectionSize(row) / 2;
            QTest::mouseClick(labels->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(4, y));
        }
        QCOMPARE(window.grid().selectedChannels(), std::vector<int>{4});
        QTest::keyClick(&window.grid(), Qt::Key_Delete);
        QVERIFY(!working().RowExists(4));
        QVERIFY(working().RowExists(1));
    }

    void oneRowKeepsTheRulesOfASingleChannel()
    {
        // Channels 1, 5 (broadcast), 7 (split), 12 (in banks 2 and 10), 200 and VFO-A-V.
        working().header.RowCount = 0;
        ClearBanks(working().header.Banks);
        working().AppendRow(ChannelRow(1, 145.0), 145.0);
        working().AppendRow(ChannelRow(5, 95.0), 95.0);
        working().AppendRow(ChannelRow(7, 145.0), 146.0);
        working().AppendRow(ChannelRow(12, 145.5), 145.5);
        working().AppendRow(ChannelRow(200, 430.0), 430.0);
        working().AppendRow(ChannelRow(221, 145.0), 145.0);
        AddToBank(working().header.Banks, 12, 2);
        AddToBank(working().header.Banks, 12, 10);
        m_state.data.SavedCopy = working();
        MainWindow window(m_state, m_prompter);
        showActive(window);
        const auto press = [&](int chNum, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            goToRow(window, chNum);
            QTest::keyClick(&window.grid(), key, modifiers);
        };
        const auto showView = [&](Qt::Key digit) { QTest::keyClick(&window.grid(), digit, Qt::ControlModifier); };
        const int rows = working().RowCount();

        // Paste before any copy does nothing.
        press(15, Qt::Key_V);
        QCOMPARE(working().RowCount(), rows);

        // The copy lands with its record and transmit frequency; the target keeps its own banks.
        press(12, Qt::Key_C);
        press(15, Qt::Key_V);
        QCOMPARE(working().RowCount(), rows + 1);
        QCOMPARE(row(working(), 15).FreRx, 145.5);
        QCOMPARE(BankListText(working().header.Banks, 15), QString());

        // Rows above 220 take no part.
        showView(Qt::Key_3);
        press(221, Qt::Key_X);
        press(221, Qt::Key_Delete, Qt::NoModifier);
        QVERIFY(working().RowExists(221));
        showView(Qt::Key_1);

        // Cut empties the row; an empty row's copy deletes where it is pasted; Delete deletes.
        press(15, Qt::Key_X);
        QVERIFY(!working().RowExists(15));
        press(16, Qt::Key_C);
        press(200, Qt::Key_V);
        QVERIFY(!working().RowExists(200));
        press(7, Qt::Key_Delete, Qt::NoModifier);
        QVERIFY(!working().RowExists(7));

        // Row 220 (U10), the last a bank can hold, takes part as every PMS row does.
        press(12, Qt::Key_C);
        showView(Qt::Key_2);
        press(220, Qt::Key_V);
        QCOMPARE(row(working(), 220).FreRx, 145.5);
        press(220, Qt::Key_X);
        QVERIFY(!working().RowExists(220));
        QCOMPARE(m_prompter.asked.size(), 0);

        // A row the view hides is out of reach: channel 12 stays current behind the VFO-A view,
        // with channel 1's copy on the clipboard, and no key copies, cuts, pastes or deletes it.
        showView(Qt::Key_1);
        press(1, Qt::Key_C);
        const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data(QLatin1String(kChannelsMimeType));
        showView(Qt::Key_3);
        window.grid().setCurrentIndex(window.grid().model()->index(ChannelTableModel::RowOfChannel(12), ColFreRx));
        const DataCopy beforeHidden = working();
        for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V})
            QTest::keyClick(&window.grid(), key, Qt::ControlModifier);
        QTest::keyClick(&window.grid(), Qt::Key_Delete);
        QVERIFY(SameCopy(working(), beforeHidden));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QLatin1String(kChannelsMimeType)), copied);

        // Delete keeps the retain rules: the last memory channel stays, with its message.
        showView(Qt::Key_1);
        for (int chNum : {1, 5, 12})
            press(chNum, Qt::Key_Delete, Qt::NoModifier);
        QVERIFY(working().RowExists(12));
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("Must retain the one channels!")});
    }

    void cutTakesTheRowsAway()
    {
        MainWindow window(m_state, m_prompter);
        showActive(window);
        selectRows(window, 1, 2);
        const DataCopy before = working();
        QTest::keyClick(&window.grid(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!working().RowExists(1));
        QVERIFY(!working().RowExists(2));
        QVERIFY(!BankHolds(working().header.Banks, 2, 5));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QLatin1String(kChannelsMimeType)));
        window.action(QStringLiteral("editUndo"))->trigger();
        QVERIFY(SameCopy(working(), before));
    }
};

QTEST_MAIN(TestChannelClipboard)
#include "tst_channelclipboard.moc"
