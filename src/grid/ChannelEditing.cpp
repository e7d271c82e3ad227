/*
 * Builds and drives the grid's in-place editors: three text boxes, one drop-down for each choice
 * column and a checkable bank list, all children of the grid that stay hidden until one is laid
 * over a cell. A double-click first commits any open editor through SaveOldData, then checks
 * whether the cell may be edited, and showEditor places the matching widget. Text boxes store
 * their text when they are committed (Enter, a double-click or a change of the current cell).
 * Drop-downs and the bank list store each choice as it is made, so committing them only hides
 * them. Every store goes through apply and is followed by ReShowGrid of the row. m_editRow and
 * m_editColumn are set when an editor opens and tell each later store which cell it writes.
 */
#include "grid/ChannelEditing.h"

#include "core/BankOps.h"
#include "core/ChannelEdits.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "core/GreyedCells.h"
#include "grid/GridColumns.h"
#include "grid/GridTextEditor.h"
#include "ui/Twips.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/Frequency.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

namespace zw7j {

namespace {

// The length each frequency box is given when GridTextEditor is built.
constexpr int kFrequencyLength = 9;
constexpr int kBankListTwips = 2760;    // ten items
// The angleDelta of one standard wheel notch; wheelNotch acts only on exactly plus or minus this
// value.
constexpr int kWheelNotch = 120;

// Language texts of the history's step names: "%1 change" with a column's header, and the steps
// that add or remove a whole channel.
constexpr int kChangeStepText = 4102;
constexpr int kNewChannelText = 4103;
constexpr int kDeleteChannelText = 4104;
constexpr int kCutChannelText = 4105;
constexpr int kPasteChannelText = 4106;

// Cells of a broadcast-band channel that still open an editor.
constexpr uint32_t kBroadcastEditable = ColumnMask({ColFreRx, ColName, ColScan, ColBanks});
// Name and banks belong to the memory and PMS channels only.
constexpr uint32_t kBankChannelOnly = ColumnMask({ColName, ColBanks});

// Pairs a choice column with the object name its drop-down is given.
struct ComboColumn {
    int column;
    const char* name;
};

// The drop-down editors, in the order the commit looks at them after the two frequency boxes
// (the name box sits between the two groups).
constexpr std::array<ComboColumn, 6> kCodeCombos{{
    {ColOffsetMode, "Combo_Offset"}, {ColDup, "Combo_DUP"}, {ColDeCtcss, "ComboDe_CTCSS"},
    {ColEnCtcss, "ComboEn_CTCSS"}, {ColDeDcs, "ComboDe_CDCSS"}, {ColEnDcs, "ComboEn_CDCSS"},
}};
constexpr std::array<ComboColumn, 5> kSettingCombos{{
    {ColPower, "ComboPower"}, {ColScan, "Combo_Scan"}, {ColWn, "Combo_WN"}, {ColStep, "Combo_Step"},
    {ColSqlType, "Combo_SQLType"},
}};

// The items a column's drop-down holds, or an empty list for any column without one. The
// constructor uses it to fill each combo, and showEditor uses it again to find the index of the
// cell's text.
QStringList ItemsOfColumn(int column, const LanguageTexts& texts)
{
    switch (column) {
    case ColOffsetMode: return OffsetModeList(texts);
    case ColDup: return DupList();
    case ColDeCtcss: case ColEnCtcss: return CtcssList();
    case ColDeDcs: case ColEnDcs: return DcsList();
    case ColPower: return PowerList(texts);
    case ColScan: return ScanList(texts);
    case ColWn: return WnList();
    case ColStep: return GridStepList();
    case ColSqlType: return SqlTypeList();
    default: return {};
    }
}

// The bank editor as the bank operations see it.
class BankListMarks : public BankCheckList {
public:
    // Adapts the bank QListWidget for MarkBankList. The index is a 0-based list row, and a row
    // outside the list is skipped because item() returns nullptr for it.
    explicit BankListMarks(QListWidget& list) : m_list(list) {}
    void setBankChecked(int index, bool checked) override
    {
        if (QListWidgetItem* item = m_list.item(index))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

private:
    QListWidget& m_list;
};

// Return on the main keyboard and Enter on the keypad both count.
bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

// Parented to the grid, so it is destroyed with it. The viewport pointer is taken here, while the
// grid can still be asked for it.
ChannelEditing::ChannelEditing(ChannelGrid& grid, AppState& state, Prompter& prompter, ApplyChange apply)
    : QObject(&grid)
    , m_grid(grid)
    , m_viewport(grid.viewport())
    , m_model(grid.channelModel())
    , m_state(state)
    , m_prompter(prompter)
    , m_apply(std::move(apply))
{
    // Each box commits through leaveEditorByEnter when it reports Enter.
    const auto makeText = [&](const char* name, int length, std::function<bool(QChar)> accepts) {
        auto* editor = new GridTextEditor(QLatin1String(name), length, std::move(accepts), &grid);
        connect(editor, &GridTextEditor::enterPressed, this, &ChannelEditing::leaveEditorByEnter);
        return editor;
    };
    // Each combo starts hidden and is filtered so that Enter reaches eventFilter. Every index
    // change stores at once through storeListSelection. m_comboOfColumn is indexed by column
    // number.
    const auto makeCombo = [&](const ComboColumn& entry) {
        auto* combo = new QComboBox(&grid);
        combo->setObjectName(QLatin1String(entry.name));
        combo->addItems(ItemsOfColumn(entry.column, state.texts));
        combo->setMaxVisibleItems(12);
        combo->hide();
        combo->installEventFilter(this);
        connect(combo, &QComboBox::currentIndexChanged, this,
            [this, column = entry.column](int index) { storeListSelection(column, index); });
        m_comboOfColumn[entry.column] = combo;
        return combo;
    };

    m_textFreRx = makeText("TextFreRx", kFrequencyLength, IsFrequencyChar);
    m_textFreTx = makeText("TextFreTx", kFrequencyLength, IsFrequencyChar);
    // m_editors grows in commit order: the two frequency boxes, the code combos, the name box, the
    // setting combos and then the bank list. openEditor returns the first open one in this order.
    m_editors = {m_textFreRx, m_textFreTx};
    for (const ComboColumn& entry : kCodeCombos)
        m_editors.push_back(makeCombo(entry));
    m_textName = makeText("TextName", kRadioNameLength, [](QChar c) { return IsNameChar(c); });
    m_editors.push_back(m_textName);
    for (const ComboColumn& entry : kSettingCombos)
        m_editors.push_back(makeCombo(entry));

    m_listBank = new QListWidget(&grid);
    m_listBank->setObjectName(QStringLiteral("ListBank"));
    // One checkable item per bank, all unchecked; showEditor marks them for the open row.
    for (const QString& bank : BankList()) {
        auto* item = new QListWidgetItem(bank, m_listBank);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_listBank->hide();
    m_listBank->installEventFilter(this);
    // A row is 0-based and a bank number is 1-based, so ticking the third row stores bank 3.
    connect(m_listBank, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        storeBankMark(m_listBank->row(item) + 1, item->checkState() == Qt::Checked);
    });
    m_editors.push_back(m_listBank);

    grid.setEditing(this);
    // Wheel events on the viewport reach eventFilter before the grid scrolls.
    m_viewport->installEventFilter(this);
    connect(&grid, &QAbstractItemView::doubleClicked, this, &ChannelEditing::MSFlexGrid1_DblClick);
    connect(&grid, &QAbstractItemView::clicked, this,
        [this] { MSFlexGrid1_EnterCell(m_grid.currentIndex()); });
    // Any change of either scroll bar goes to gridScrolled, which can drop the open editor
    // unsaved.
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, &ChannelEditing::gridScrolled);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, &ChannelEditing::gridScrolled);
}

ChannelEditing::~ChannelEditing() = default;

// Uses isHidden rather than isVisible, so an editor shown over its cell still counts as open while
// the grid itself is not on screen.
QWidget* ChannelEditing::openEditor() const
{
    for (QWidget* editor : m_editors) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

// Without an ApplyChange the change runs directly and no history step is made.
void ChannelEditing::apply(const QString& name, const std::function<void()>& change)
{
    if (m_apply)
        m_apply(name, change);
    else
        change();
}

// Reads the model's display text for the channel's row, so each check sees what the grid shows;
// for example, an empty receive frequency means an empty row.
QString ChannelEditing::cellText(int chNum, int column) const
{
    return m_model.data(m_model.index(ChannelTableModel::RowOfChannel(chNum), column)).toString();
}

// visualRect is in viewport coordinates, while the editors are children of the grid. The rect is
// therefore moved by the viewport's offset inside the grid: with the viewport at (40,20), a cell
// at (0,0) ends up at (40,20).
QRect ChannelEditing::cellRect(int chNum, int column) const
{
    const QRect inViewport = m_grid.visualRect(m_model.index(ChannelTableModel::RowOfChannel(chNum), column));
    return inViewport.translated(m_grid.viewport()->geometry().topLeft());
}

QString ChannelEditing::changeName(int column) const
{
    const QString header = m_model.headerData(column, Qt::Horizontal).toString();
    return m_state.texts.LanguageText(kChangeStepText).arg(header);
}

// Picks the history step for a receive-frequency commit. A number typed on an empty row is a new
// channel, and a non-number on an existing row, such as a cleared box, is a deletion. Anything
// else is a plain change of the column.
QString ChannelEditing::rxCommitName(const QString& text) const
{
    const bool hasChannel = m_state.data.working.RowExists(m_editRow);
    const bool isNumber = ParseDecimalText(text).has_value();
    if (!hasChannel && isNumber)
        return m_state.texts.LanguageText(kNewChannelText);
    if (hasChannel && !isNumber)
        return m_state.texts.LanguageText(kDeleteChannelText);
    return changeName(ColFreRx);
}

// Columns up to ColLabel, and an invalid index, return before anything is committed. Every other
// double-click commits the open editor first, even when the new cell then refuses to open one.
void ChannelEditing::MSFlexGrid1_DblClick()
{
    const QModelIndex current = m_grid.currentIndex();
    if (!current.isValid() || current.column() <= ColLabel)
        return;
    // Must run before m_editRow and m_editColumn are overwritten, because SaveOldData writes to
    // the cell they still name.
    SaveOldData();
    const int chNum = ChannelTableModel::ChannelOfRow(current.row());
    const int column = current.column();
    // Channel 1 opens only in the normal view.
    if (chNum == 1 && m_grid.ChannelView() != ViewNormal)
        return;
    if (m_grid.isRowHidden(current.row()))
        return;
    if (m_model.isGreyed(current.row(), column))
        return;
    if (InBroadcastBand(cellText(chNum, ColFreRx), m_state.identity.limits) && !MaskHas(kBroadcastEditable, column))
        return;
    // Set before the last refusals, so a filler column or a name or bank cell beyond
    // kLastBankChannel still becomes the edit cell, though no editor opens there.
    m_editRow = chNum;
    m_editColumn = column;
    if (column >= ColFiller)
        return;
    // Every column after the receive frequency needs a receive frequency first; EnsureRxEntered
    // sends the user there instead.
    if (column >= ColFreTx && !EnsureRxEntered(chNum))
        return;
    if (MaskHas(kBankChannelOnly, column) && chNum > kLastBankChannel)
        return;
    showEditor(column);
}

// On an empty row, moves the current cell to the row's receive column and runs the double-click
// again, which opens the receive box there. It then returns false, so the first call stops. The
// nested call cannot recurse further, because its column is ColFreRx.
bool ChannelEditing::EnsureRxEntered(int chNum)
{
    if (!cellText(chNum, ColFreRx).isEmpty())
        return true;
    m_grid.setCurrentIndex(m_model.index(ChannelTableModel::RowOfChannel(chNum), ColFreRx));
    MSFlexGrid1_DblClick();
    m_suppressEditorEvents = false;
    return false;
}

void ChannelEditing::showEditor(int column)
{
    const QRect cell = cellRect(m_editRow, column);
    const QString text = cellText(m_editRow, column);

    // The box named TextFreRx serves both frequency columns and the one named TextFreTx serves the
    // offset column; SaveOldData tells them apart by m_editColumn.
    GridTextEditor* textEditor = column == ColFreRx || column == ColFreTx ? m_textFreRx
        : column == ColOffset                                            ? m_textFreTx
        : column == ColName                                              ? m_textName
                                                                         : nullptr;
    if (textEditor) {
        textEditor->setGeometry(cell);
        textEditor->setText(text);
        textEditor->show();
        textEditor->raise();
        textEditor->setFocus();
        // Existing text is selected so that typing replaces it.
        if (!text.isEmpty())
            textEditor->selectAll();
        return;
    }
    if (column == ColBanks) {
        const int height = TwipsToPixels(kBankListTwips);
        // If the list would run past the grid's bottom, it is moved up so that it ends there. For
        // example, a list 180 px high over a cell at 300 in a grid 400 px high starts at 220.
        const int top = cell.top() + height > m_grid.height() ? m_grid.height() - height : cell.top();
        m_listBank->setGeometry(cell.left(), top, cell.width(), height);
        m_listBank->show();
        m_listBank->raise();
        // While it is set, the check marks placed here go through itemChanged without
        // storeBankMark storing them as the user's marks.
        m_suppressEditorEvents = true;
        BankListMarks marks(*m_listBank);
        MarkBankList(m_state.data.working.header.Banks, m_editRow, marks);
        m_suppressEditorEvents = false;
        m_listBank->setFocus();
        return;
    }
    QComboBox* combo = m_comboOfColumn[column];
    // The combo takes the cell's position and width but keeps its own height.
    combo->setGeometry(cell.left(), cell.top(), cell.width(), combo->sizeHint().height());
    combo->show();
    combo->raise();
    // Choosing the item is a selection like the user's: it is stored at once, so a value the list
    // does not hold becomes the list's first item.
    const QStringList items = ItemsOfColumn(column, m_state.texts);
    const int index = std::max(0, ListIndexOfText(items, ListTextNormalize(items, text)));
    {
        // The blocker stops setCurrentIndex from calling storeListSelection through the signal, so
        // the explicit call below stores the value exactly once.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
    storeListSelection(column, index);
    combo->setFocus();
}

void ChannelEditing::storeListSelection(int column, int index)
{
    // Skipped while the editors are being filled, and when nothing is selected (index -1).
    if (m_suppressEditorEvents || index < 0)
        return;
    // The step list of the editor leaves out 6.25 KHz; the field is a position in the full list.
    const int value = column == ColStep ? ListIndexOfText(StepList(), GridStepList().value(index)) : index;
    const int chNum = m_editRow;
    apply(changeName(column), [&] {
        SetChannelField(ChannelEditContext::Of(m_state, m_prompter), chNum, column, FieldValue::Index(value));
    });
    // Each store is followed by a redraw of the row, so the cell under the list shows the new
    // value at once.
    m_model.ReShowGrid(chNum);
}

void ChannelEditing::storeBankMark(int bank, bool marked)
{
    // Each tick or untick is its own change.
    if (m_suppressEditorEvents)
        return;
    const int chNum = m_editRow;
    apply(changeName(ColBanks), [&] { SetBankMember(m_state.data.working.header.Banks, chNum, bank, marked); });
    m_model.ReShowGrid(chNum);
}

void ChannelEditing::SaveOldData()
{
    const int chNum = m_editRow;
    const ChannelEditContext edit = ChannelEditContext::Of(m_state, m_prompter);
    // The text is taken and the box hidden before anything is stored, so that a message shown
    // while storing finds no editor left to commit a second time.
    if (!m_textFreRx->isHidden()) {
        // Only one text box is handled per call; each branch returns after storing.
        const QString text = m_textFreRx->text();
        hideEditor(*m_textFreRx);
        if (m_editColumn == ColFreRx)
            apply(rxCommitName(text), [&] { StoreRxText(edit, chNum, text); });
        else {
            // Storing a transmit frequency on a row that does not exist yet creates a channel, and
            // the step is named for that.
            const QString name = m_state.data.working.RowExists(chNum) ? changeName(ColFreTx)
                                                                      : m_state.texts.LanguageText(kNewChannelText);
            apply(name, [&] { StoreTxText(edit, chNum, text); });
        }
        m_model.ReShowGrid(chNum);
        return;
    }
    // Stores only when the box was opened for this column; otherwise it is just hidden.
    const auto storeText = [&](GridTextEditor& editor, int column) {
        const QString text = editor.text();
        hideEditor(editor);
        if (m_editColumn != column)
            return;
        apply(changeName(column), [&] { SetChannelField(edit, chNum, column, FieldValue::Text(text)); });
        m_model.ReShowGrid(chNum);
    };
    if (!m_textFreTx->isHidden()) {
        storeText(*m_textFreTx, ColOffset);
        return;
    }
    if (!m_textName->isHidden()) {
        storeText(*m_textName, ColName);
        return;
    }
    // A list's value was stored when it was chosen.
    if (QWidget* list = openEditor())
        hideEditor(*list);
}

// Hides every open editor and stores nothing, so typed text is lost.
void ChannelEditing::SetEditOver()
{
    for (QWidget* editor : m_editors) {
        if (!editor->isHidden())
            hideEditor(*editor);
    }
}

void ChannelEditing::hideEditor(QWidget& editor)
{
    // Focus returns to the grid only when it was in the editor or a widget inside it. Otherwise Qt
    // would pass it on to the next widget in the chain, and hiding an editor while the focus is
    // elsewhere leaves that focus alone.
    const bool hadFocus = editor.hasFocus() || editor.isAncestorOf(QApplication::focusWidget());
    editor.hide();
    if (hadFocus)
        m_grid.setFocus();
}

void ChannelEditing::leaveEditorByEnter()
{
    SaveOldData();
    // Focus goes back to the grid even when the editor did not hold it.
    m_grid.setFocus();
}

void ChannelEditing::MSFlexGrid1_EnterCell(const QModelIndex& current)
{
    // The current cell moving onto the very receive cell whose box is open on that row leaves the
    // box open and uncommitted.
    if (current.isValid() && ChannelTableModel::ChannelOfRow(current.row()) == m_editRow
        && current.column() == ColFreRx && !m_textFreRx->isHidden())
        return;
    SaveOldData();
}

void ChannelEditing::gridScrolled()
{
    // Scroll changes made while the grid reports that it is relaying out keep the editor; any
    // other scroll drops it unsaved.
    if (!m_grid.isRelayingOut())
        SetEditOver();
}

bool ChannelEditing::MSFlexGrid1_KeyDown(const QKeyEvent& event)
{
    // The keypad modifier is masked off, so only Ctrl with C, X or V passes.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers != Qt::ControlModifier || (key != Qt::Key_C && key != Qt::Key_X && key != Qt::Key_V))
        return false;
    const QModelIndex current = m_grid.currentIndex();
    const int chNum = current.isValid() ? ChannelTableModel::ChannelOfRow(current.row()) : 0;
    // Returns true for these keys even when nothing is done, so the caller treats them as taken;
    // only channels 1 to kLastBankChannel can be copied, cut or pasted.
    if (chNum < 1 || chNum > kLastBankChannel)
        return true;
    ChannelClipboard& clipboard = m_state.clipboard;
    const ChannelEditContext edit = ChannelEditContext::Of(m_state, m_prompter);
    switch (key) {
    case Qt::Key_C:
        // Copying is neither a history step nor a redraw; cut and paste go through apply and
        // redraw the row.
        clipboard.ClipboardArmed = true;
        CopyChannel(m_state.data.working, clipboard, chNum);
        return true;
    case Qt::Key_X:
        clipboard.ClipboardArmed = true;
        apply(m_state.texts.LanguageText(kCutChannelText), [&] { CutChannel(edit, clipboard, chNum); });
        break;
    default:
        // Paste does nothing until a copy or cut has armed the clipboard.
        if (!clipboard.ClipboardArmed)
            return true;
        apply(m_state.texts.LanguageText(kPasteChannelText), [&] { PasteChannel(edit, clipboard, chNum); });
        break;
    }
    m_model.ReShowGrid(chNum);
    return true;
}

bool ChannelEditing::eventFilter(QObject* watched, QEvent* event)
{
    // Viewport events are never consumed, so after wheelNotch the grid still scrolls as usual.
    if (watched == m_viewport) {
        if (event->type() == QEvent::Wheel)
            wheelNotch(*event);
        return false;
    }
    // Enter in a list hides it (its value is stored already) and goes back to the grid.
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<const QKeyEvent&>(*event))) {
        leaveEditorByEnter();
        return true;
    }
    return false;
}

void ChannelEditing::wheelNotch(const QEvent& event)
{
    // One notch of a plain wheel, with no key or button held, also moves the current row; the grid
    // still scrolls as usual afterwards. High-resolution wheels send smaller steps and only scroll.
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (!m_grid.hasFocus() || wheel.modifiers() != Qt::NoModifier || wheel.buttons() != Qt::NoButton
        || wheel.angleDelta().x() != 0)
        return;
    const int delta = wheel.angleDelta().y();
    // A delta of +120 sends Up and -120 sends Down. A single event of -240, or a smaller
    // high-resolution step, is ignored.
    if (delta != kWheelNotch && delta != -kWheelNotch)
        return;
    QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    // Sent synchronously, so the current row moves before the grid handles the wheel itself.
    QCoreApplication::sendEvent(&m_grid, &arrow);
}

} // namespace zw7j
