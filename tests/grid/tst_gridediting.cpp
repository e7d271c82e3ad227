/*
 * Drives the channel grid's cell editors with real mouse, key and wheel events, and checks which
 * editor opens on a cell, what it accepts and shows, and what it stores. Each test builds a fresh
 * Rig. The Rig fills AppState's working data with a few channels, wraps it in a ChannelTableModel
 * and a ChannelGrid, attaches a CellEditorController that uses a ScriptedPrompter, and shows the
 * grid with the focus. Tests then send input to the grid or to whichever widget has the focus, and
 * read the open editor from the controller. They check results both in the model's cell text and
 * in the stored rows, because the two can differ.
 */
#include "core/AppState.h"
#include "core/BankOps.h"
#include "core/ChannelFieldRules.h"
#include "grid/CellEditorController.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "ui/ScreenReaderNotice.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <bit>
#include <memory>

using namespace zw7j;

// Keys go to the widget with the keyboard focus.
static QWidget* const kFocused = nullptr;

namespace {

// The grid with its editors, shown and focused, over a data set with: channel 1 (145.0),
// 5 (broadcast 95.0), 7 (split 145/146), 12 (145.5, step 6.25 KHz, banks 2 and 10),
// 200 (430.0) and VFO-A-V 221.
struct Rig {
    // The whole application state lives here; the model, the grid and the controller all refer to
    // it, so the Rig must outlive them, which member order ensures.
    AppState state;
    ScriptedPrompter prompter;
    std::unique_ptr<ChannelTableModel> model;
    std::unique_ptr<ChannelGrid> grid;
    // Stays null until the constructor creates the controller on the grid.
    CellEditorController* editing = nullptr;

