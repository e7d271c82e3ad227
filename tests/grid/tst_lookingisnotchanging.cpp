// Looking is not changing: every cell editor of every column, opened as a user opens it and
// closed without a choice, leaves the data set as it was, byte for byte, and the edit history
// without a step.
#include "core/AppState.h"
#include "core/BankOps.h"
#include "files/DataFile.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/ChannelViews.h"
#include "interchange/ChannelColumns.h"
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "values/ChoiceLists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using namespace zw7j;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;

namespace {

// A choice field, where the grid shows it and how many entries its list has.
struct CodedColumn {
    int column;
    int16_t ChannelRecord::*member;
    int entries;
};

const std::array<CodedColumn, 11> kCodedColumns{{
    {ColOffsetMode, &ChannelRecord::OffsetMode, 2}, {ColDup, &ChannelRecord::DUP, 3},
    {ColDeCtcss, &ChannelRecord::DeCTCSS, int(CtcssList().size())},
    {ColEnCtcss, &ChannelRecord::EnCTCSS, int(CtcssList().size())},
    {ColDeDcs, &ChannelRecord::DeCDCSS, int(DcsList().size())}, {ColEnDcs, &ChannelRecord::EnCDCSS, int(DcsList().size())},
    {ColPower, &ChannelRecord::Power, 3}, {ColScan, &ChannelRecord::Scan, 2}, {ColWn, &ChannelRecord::WN, 2},
    {ColStep, &ChannelRecord::Step, int(StepList().size())}, {ColSqlType, &ChannelRecord::SQLType, int(SqlTypeList().size())},
}};

// The value channel `chNum` (from 1) holds in a field whose list has `entries`: every entry in
// turn, then three values the list lacks (just past its end, below it, the largest a field
// holds), then entries again.
constexpr int kOutsideValues = 3;

int16_t NthValue(int chNum, int entries)
{
    const int n = chNum - 1;
    if (n < entries)
        return int16_t(n);
    switch (n - entries) {
    case 0: return int16_t(entries);
    case 1: return -1;
    case 2: return 0x7FFF;
    default: return int16_t(n % entries);
    }
}

constexpr int kValueChannels = 108;     // the longest list (105 codes) and three outside it
constexpr int kSplitChannel = 150;
constexpr int kBroadcastChannel = 160;
constexpr int kEmptyChannel = 170;
constexpr int kPmsChannel = 201;
constexpr int kVfoChannel = 221;

// Channels 1 to 108 hold every value of every choice field, and frequencies on and off the
// channel grid, several offsets, names and bank memberships; beside them a split channel, a
// broadcast channel, an empty place, a PMS limit and a VFO channel.
DataCopy EveryStoredValue()
{
    DataCopy copy;
    ClearBanks(copy.header.Banks);
    static const QStringList names{QStringLiteral("Ab 1/   "), QStringLiteral("        "), QStringLiteral("CALL"),
        QStringLiteral("x-y+z*@ "), QStringLiteral(" LEAD   ")};
    static constexpr std::array offsets{0.0, 0.6, 1.23456789, 5.0, 0.0125};
    for (int chNum = 1; chNum <= kValueChannels; ++chNum) {
        const double rx = 144.0 + chNum * 0.0125 + (chNum % 3 == 0 ? 0.0000037 : 0.0);
        ChannelRecord row = ChannelRow(chNum, rx);
        for (const CodedColumn& coded : kCodedColumns)
            row.*coded.member = NthValue(chNum, coded.entries);
        row.Offset = offsets[chNum % offsets.size()];
        row.Name = names[chNum % names.size()];
        copy.AppendRow(row, rx);
        for (int bank = 1; bank <= kBankCount; ++bank) {
            if (chNum % 7 == 0 || bank == chNum % 12)
                AddToBank(copy.header.Banks, chNum, bank);
        }
    }
    copy.AppendRow(ChannelRow(kSplitChannel, 145.5), 433.3000001);
    copy.AppendRow(ChannelRow(kBroadcastChannel, 95.1), 95.1);
    copy.AppendRow(ChannelRow(kPmsChannel, 430.0), 430.0);
    copy.AppendRow(ChannelRow(kVfoChannel, 145.0), 145.0);
    return copy;
}

// The channels whose cells a column's editors are tried on.
QList<int> ChannelsOfColumn(int column)
{
    // Every offset and name, on and off the channel grid, in all banks, one and none.
    int valueChannels = 14;
    for (const CodedColumn& coded : kCodedColumns) {
        if (coded.column == column)
            valueChannels = coded.entries + kOutsideValues;
    }
    QList<int> channels;
    for (int chNum = 1; chNum <= valueChannels; ++chNum)
        channels << chNum;
    channels << kSplitChannel << kBroadcastChannel << kEmptyChannel << kPmsChannel;
    // The VFO view hides the columns of the memory channels.
    if (!MaskHas(kMemoryOnlyColumns, column))
        channels << kVfoChannel;
    return channels;
}

enum class Opening { DoubleClick, Enter, F2 };
enum class Closing { Escape, FocusLeaving, Scrolling, DroppedDownThenEscape };

// The grid with its editors and a text box beside it, in one shown window.
struct Rig {
    AppState state;
    ScriptedPrompter prompter;
    // The model outlives the window, whose grid looks at it while it closes.
    std::unique_ptr<ChannelTableModel> model;
    QWidget window;
    ChannelGrid* grid = nullptr;
    QLineEdit* elsewhere = nullptr;
    CellEditorController* editing = nullptr;
    QStringList steps;

