/*
 * Exercises ChannelTableModel and ChannelGrid over one AppState, which init rebuilds with the
 * English texts before each test. The grid's view chooses which channel rows and which columns are
 * hidden. The model derives greyed cells, cell texts, fonts and descriptions from the working data
 * set when asked, so direct changes to m_state show up without rebuilding the model. The last
 * tests check what refreshes signal and keep, how row height follows the font, and how the filler
 * column takes the remaining width.
 */
#include "core/AppState.h"
#include "core/BankOps.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "ui/Twips.h"
#include "support/TestChannels.h"

#include <QFont>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace zw7j;

namespace {

// Turns a brace list of column numbers into a QList, for data rows and loops.
QList<int> Columns(std::initializer_list<int> columns) { return QList<int>(columns); }

} // namespace

class TestChannelGrid : public QObject {
    Q_OBJECT

    AppState m_state;

    // Appends a row for chNum receiving on rx, with tx as its stored transmit frequency in the
    // same slot.
    void addChannel(int chNum, double rx, double tx) { m_state.data.working.AppendRow(ChannelRow(chNum, rx), tx); }

private slots:
    void init()
    {
        // Resetting m_state before each test keeps rows added by one test out of the next. The
        // English language file is loaded from the source tree.
        m_state = AppState{};
        m_state.texts = LanguageTexts(QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini"));
    }

    void viewShowsExactlyItsRowsAndColumns_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("memoryColumnsHidden");
        // Each view shows one contiguous channel range: memory 1–200, PMS 201–220, then VFO-A,
        // VFO-B, Home and P. Only Normal and PMS also show the memory-only columns.
        QTest::newRow("Normal") << int(ViewNormal) << 1 << 200 << false;
        QTest::newRow("PMS") << int(ViewLimit) << 201 << 220 << false;
        QTest::newRow("VFO-A") << int(ViewVfoA) << 221 << 222 << true;
        QTest::newRow("VFO-B") << int(ViewVfoB) << 223 << 225 << true;
        QTest::newRow("Home") << int(ViewHome) << 226 << 228 << true;
        QTest::newRow("P, never P3 and P4") << int(ViewP) << 229 << 230 << true;
    }

    void viewShowsExactlyItsRowsAndColumns()
    {
        QFETCH(int, view);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, memoryColumnsHidden);
        ChannelTableModel model(m_state);
        ChannelGrid grid(model);
        grid.resize(900, 400);
        // Arrive from another view, so that the columns a view hides also come back.
        grid.setChannelView(view == ViewNormal ? ViewVfoA : ViewNormal);
        grid.setChannelView(view);