    Rig()
    {
        // Loads the English texts, so that expected strings such as "Simplex", "Bank 1" or the
        // empty-row notice match what the model and editors show.
        state.texts = LanguageTexts(QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini"));
        DataCopy& copy = state.data.working;
        // Bank memberships start cleared, so only the two memberships added below for channel 12
        // exist, and the bank cell reads exactly "2,10".
        ClearBanks(copy.header.Banks);
        // AppendRow takes the record and its transmit frequency separately; channel 7 gets 146.0
        // against a receive of 145.0, which makes it the split channel whose offset is greyed.
        copy.AppendRow(ChannelRow(1, 145.0), 145.0);
        copy.AppendRow(ChannelRow(5, 95.0), 95.0);
        copy.AppendRow(ChannelRow(7, 145.0), 146.0);
        ChannelRecord twelve = ChannelRow(12, 145.5);
        // Step 2 is the 6.25 KHz step that the step editor's list lacks, used by
        // listEditorStoresEveryChoice.
        twelve.Step = 2;
        copy.AppendRow(twelve, 145.5);
        copy.AppendRow(ChannelRow(200, 430.0), 430.0);
        copy.AppendRow(ChannelRow(221, 145.0), 145.0);
        AddToBank(copy.header.Banks, 12, 2);
        AddToBank(copy.header.Banks, 12, 10);
        // The model and the grid are built only after the rows exist; channels not appended (9,
        // 15, 50, 201) still have grid rows, and these are the empty rows the tests open.
        model = std::make_unique<ChannelTableModel>(state);
        grid = std::make_unique<ChannelGrid>(*model);
        editing = new CellEditorController(*grid, state, prompter);
        // A wide window keeps most columns on screen; click() still scrolls to the cell for the
        // rest.
        grid->resize(1800, 500);
        grid->show();
        // Makes the grid's window active so that key clicks sent to the focused widget (kFocused)
        // actually have a focused widget to reach.
        QApplication::setActiveWindow(grid.get());
        grid->setFocus();
    }

    QModelIndex index(int chNum, int column) const
    {
        // RowOfChannel maps a channel number to its model row, which lets the tests address empty
        // channels too.
        return model->index(ChannelTableModel::RowOfChannel(chNum), column);
    }
    QPoint centre(int chNum, int column) const { return grid->visualRect(index(chNum, column)).center(); }
    void click(int chNum, int column)
    {
        // Scrolls first, so that the centre of the cell's visual rect lies inside the viewport
        // when the click lands.
        grid->scrollTo(index(chNum, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(chNum, column));
    }
    void doubleClick(int chNum, int column)
    {
        // The single click makes the cell current before the double click, as a real user's first
        // press would.
        click(chNum, column);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(chNum, column));
    }
    // The object name identifies the kind of editor; an empty string means no editor is open.
    QString openName() const { return editing->openEditor() ? editing->openEditor()->objectName() : QString(); }
    QString cell(int chNum, int column) const { return model->data(index(chNum, column)).toString(); }
    // Only valid for channels appended in the constructor, since it indexes the rows with
    // FindRow's result.
    const ChannelRecord& row(int chNum) const { return state.data.working.rows[state.data.working.FindRow(chNum)]; }
    // findChild searches the grid's descendants, so a closed editor can still be found and tested
    // with isHidden().
    template <typename T> T* editor(const char* name) const { return grid->findChild<T*>(QLatin1String(name)); }
};

} // namespace

// Each slot builds its own Rig, so state never carries over between tests; a _data slot supplies
// rows that QFETCH and QTEST read in the test of the same name.
class TestGridEditing : public QObject {
    Q_OBJECT

private slots:
    void openingRules_data();
    void openingRules();
    void emptyRowAsksForTheReceiveFrequency();
    void enterOnTheGridOpensLikeADoubleClick();
    void fixedCellsOpenNothing();
    void textEditorKeyFilters_data();
    void textEditorKeyFilters();
    void enterCommitsAndReturnsFocus();
    void movingToAnotherCellCommits();
    void derivedTransmitFrequencyAsShownStoresNothing();
    void scrollingDropsTypedText();
    void listEditorStoresEveryChoice();
    void bankListMarksAndStores();
    void bankListStaysInsideTheGrid();
    void editorSitsOnItsCell();
    void typingOpensTheEditor_data();
    void typingOpensTheEditor();
    void f2AndEscape();
    void textKeysActOnTheText();
    void bankListScrollsInAShortGrid();
    void viewChangeDropsTheEditorAndStartsAtTheTop();
    void wheelNotchMovesTheCurrentRow();
};

void TestGridEditing::openingRules_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");
    // Every row double-clicks one cell and names the editor expected to open; an empty name means
    // the double click opens nothing.
    QTest::newRow("receive frequency") << 12 << int(ColFreRx) << "frequencyEditor";
    QTest::newRow("transmit frequency") << 12 << int(ColFreTx) << "frequencyEditor";
    QTest::newRow("offset") << 12 << int(ColOffset) << "offsetEditor";
    QTest::newRow("offset mode") << 12 << int(ColOffsetMode) << "offsetModeEditor";
    QTest::newRow("shift") << 12 << int(ColDup) << "shiftEditor";
    QTest::newRow("encode DCS") << 12 << int(ColEnDcs) << "encodeDcsEditor";
    QTest::newRow("name") << 12 << int(ColName) << "nameEditor";
    QTest::newRow("squelch") << 12 << int(ColSqlType) << "squelchTypeEditor";
    QTest::newRow("banks") << 12 << int(ColBanks) << "bankEditor";
    // Channel 7 is split, so its offset cell is greyed and refuses an editor.
    QTest::newRow("greyed offset of a split channel") << 7 << int(ColOffset) << "";
    // On the broadcast channel 5 the tone cell opens nothing, while frequency, name, scan and
    // banks still open.
    QTest::newRow("broadcast row: tone") << 5 << int(ColDeCtcss) << "";
    QTest::newRow("broadcast row: receive frequency") << 5 << int(ColFreRx) << "frequencyEditor";
    QTest::newRow("broadcast row: name") << 5 << int(ColName) << "nameEditor";
    QTest::newRow("broadcast row: scan") << 5 << int(ColScan) << "scanEditor";
    QTest::newRow("broadcast row: banks") << 5 << int(ColBanks) << "bankEditor";
    QTest::newRow("filler") << 12 << int(ColFiller) << "";
}

void TestGridEditing::openingRules()
{
    QFETCH(int, chNum);
    QFETCH(int, column);
    QFETCH(QString, editor);
    Rig rig;
    rig.doubleClick(chNum, column);
    QCOMPARE(rig.openName(), editor);
    // When an editor opens, it must be on the clicked cell and hold the keyboard focus.
    if (!editor.isEmpty()) {
        QCOMPARE(rig.editing->EditRow(), chNum);
        QCOMPARE(rig.editing->EditColumn(), column);
        QCOMPARE(QApplication::focusWidget(), rig.editing->openEditor());
    }
}