    Rig()
    {
        state.texts = LanguageTexts(QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini"));
        state.data.working = EveryStoredValue();
        model = std::make_unique<ChannelTableModel>(state);
        grid = new ChannelGrid(*model, &window);
        elsewhere = new QLineEdit(&window);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(grid, 1);
        layout->addWidget(elsewhere);
        editing = new CellEditorController(*grid, state, prompter,
            [this](const QString& name, const std::function<void()>& change, int) {
                steps << name;
                change();
            });
        window.resize(1900, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        grid->setFocus();
    }

    QModelIndex index(int chNum, int column) const
    {
        return model->index(ChannelTableModel::RowOfChannel(chNum), column);
    }
    QPoint centre(int chNum, int column) const { return grid->visualRect(index(chNum, column)).center(); }
    void click(int chNum, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(chNum, column));
    }

    void open(int chNum, int column, Opening how)
    {
        if (grid->ChannelView() != ViewOfChannel(chNum))
            grid->setChannelView(ViewOfChannel(chNum));
        grid->scrollTo(index(chNum, column), QAbstractItemView::PositionAtCenter);
        click(chNum, column);
        switch (how) {
        case Opening::DoubleClick:
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(chNum, column));
            break;
        case Opening::Enter: QTest::keyClick(grid, Qt::Key_Return); break;
        case Opening::F2: QTest::keyClick(grid, Qt::Key_F2); break;
        }
    }

    // The value an open editor shows: a list with no entry chosen shows the cell's text instead.
    static QString shown(QWidget& editor)
    {
        if (auto* list = qobject_cast<QComboBox*>(&editor))
            return list->currentIndex() >= 0 ? list->currentText() : list->placeholderText();
        if (auto* text = qobject_cast<QLineEdit*>(&editor))
            return text->text();
        return QString();
    }
    // The text of the cell the editor is open on; the empty text for the bank list.
    QString cellText() const
    {
        if (editing->EditColumn() == ColBanks)
            return QString();
        return model->data(index(editing->EditRow(), editing->EditColumn())).toString();
    }

    void close(int chNum, Closing how)
    {
        // The next row, which its view shows too.
        const int other = chNum + 1;
        switch (how) {
        case Closing::Escape: QTest::keyClick(kFocused, Qt::Key_Escape); break;
        case Closing::FocusLeaving:
            QTest::mouseClick(elsewhere, Qt::LeftButton);
            click(other, ColFreRx);
            break;
        case Closing::Scrolling: {
            QScrollBar* bar = grid->verticalScrollBar();
            const QPointF at = centre(other, ColFreRx);
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, bar->value() > 0 ? 120 : -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
            break;
        }
        case Closing::DroppedDownThenEscape:
            if (auto* list = qobject_cast<QComboBox*>(editing->openEditor())) {
                QTest::keyClick(list, Qt::Key_Space);
                QTest::keyClick(list->view(), Qt::Key_Escape);
            } else {
                QTest::keyClick(kFocused, Qt::Key_Escape);
            }
            break;
        }
    }
};

} // namespace

class TestLookingIsNotChanging : public QObject {
    Q_OBJECT

private slots:
    void openingAndClosingEveryEditorChangesNothing_data()
    {
        QTest::addColumn<int>("column");
        for (int column = ColFreRx; column <= ColBanks; ++column)
            QTest::newRow(qPrintable(QStringLiteral("column %1").arg(column))) << column;
    }

    void openingAndClosingEveryEditorChangesNothing()
    {
        QFETCH(int, column);
        Rig rig;
        const QByteArray before = DataFileBytes(rig.state.data.working);
        int opened = 0;
        for (int chNum : ChannelsOfColumn(column)) {
            for (Opening opening : {Opening::DoubleClick, Opening::Enter, Opening::F2}) {
                for (Closing closing : {Closing::Escape, Closing::FocusLeaving, Closing::Scrolling,
                         Closing::DroppedDownThenEscape}) {
                    const QString where = QStringLiteral("channel %1, opened %2, closed %3")
                                              .arg(chNum).arg(int(opening)).arg(int(closing));
                    rig.open(chNum, column, opening);
                    if (QWidget* editor = rig.editing->openEditor()) {
                        ++opened;
                        QVERIFY2(rig.shown(*editor) == rig.cellText(), qPrintable(where));
                    }
                    rig.close(chNum, closing);
                    QVERIFY2(!rig.editing->openEditor(), qPrintable(where));
                    QVERIFY2(rig.steps.isEmpty(), qPrintable(where + QStringLiteral(": ") + rig.steps.join(u',')));
                    QVERIFY2(DataFileBytes(rig.state.data.working) == before, qPrintable(where));
                }
            }
        }
        // The cells did open: each column has cells that take an editor.
        QVERIFY(opened > 0);
    }
};

QTEST_MAIN(TestLookingIsNotChanging)
#include "tst_lookingisnotchanging.moc"