        QCOMPARE(grid.ChannelView(), view);
        QList<int> shown;
        // The model has one row per channel number. ChannelOfRow maps each visible row back, so
        // the visible range can be compared.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (!grid.isRowHidden(row))
                shown << ChannelTableModel::ChannelOfRow(row);
        }
        QCOMPARE(shown.size(), last - first + 1);
        QCOMPARE(shown.first(), first);
        QCOMPARE(shown.last(), last);

        // FreTx, Name, Scan and Banks are hidden in the VFO, Home and P views. When they come
        // back, their widths are the twips widths from kGridColumns again.
        for (int column : Columns({ColFreTx, ColName, ColScan, ColBanks})) {
            QCOMPARE(grid.isColumnHidden(column), memoryColumnsHidden);
            if (!memoryColumnsHidden)
                QCOMPARE(grid.columnWidth(column), TwipsToPixels(kGridColumns[column].widthTwips));
        }
        // These columns stay visible in every view.
        for (int column : Columns({ColFreRx, ColOffset, ColDup, ColPower, ColStep, ColSqlType}))
            QVERIFY(!grid.isColumnHidden(column));
        // The labels stand in the fixed vertical header, not in a scrolling column.
        QVERIFY(grid.isColumnHidden(ColLabel));
        QVERIFY(!grid.verticalHeader()->isHidden());
        // Row 221's vertical header reads VFO-A-V, the label the hidden label column would
        // otherwise hold.
        QCOMPARE(model.headerData(ChannelTableModel::RowOfChannel(221), Qt::Vertical).toString(), QStringLiteral("VFO-A-V"));
    }

    void greyedCellsFollowTheData_data()
    {
        QTest::addColumn<int>("chNum");
        // Data rows with rx 0 add no row, so the channel's row is empty.
        QTest::addColumn<double>("rx");     // 0: the channel number has no row
        QTest::addColumn<double>("tx");
        QTest::addColumn<QList<int>>("greyed");
        // Columns greyed for a receive frequency in the broadcast band. Both 65.0 and 108.0 count
        // as in the band, and 108.1 does not.
        const QList<int> broadcast = Columns({2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15});
        QTest::newRow("simplex memory channel") << 8 << 145.5 << 145.5 << QList<int>();
        QTest::newRow("broadcast-band memory channel") << 5 << 95.0 << 95.0 << broadcast;
        QTest::newRow("split memory channel") << 7 << 145.0 << 146.0 << Columns({3, 4, 5});
        QTest::newRow("split PMS limit") << 201 << 145.0 << 146.0 << Columns({3, 4, 5});
        QTest::newRow("split last PMS limit 220") << 220 << 145.0 << 146.0 << Columns({3, 4, 5});
        QTest::newRow("broadcast band bottom 65.0") << 6 << 65.0 << 65.0 << broadcast;
        QTest::newRow("broadcast band top 108.0") << 6 << 108.0 << 108.0 << broadcast;
        QTest::newRow("just above broadcast 108.1") << 6 << 108.1 << 108.1 << QList<int>();
        // VFO and P rows always grey columns 10 and 16, even when the P row is empty. A split on a
        // VFO row greys nothing else.
        QTest::newRow("split VFO channel") << 221 << 144.0 << 145.0 << Columns({10, 16});
        QTest::newRow("broadcast-band VFO channel") << 223 << 95.0 << 95.0 << broadcast + Columns({10, 16});
        QTest::newRow("empty memory row") << 9 << 0.0 << 0.0 << QList<int>();
        QTest::newRow("empty P row") << 231 << 0.0 << 0.0 << Columns({10, 16});
    }

    void greyedCellsFollowTheData()
    {
        QFETCH(int, chNum);
        QFETCH(double, rx);
        QFETCH(double, tx);
        QFETCH(QList<int>, greyed);
        if (rx > 0)
            addChannel(chNum, rx, tx);
        ChannelTableModel model(m_state);
        const int row = ChannelTableModel::RowOfChannel(chNum);
        // Every column from ColFreRx on must be greyed exactly as listed. A greyed cell, and only
        // a greyed cell, returns a BackgroundRole value.
        for (int column = ColFreRx; column < kGridColumnCount; ++column) {
            const bool expected = greyed.contains(column);
            QVERIFY2(model.isGreyed(row, column) == expected, qPrintable(QString::number(column)));
            QCOMPARE(model.data(model.index(row, column), Qt::BackgroundRole).isValid(), expected);
        }
    }

    void greyedStateNeverGoesStale()
    {
        // The same model answers all three checks, which shows that the greyed state is worked out
        // from the data on each call, not cached when the model is built.
        addChannel(12, 145.0, 145.0);
        ChannelTableModel model(m_state);
        const int row = ChannelTableModel::RowOfChannel(12);
        QVERIFY(!model.isGreyed(row, ColOffset));
        // A FreTx different from the receive frequency makes the channel split, so Offset greys.
        m_state.data.working.FreTx[m_state.data.working.FindRow(12)] = 146.0;
        QVERIFY(model.isGreyed(row, ColOffset));
        // Once the row is removed, the cell has no data, so it is no longer greyed.
        m_state.data.working.RemoveRow(12);
        QVERIFY(!model.isGreyed(row, ColOffset));
    }

    void cellTexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // With the row built in cellTexts, frequencies show five decimals and the 0.6 offset three
        // decimals. DUP 1 shows as Minus.
        QTest::newRow("receive frequency") << int(ColFreRx) << QStringLiteral("145.50000");
        QTest::newRow("transmit frequency of the same slot") << int(ColFreTx) << QStringLiteral("146.10000");
        QTest::newRow("offset") << int(ColOffset) << QStringLiteral("0.600");
        QTest::newRow("shift") << int(ColDup) << QStringLiteral("Minus");
        QTest::newRow("decode tone") << int(ColDeCtcss) << QStringLiteral("100.0");
        QTest::newRow("encode code") << int(ColEnDcs) << QStringLiteral("023");
        QTest::newRow("name, trimmed") << int(ColName) << QStringLiteral("Ab 1/");
        // A value outside its list shows as "?" followed by the raw number in brackets, both for
        // power 7 and for code -1.
        QTest::newRow("power outside its list: unknown, with its number") << int(ColPower) << QStringLiteral("? (7)");
        QTest::newRow("6.25 KHz step, which the editor's list lacks") << int(ColStep) << QStringLiteral("6.25 KHz");
        QTest::newRow("negative code") << int(ColDeDcs) << QStringLiteral("? (-1)");
        // The banks are added as 10 then 2, and the cell lists them in ascending order.
        QTest::newRow("banks, ascending") << int(ColBanks) << QStringLiteral("2,10");
        QTest::newRow("filler") << int(ColFiller) << QString();
    }

    void cellTexts()
    {
        QFETCH(int, column);
        QFETCH(QString, expected);
        // Another row first, so that channel 12 is not in slot 0.
        addChannel(3, 430.0, 430.0);
        ChannelRecord row = ChannelRow(12, 145.5);
        row.Offset = 0.6;
        row.DUP = 1;
        row.DeCTCSS = 13;
        row.EnCDCSS = 1;
        row.Name = QStringLiteral("Ab 1/   ");
        row.Power = 7;
        row.Step = 2;
        row.DeCDCSS = -1;
        m_state.data.working.AppendRow(row, 146.1);
        AddToBank(m_state.data.working.header.Banks, 12, 10);
        AddToBank(m_state.data.working.header.Banks, 12, 2);
        ChannelTableModel model(m_state);
        QCOMPARE(model.data(model.index(ChannelTableModel::RowOfChannel(12), column)).toString(), expected);
        // Channel 13 has no row, so each of its cells is empty.
        QCOMPARE(model.data(model.index(ChannelTableModel::RowOfChannel(13), column)).toString(), QString());
    }

    // A channel that is not split transmits on its receive frequency moved by its shift; the cell
    // shows that, slanted and described as derived, and the stored FreTx stays.
    void transmitFrequencyCell_data()
    {
        QTest::addColumn<int>("chNum");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("tx");
        QTest::addColumn<int>("dup");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("derived");
        // A memory channel whose stored tx differs from rx is split and shows that tx as stored,
        // not slanted.
        QTest::newRow("split: its own tx") << 12 << 145.6 << 146.1 << 1 << 0.6 << "146.10000" << false;
        // When it is not split, the cell shows rx shifted by the offset. DUP 1 subtracts (145.6 -
        // 0.6 = 145.0), DUP 0 adds (438.0 + 5.0 = 443.0), and DUP 2 leaves rx unchanged.
        QTest::newRow("Minus repeater") << 12 << 145.6 << 145.6 << 1 << 0.6 << "145.00000" << true;
        QTest::newRow("Plus repeater") << 12 << 438.0 << 438.0 << 0 << 5.0 << "443.00000" << true;
        QTest::newRow("simplex") << 12 << 145.5 << 145.5 << 2 << 0.6 << "145.50000" << true;
        QTest::newRow("PMS limit") << 203 << 145.6 << 145.6 << 1 << 0.6 << "145.00000" << true;
        // On a VFO row the stored tx of 146.0 is ignored. The cell derives 145.0 + 0.6 = 145.6.
        QTest::newRow("VFO with a stored tx of its own") << 221 << 145.0 << 146.0 << 0 << 0.6 << "145.60000" << true;
    }

    void transmitFrequencyCell()
    {
        QFETCH(int, chNum);
        QFETCH(double, rx);
        QFETCH(double, tx);
        QFETCH(int, dup);
        QFETCH(double, offset);
        QFETCH(bool, derived);
        ChannelRecord row = ChannelRow(chNum, rx);
        row.DUP = int16_t(dup);
        row.Offset = offset;
        m_state.data.working.AppendRow(row, tx);
        ChannelTableModel model(m_state);
        const QModelIndex cell = model.index(ChannelTableModel::RowOfChannel(chNum), ColFreTx);
        QTEST(model.data(cell).toString(), "expected");
        QCOMPARE(model.data(cell, Qt::FontRole).value<QFont>().italic(), derived);
        QCOMPARE(model.data(cell, Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("derived")), derived);
        // The row is the only one appended, so it is in slot 0. Its stored FreTx must not be
        // rewritten by showing a derived value.
        QCOMPARE(m_state.data.working.FreTx[0], tx);
        const QModelIndex rxCell = model.index(ChannelTableModel::RowOfChannel(chNum), ColFreRx);
        QVERIFY(!model.data(rxCell, Qt::FontRole).value<QFont>().italic());
    }

    void refreshKeepsTheViewAndCurrentCell()
    {
        addChannel(221, 144.0, 144.0);
        ChannelTableModel model(m_state);
        ChannelGrid grid(model);
        grid.setChannelView(ViewVfoA);
        const QModelIndex current = model.index(ChannelTableModel::RowOfChannel(221), ColDup);
        // A cell in the VFO-A view is made current before the data changes, to check that a
        // refresh keeps it.
        grid.setCurrentIndex(current);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // The data is changed directly, so nothing is shown until the model is told to refresh.
        m_state.data.working.rows[0].FreRx = 145.0;
        model.refreshAllRows();
        QCOMPARE(model.data(model.index(ChannelTableModel::RowOfChannel(221), ColFreRx)).toString(), QStringLiteral("145.00000"));
        // After refreshAllRows, the VFO-A view still hides row 0 and the Name column, and the
        // current cell stays put.
        QVERIFY(grid.isRowHidden(0));
        QVERIFY(grid.isColumnHidden(ColName));
        QCOMPARE(grid.currentIndex(), current);

        model.refreshRow(221);
        // The spy was attached before both refreshes, and together they emit two dataChanged
        // signals. The last one, from refreshRow, covers only channel 221's row.
        QCOMPARE(changed.count(), 2);
        const QModelIndex topLeft = changed.last().at(0).toModelIndex();
        const QModelIndex bottomRight = changed.last().at(1).toModelIndex();
        QCOMPARE(topLeft.row(), ChannelTableModel::RowOfChannel(221));
        QCOMPARE(bottomRight.row(), topLeft.row());
    }

    void rowsGrowWithTheFont()
    {
        ChannelTableModel model(m_state);
        ChannelGrid grid(model);
        // A row is at least kDataRowTwips high, or the font height plus 4 pixels when that is
        // taller.
        QCOMPARE(grid.rowHeight(0), std::max(TwipsToPixels(kDataRowTwips), grid.fontMetrics().height() + 4));
        QFont large = grid.font();
        large.setPixelSize(40);
        grid.setFont(large);
        // A larger font makes the rows at least as tall as the new font.
        QVERIFY(grid.rowHeight(0) >= QFontMetrics(large).height());
    }

    void fillerTakesTheWidthLeftOver()
    {
        ChannelTableModel model(m_state);
        ChannelGrid grid(model);
        grid.resize(3000, 400);
        // The grid must be shown and exposed before the viewport has its real width to share out.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        int used = 0;
        for (int column = 0; column < ColFiller; ++column)
            used += grid.columnWidth(column);
        // All columns before the filler plus the filler add up to the viewport's width exactly.
        QCOMPARE(used + grid.columnWidth(ColFiller), grid.viewport()->width());

        // Home hides the memory columns, so the filler grows to take their width.
        grid.setChannelView(ViewHome);
        used = 0;
        for (int column = 0; column < ColFiller; ++column)
            used += grid.columnWidth(column);
        QCOMPARE(used + grid.columnWidth(ColFiller), grid.viewport()->width());

        grid.resize(400, 400);
        // At 400 pixels the other columns alone are wider than the viewport, so the filler shrinks
        // to 0 and does not go negative.
        QCOMPARE(grid.columnWidth(ColFiller), 0);
    }
};

QTEST_MAIN(TestChannelGrid)
#include "tst_channelgrid.moc"