void TestGridEditing::emptyRowAsksForTheReceiveFrequency()
{
    Rig rig;
    // Channel 9 has no stored row: a double click on its shift cell is redirected to the receive
    // frequency, which moves the current index and places the editor on that cell.
    rig.doubleClick(9, ColDup);
    QCOMPARE(rig.openName(), QStringLiteral("frequencyEditor"));
    QCOMPARE(rig.editing->EditColumn(), int(ColFreRx));
    QCOMPARE(rig.grid->currentIndex(), rig.index(9, ColFreRx));
    QCOMPARE(rig.editor<QLineEdit>("frequencyEditor")->text(), QString());
    QCOMPARE(rig.editor<QLineEdit>("frequencyEditor")->geometry().topLeft(),
        rig.grid->visualRect(rig.index(9, ColFreRx)).translated(rig.grid->viewport()->pos()).topLeft());

    QTest::keyClicks(kFocused, QStringLiteral("145.52"));
    QTest::keyClick(kFocused, Qt::Key_Return);
    // After the receive frequency 145.52 is entered, the rest of the row holds the values checked
    // below: transmit equal to receive, offset 0.600, Simplex, tone 100.0 and DCS 023.
    QCOMPARE(rig.cell(9, ColFreTx), QStringLiteral("145.52000"));
    QCOMPARE(rig.cell(9, ColOffset), QStringLiteral("0.600"));
    QCOMPARE(rig.cell(9, ColDup), QStringLiteral("Simplex"));
    QCOMPARE(rig.cell(9, ColDeCtcss), QStringLiteral("100.0"));
    QCOMPARE(rig.cell(9, ColEnDcs), QStringLiteral("023"));
}

void TestGridEditing::enterOnTheGridOpensLikeADoubleClick()
{
    Rig rig;
    // Enter on the grid opens the current cell just as a double click would.
    rig.grid->setCurrentIndex(rig.index(12, ColName));
    QTest::keyClick(rig.grid.get(), Qt::Key_Return);
    QCOMPARE(rig.openName(), QStringLiteral("nameEditor"));

    // Row 1 opens nothing outside the Normal view, nor does a hidden row.
    rig.editing->discardOpenEditor();
    rig.grid->setChannelView(ViewLimit);
    rig.grid->setCurrentIndex(rig.index(1, ColFreRx));
    QTest::keyClick(rig.grid.get(), Qt::Key_Enter);
    QCOMPARE(rig.openName(), QString());
    // Channel 12 has no row in the Limit view, so Enter on it opens nothing either.
    rig.grid->setCurrentIndex(rig.index(12, ColFreRx));
    QTest::keyClick(rig.grid.get(), Qt::Key_Enter);
    QCOMPARE(rig.openName(), QString());
}

void TestGridEditing::fixedCellsOpenNothing()
{
    Rig rig;
    QHeaderView* labels = rig.grid->verticalHeader();
    // Three pixels into channel 12's row label, and below five pixels into the Name header
    // section: both are fixed cells outside the viewport.
    const QPoint label(labels->width() / 2, labels->sectionViewportPosition(ChannelTableModel::RowOfChannel(12)) + 3);
    QTest::mouseClick(labels->viewport(), Qt::LeftButton, {}, label);
    QTest::mouseDClick(labels->viewport(), Qt::LeftButton, {}, label);
    QHeaderView* headers = rig.grid->horizontalHeader();
    const QPoint header(headers->sectionViewportPosition(ColName) + 5, headers->height() / 2);
    QTest::mouseClick(headers->viewport(), Qt::LeftButton, {}, header);
    QTest::mouseDClick(headers->viewport(), Qt::LeftButton, {}, header);
    QCOMPARE(rig.openName(), QString());
}

void TestGridEditing::textEditorKeyFilters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("frequency: digits and point") << int(ColFreRx) << "1a4.5-" << "14.5";
    // The frequency box keeps nine characters: "145.123456" loses its last digit, and the é sent
    // afterwards is refused.
    QTest::newRow("frequency: nine characters") << int(ColFreRx) << "145.123456" << "145.12345";
    // Comma and letters are refused: "0,6x." keeps "06.".
    QTest::newRow("offset: digits and point") << int(ColOffset) << "0,6x." << "06.";
    // Each name row ends with the key "é", spelt "e" where there is room.
    QTest::newRow("name: name characters") << int(ColName) << "Ab 1/" << "Ab 1/e";
    // Names hold six characters, so the G and the trailing é are both dropped.
    QTest::newRow("name: six characters") << int(ColName) << "ABCDEFG" << "ABCDEF";
    // The symbols # and ! and the half sign are refused; é is spelt e in the sixth place.
    QTest::newRow("name: symbols") << int(ColName) << QStringLiteral("-+*@#!\u00BD") << "-+*@e";
    QTest::newRow("name: letters spelt plain") << int(ColName) << QStringLiteral("Z\u00FCrich-Nord") << "Zurich";
    // ß has a plain spelling longer than one letter; only one place is left, so the result is
    // "Abcdes".
    QTest::newRow("name: a spelling cut at the length") << int(ColName) << QStringLiteral("Abcde\u00DF") << "Abcdes";
}

// Types `text` into `widget` (the focused one when null) key by key; a letter beyond ASCII, which
// QTest has no key code for, comes as the key event a keyboard layout sends: its text.
static void TypeKeys(QWidget* widget, const QString& text)
{
    // Iterates UTF-16 units, so each character of these test strings is sent as one key.
    for (const QChar c : text) {
        // ASCII characters have key codes that keyClicks can map.
        if (c.unicode() < 128)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget ? widget : QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TestGridEditing::textEditorKeyFilters()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    Rig rig;
    // A copy of the row, compared with == after Escape to prove that nothing was stored.
    const ChannelRecord before = rig.row(12);
    rig.doubleClick(12, column);
    auto* box = qobject_cast<QLineEdit*>(rig.editing->openEditor());
    QVERIFY(box);
    // A double click opens the text with everything selected (or with no text at all), so the
    // Backspace below clears it and the typed keys start from an empty box.
    QVERIFY(box->hasSelectedText() || box->text().isEmpty());
    QTest::keyClick(kFocused, Qt::Key_Backspace);
    TypeKeys(kFocused, typed);
    // A letter above code 127 never gets into a frequency; a name spells it.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    // The expected text is now in the box; the same text must end up on the clipboard after the
    // cut.
    QTEST(box->text(), "expected");
    // Ctrl+X cuts the text itself; Escape drops what was typed.
    QTest::keyClick(kFocused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(kFocused, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    QTEST(QGuiApplication::clipboard()->text(), "expected");
    QTest::keyClick(kFocused, Qt::Key_Escape);
    // Escape hides the editor instead of deleting it, so the pointer stays usable.
    QVERIFY(box->isHidden());
    QVERIFY(rig.row(12) == before);
}

void TestGridEditing::enterCommitsAndReturnsFocus()
{
    Rig rig;
    rig.doubleClick(12, ColName);
    TypeKeys(kFocused, QStringLiteral("R\u00E9p 1"));
    QTest::keyClick(kFocused, Qt::Key_Return);
    // The é is spelt e and the stored name is padded with spaces to eight characters: "Rep 1"
    // becomes "Rep 1   ".
    QCOMPARE(rig.row(12).Name, QStringLiteral("Rep 1   "));
    QCOMPARE(rig.openName(), QString());
    QCOMPARE(QApplication::focusWidget(), rig.grid.get());
    // Committing a name asks the prompter no questions.
    QCOMPARE(rig.prompter.asked.size(), 0);
}

void TestGridEditing::movingToAnotherCellCommits()
{
    Rig rig;
    // The receive box open on the transmit cell stays open when the row's column 1 becomes current.
    rig.doubleClick(12, ColFreTx);
    rig.grid->setCurrentIndex(rig.index(12, ColFreRx));
    QCOMPARE(rig.openName(), QStringLiteral("frequencyEditor"));
    // Moving to the offset column leaves the frequency editor, so it closes.
    rig.grid->setCurrentIndex(rig.index(12, ColOffset));
    QCOMPARE(rig.openName(), QString());

    rig.doubleClick(12, ColFreRx);
    QTest::keyClicks(kFocused, QStringLiteral("146"));
    // Clicking another row's cell commits the typed 146 before the editor closes.
    rig.click(1, ColDup);
    QCOMPARE(rig.openName(), QString());
    // Comparing bit patterns demands exactly 146.0, not merely a close value.
    QCOMPARE(std::bit_cast<quint64>(rig.row(12).FreRx), std::bit_cast<quint64>(146.0));
    // The transmit frequency moves along: the row stays not split, its offset open.
    QCOMPARE(rig.cell(12, ColFreTx), QStringLiteral("146.00000"));
    QVERIFY(!rig.model->isGreyed(ChannelTableModel::RowOfChannel(12), ColOffset));
}

void TestGridEditing::derivedTransmitFrequencyAsShownStoresNothing()
{
    Rig rig;
    // Channel 1 as a repeater: receives on 145.6, transmits 0.6 below.
    ChannelRecord& repeater = rig.state.data.working.rows[rig.state.data.working.FindRow(1)];
    repeater.FreRx = 145.6;
    repeater.DUP = 1;
    repeater.Offset = 0.6;
    double& freTx = rig.state.data.working.FreTx[rig.state.data.working.FindRow(1)];
    freTx = 145.6;
    rig.doubleClick(1, ColFreTx);
    // The box shows the derived transmit frequency: receive 145.6 minus offset 0.6 gives
    // 145.00000.
    QCOMPARE(rig.editor<QLineEdit>("frequencyEditor")->text(), QStringLiteral("145.00000"));
    QTest::keyClick(kFocused, Qt::Key_Return);
    // Enter with the shown text unchanged leaves the stored 145.6 alone, and the channel stays
    // unsplit with its offset editable.
    QCOMPARE(std::bit_cast<quint64>(freTx), std::bit_cast<quint64>(145.6));
    QVERIFY(!rig.model->isGreyed(ChannelTableModel::RowOfChannel(1), ColOffset));

    // A typed transmit frequency is stored, and the channel is split.
    rig.doubleClick(1, ColFreTx);
    QTest::keyClicks(kFocused, QStringLiteral("145.2"));
    QTest::keyClick(kFocused, Qt::Key_Return);
    QCOMPARE(std::bit_cast<quint64>(freTx), std::bit_cast<quint64>(145.2));
    // Once 145.2 is typed, the transmit frequency is stored on its own, and the greyed offset
    // shows the channel is now split.
    QVERIFY(rig.model->isGreyed(ChannelTableModel::RowOfChannel(1), ColOffset));
    QCOMPARE(rig.prompter.asked.size(), 0);
}

void TestGridEditing::scrollingDropsTypedText()
{
    Rig rig;
    rig.doubleClick(12, ColFreRx);
    QTest::keyClicks(kFocused, QStringLiteral("146"));
    // Moving the scroll bar, even by a few steps, discards the open editor without committing the
    // typed 146.
    rig.grid->verticalScrollBar()->setValue(rig.grid->verticalScrollBar()->value() + 3);
    QCOMPARE(rig.openName(), QString());
    QCOMPARE(rig.cell(12, ColFreRx), QStringLiteral("145.50000"));
    // Nothing is stored later either.
    rig.click(1, ColDup);
    QCOMPARE(rig.cell(12, ColFreRx), QStringLiteral("145.50000"));
}

void TestGridEditing::listEditorStoresEveryChoice()
{
    Rig rig;
    // The stored 6.25 KHz step, which the editor's list lacks, shows as it is, with no entry
    // chosen: opening stores nothing.
    rig.doubleClick(12, ColStep);
    auto* step = rig.editor<QComboBox>("stepEditor");
    // Index -1 together with the placeholder text shows the stored step as it is, without choosing
    // an entry.
    QCOMPARE(step->currentIndex(), -1);
    QCOMPARE(step->currentText(), QString());
    QCOMPARE(step->placeholderText(), QStringLiteral("6.25 KHz"));
    QCOMPARE(rig.row(12).Step, int16_t(2));
    QCOMPARE(step->count(), 9);
    // Every choice is stored: the second item of the editor is the second of the full list.
    QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(rig.row(12).Step, int16_t(0));
    QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(rig.row(12).Step, int16_t(1));
    QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(step->currentText(), QStringLiteral("10 KHz"));
    // Editor item 2 stores full-list value 3, because value 2 (6.25 KHz) is absent: items 0, 1, 2
    // map to 0, 1, 3.
    QCOMPARE(rig.row(12).Step, int16_t(3));
    // Enter hides it and goes back to the grid.
    QTest::keyClick(step, Qt::Key_Return);
    QCOMPARE(rig.openName(), QString());
    QCOMPARE(QApplication::focusWidget(), rig.grid.get());

    // Plus in the shift column sets the offset mode to its first item.
    rig.state.data.working.rows[rig.state.data.working.FindRow(12)].OffsetMode = 1;
    rig.doubleClick(12, ColDup);
    auto* dup = rig.editor<QComboBox>("shiftEditor");
    // Choosing Plus (item 0) stores DUP 0 and also resets OffsetMode from 1 to 0.
    dup->setCurrentIndex(0);
    QCOMPARE(rig.row(12).DUP, int16_t(0));
    QCOMPARE(rig.row(12).OffsetMode, int16_t(0));
    QCOMPARE(rig.cell(12, ColDup), QStringLiteral("Plus"));
}

void TestGridEditing::bankListMarksAndStores()
{
    Rig rig;
    rig.doubleClick(12, ColBanks);
    auto* banks = rig.editor<QListWidget>("bankEditor");
    // Ten items, one per bank; item k is bank k + 1.
    QCOMPARE(banks->count(), 10);
    QList<int> marked;
    for (int k = 0; k < banks->count(); ++k) {
        if (banks->item(k)->checkState() == Qt::Checked)
            marked << k + 1;
    }
    // The braced list is put in parentheses so that QCOMPARE's macro does not split its argument
    // at the comma.
    QCOMPARE(marked, (QList<int>{2, 10}));
    // Opening marked the list without storing anything.
    QCOMPARE(rig.cell(12, ColBanks), QStringLiteral("2,10"));
    // Item 2 is bank 3; every check change is stored at once, as the cell text shows.
    banks->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(rig.cell(12, ColBanks), QStringLiteral("2,3,10"));
    // Item 9 is bank 10, so unchecking it leaves "2,3".
    banks->item(9)->setCheckState(Qt::Unchecked);
    QCOMPARE(rig.cell(12, ColBanks), QStringLiteral("2,3"));
    // From the keyboard: Space marks the current bank, Enter closes the list and goes back to the grid.
    banks->setCurrentRow(0);
    QTest::keyClick(banks, Qt::Key_Space);
    QCOMPARE(rig.cell(12, ColBanks), QStringLiteral("1,2,3"));
    QTest::keyClick(banks, Qt::Key_Return);
    QCOMPARE(rig.openName(), QString());
    QCOMPARE(QApplication::focusWidget(), rig.grid.get());
}

void TestGridEditing::bankListStaysInsideTheGrid()
{
    Rig rig;
    // With the grid scrolled to the bottom, channel 200's cell lies low enough that a list hanging
    // from it would overflow.
    rig.grid->scrollToBottom();
    rig.doubleClick(200, ColBanks);
    auto* banks = rig.editor<QListWidget>("bankEditor");
    QVERIFY(!banks->isHidden());
    // The list is pushed up until its bottom edge meets the grid's last pixel row, height − 1.
    QCOMPARE(banks->geometry().bottom(), rig.grid->height() - 1);
    // visualRect uses viewport coordinates; adding the viewport's offset converts them to the grid
    // coordinates that the editor's geometry is compared in.
    QCOMPARE(banks->geometry().left(), rig.grid->visualRect(rig.index(200, ColBanks)).left() + rig.grid->viewport()->x());
    // Higher up it hangs from its cell.
    rig.grid->scrollToTop();
    rig.doubleClick(1, ColBanks);
    QCOMPARE(banks->geometry().top(), rig.grid->visualRect(rig.index(1, ColBanks)).top() + rig.grid->viewport()->y());
}

void TestGridEditing::editorSitsOnItsCell()
{
    Rig rig;
    for (int column : {int(ColFreRx), int(ColOffset), int(ColName), int(ColPower)}) {
        rig.doubleClick(12, column);
        const QRect cell = rig.grid->visualRect(rig.index(12, column)).translated(rig.grid->viewport()->pos());
        const QRect editor = rig.editing->openEditor()->geometry();
        QCOMPARE(editor.topLeft(), cell.topLeft());
        QCOMPARE(editor.width(), cell.width());
        // The power list's height is not compared; every other editor must match the cell exactly.
        if (column != ColPower)
            QCOMPARE(editor.height(), cell.height());
    }
}

void TestGridEditing::typingOpensTheEditor_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("editor");      // empty: the key is ignored
    QTest::addColumn<QString>("text");        // of a text editor; of a list, its current item
    QTest::newRow("receive frequency") << 12 << int(ColFreRx) << "1" << "frequencyEditor" << "1";
    // Channel 15 is empty: a digit opens its receive frequency, but a letter in the name and a key
    // in a list are refused.
    QTest::newRow("empty row: receive frequency") << 15 << int(ColFreRx) << "4" << "frequencyEditor" << "4";
    QTest::newRow("empty row: name") << 15 << int(ColName) << "A" << "" << "";
    QTest::newRow("empty row: list") << 15 << int(ColPower) << "H" << "" << "";
    QTest::newRow("letter in a frequency") << 12 << int(ColFreRx) << "a" << "" << "";
    QTest::newRow("name") << 12 << int(ColName) << "b" << "nameEditor" << "b";
    QTest::newRow("name: a letter spelt plain") << 12 << int(ColName) << QStringLiteral("\u00DC") << "nameEditor" << "U";
    QTest::newRow("letter with marks in a frequency") << 12 << int(ColFreRx) << QStringLiteral("\u00DC") << "" << "";
    QTest::newRow("greyed offset") << 7 << int(ColOffset) << "1" << "" << "";
    QTest::newRow("list: first entry with the letter") << 12 << int(ColSqlType) << "t" << "squelchTypeEditor" << "T-Tone";
    // A key chooses the first entry that starts with it: 7 picks code 703.
    QTest::newRow("list: digit") << 12 << int(ColDeDcs) << "7" << "decodeDcsEditor" << "703";
    // Keys typed in quick succession act as a single prefix: "88.5" reaches the 88.5 tone instead
    // of restarting at each key.
    QTest::newRow("list: keys as one prefix") << 12 << int(ColEnCtcss) << "88.5" << "encodeCtcssEditor" << "88.5";
    QTest::newRow("list: code as one prefix") << 12 << int(ColEnDcs) << "02" << "encodeDcsEditor" << "023";
    QTest::newRow("list: space opens it") << 12 << int(ColDup) << " " << "shiftEditor" << "Simplex";
    QTest::newRow("banks: space") << 12 << int(ColBanks) << " " << "bankEditor" << "Bank 1";
    QTest::newRow("banks: digit") << 12 << int(ColBanks) << "2" << "bankEditor" << "Bank 2";
    QTest::newRow("banks: 0 is bank 10") << 12 << int(ColBanks) << "0" << "bankEditor" << "Bank 10";
    QTest::newRow("banks: 1 and 0 together") << 12 << int(ColBanks) << "10" << "bankEditor" << "Bank 10";
    // Past 10 only the last digit counts: "13" goes to bank 3, and "0" alone means bank 10.
    QTest::newRow("banks: past 10 the last digit counts") << 12 << int(ColBanks) << "13" << "bankEditor" << "Bank 3";
    QTest::newRow("filler") << 12 << int(ColFiller) << "1" << "" << "";
}

void TestGridEditing::typingOpensTheEditor()
{
    QFETCH(int, chNum);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, editor);
    QFETCH(QString, text);
    Rig rig;
    const QModelIndex start = rig.index(chNum, column);
    rig.grid->setCurrentIndex(start);
    // The whole data copy is kept so that a refused key can be shown to add no row.
    const DataCopy before = rig.state.data.working;
    // The first key goes to the grid, the next ones to the editor it opened.
    TypeKeys(rig.grid.get(), typed.left(1));
    TypeKeys(kFocused, typed.mid(1));
    QCOMPARE(rig.openName(), editor);
    // No key search moves the current cell to a row that starts with the key.
    QCOMPARE(rig.grid->currentIndex(), start);
    if (editor.isEmpty()) {
        QCOMPARE(rig.state.data.working.RowCount(), before.RowCount());
        // A key an empty row refuses is not refused in silence.
        if (rig.cell(chNum, ColFreRx).isEmpty() && column != ColFreRx)
            QCOMPARE(LastNoticeIn(*rig.grid), QStringLiteral("%1 is empty: type its receive frequency first").arg(chNum));
        return;
    }
    QWidget* open = rig.editing->openEditor();
    auto* list = qobject_cast<QComboBox*>(open);
    // A list that dropped down may keep the focus on its popup view instead of the combo box.
    QVERIFY(QApplication::focusWidget() == open || (list && QApplication::focusWidget() == list->view()));
    if (auto* line = qobject_cast<QLineEdit*>(open)) {
        QCOMPARE(line->text(), text);
        // The key replaces the old text instead of adding to it: typing 1 over 145.50000 leaves
        // "1" with the cursor after it.
        QCOMPARE(line->cursorPosition(), 1);
        QVERIFY(!line->hasSelectedText());
        QTest::keyClick(kFocused, Qt::Key_Return);
    } else if (auto* combo = qobject_cast<QComboBox*>(open)) {
        QCOMPARE(combo->currentText(), text);
        // The list choice is already stored, so the cell text matches it before anything is
        // committed.
        QCOMPARE(rig.cell(chNum, column), text);
        // Only Space drops the list down; a letter or digit chooses an entry with the list closed.
        QCOMPARE(combo->view()->isVisible(), typed == QStringLiteral(" "));
        combo->hidePopup();
    } else {
        auto* banks = qobject_cast<QListWidget*>(open);
        QCOMPARE(banks->currentItem()->text(), text);
        // Space then marks the bank.
        if (text == QStringLiteral("Bank 1")) {
            QTest::keyClick(banks, Qt::Key_Space);
            // Space marks bank 1, adding it to the existing 2 and 10.
            QCOMPARE(rig.cell(12, ColBanks), QStringLiteral("1,2,10"));
        }
    }
}

void TestGridEditing::f2AndEscape()
{
    Rig rig;
    rig.grid->setCurrentIndex(rig.index(12, ColFreRx));
    QTest::keyClick(rig.grid.get(), Qt::Key_F2);
    auto* box = rig.editor<QLineEdit>("frequencyEditor");
    QCOMPARE(rig.openName(), QStringLiteral("frequencyEditor"));
    // F2 opens with the stored text and the cursor at its end, with nothing selected, unlike a
    // double click.
    QCOMPARE(box->text(), QStringLiteral("145.50000"));
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), box->text().size());

    // Escape drops what was typed; the cell keeps its value and the grid has the focus back.
    QTest::keyClicks(kFocused, QStringLiteral("5"));
    QTest::keyClick(kFocused, Qt::Key_Escape);
    QVERIFY(box->isHidden());
    QCOMPARE(QApplication::focusWidget(), rig.grid.get());
    // Escape kept 145.5; the typed 5 was never stored.
    QCOMPARE(rig.row(12).FreRx, 145.5);

    // In a list, dropped down or not, Escape closes it; what was chosen stays.
    rig.grid->setCurrentIndex(rig.index(12, ColPower));
    // Space on the grid opens the power list already dropped down.
    QTest::keyClick(rig.grid.get(), Qt::Key_Space);
    auto* power = rig.editor<QComboBox>("powerEditor");
    QVERIFY(power->view()->isVisible());
    // Escape on the popup closes the popup and the editor together, and the focus returns to the
    // grid.
    QTest::keyClick(power->view(), Qt::Key_Escape);
    QVERIFY(power->isHidden());
    QVERIFY(!power->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), rig.grid.get());
}

void TestGridEditing::textKeysActOnTheText()
{
    Rig rig;
    rig.grid->setCurrentIndex(rig.index(12, ColFreRx));
    QTest::keyClick(rig.grid.get(), Qt::Key_1);
    auto* box = rig.editor<QLineEdit>("frequencyEditor");
    // Pasted text goes through the key filter and the length limit.
    QGuiApplication::clipboard()->setText(QStringLiteral("4a6.\n52-5007"));
    QTest::keySequence(kFocused, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("146.52500"));
    // The whole paste is a single undo step, so Undo brings back exactly "1".
    QTest::keySequence(kFocused, QKeySequence::Undo);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QTest::keySequence(kFocused, QKeySequence::SelectAll);
    QTest::keySequence(kFocused, QKeySequence::Cut);
    QCOMPARE(box->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    // Cutting changes only the box; the stored frequency remains 145.5.
    QCOMPARE(rig.row(12).FreRx, 145.5);
}

void TestGridEditing::bankListScrollsInAShortGrid()
{
    Rig rig;
    // At 90 pixels high, the ten-bank list cannot fit inside the grid.
    rig.grid->resize(900, 90);
    rig.doubleClick(12, ColBanks);
    auto* banks = rig.editor<QListWidget>("bankEditor");
    QVERIFY(!banks->isHidden());
    QVERIFY(banks->geometry().top() >= 0);
    QVERIFY(banks->geometry().bottom() < rig.grid->height());
    // QTRY_VERIFY polls, because the scroll bar's range is set only once the list has been laid
    // out.
    QTRY_VERIFY(banks->verticalScrollBar()->maximum() > 0);
}

void TestGridEditing::viewChangeDropsTheEditorAndStartsAtTheTop()
{
    Rig rig;
    rig.grid->setChannelView(ViewVfoA);
    // Switching views makes the top row of the new view current; in the VFO view that is channel
    // 221.
    QCOMPARE(rig.grid->currentIndex(), rig.index(221, ColFreRx));
    rig.doubleClick(221, ColFreRx);
    QTest::keyClicks(kFocused, QStringLiteral("150"));
    rig.grid->setChannelView(ViewLimit);
    QCOMPARE(rig.openName(), QString());
    QCOMPARE(rig.row(221).FreRx, 145.0);
    // In the Limit view the first row is channel 201, and the view starts scrolled to the top.
    QCOMPARE(rig.grid->currentIndex(), rig.index(201, ColFreRx));
    QCOMPARE(rig.grid->verticalScrollBar()->value(), 0);
    // Enter now opens the first row of the view, not the channel the editor came from.
    QTest::keyClick(rig.grid.get(), Qt::Key_Return);
    // Enter opens the row that is now current, 201, instead of 221.
    QCOMPARE(rig.editing->EditRow(), 201);
}

void TestGridEditing::wheelNotchMovesTheCurrentRow()
{
    Rig rig;
    // Channel 50 is an empty row, set current and centred so that one notch either way stays on
    // screen.
    rig.grid->setCurrentIndex(rig.index(50, ColFreRx));
    rig.grid->scrollTo(rig.index(50, ColFreRx), QAbstractItemView::PositionAtCenter);
    QVERIFY(rig.grid->hasFocus());
    const auto wheel = [&](int delta) {
        const QPointF at = rig.centre(50, ColDup);
        // One notch is an angle delta of 120; positive values turn the wheel away from the user,
        // which moves the current row up one channel.
        QWheelEvent event(at, rig.grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(rig.grid->viewport(), &event);
    };
    wheel(120);
    QCOMPARE(rig.grid->currentIndex().row(), ChannelTableModel::RowOfChannel(49));
    wheel(-120);
    QCOMPARE(rig.grid->currentIndex().row(), ChannelTableModel::RowOfChannel(50));
    // Two partial turns of 40 in opposite directions leave the current row where it was.
    wheel(-40);
    wheel(40);
    QCOMPARE(rig.grid->currentIndex().row(), ChannelTableModel::RowOfChannel(50));

    // A notch commits an open editor through the move of the current row.
    rig.doubleClick(12, ColName);
    QTest::keyClicks(kFocused, QStringLiteral("X"));
    // The focus goes back to the grid, so the wheel acts on the grid while the name editor still
    // holds "X".
    rig.grid->setFocus();
    wheel(-120);
    // The current row's move commits the name, which is padded to eight characters.
    QCOMPARE(rig.row(12).Name, QStringLiteral("X       "));
}

// QTEST_MAIN creates the QApplication and runs the slots; including the .moc file is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestGridEditing)
#include "tst_gridediting.moc"
