#include "grid/CellEditorController.h"

#include "core/BankOps.h"
#include "core/ChannelFieldRules.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/GridTextEditor.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/ScreenReaderNotice.h"
#include "ui/Twips.h"
#include "values/Bands.h"
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/Frequency.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

namespace zw7j {

namespace {

constexpr int kBankListTwips = 2760;    // ten items
constexpr int kWheelNotch = 120;
constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kLastAscii = 126;
constexpr char16_t kDelete = 127;

// Language texts of the history's step names: "%1 change" with a column's header, and the steps
// that add or remove a whole channel.

// Cells of a broadcast-band channel that still open an editor.
constexpr uint32_t kBroadcastEditable = ColumnMask({ColFreRx, ColName, ColScan, ColBanks});
// Name and banks belong to the memory and PMS channels only.
constexpr uint32_t kBankChannelOnly = ColumnMask({ColName, ColBanks});

struct ListColumn {
    int column;
    const char* name;
};

// The drop-down editors, in the order the commit looks at them after the two frequency boxes
// (the name box sits between the two groups).
constexpr std::array<ListColumn, 6> kCodeCombos{{
    {ColOffsetMode, "offsetModeEditor"}, {ColDup, "shiftEditor"}, {ColDeCtcss, "decodeCtcssEditor"},
    {ColEnCtcss, "encodeCtcssEditor"}, {ColDeDcs, "decodeDcsEditor"}, {ColEnDcs, "encodeDcsEditor"},
}};
constexpr std::array<ListColumn, 5> kSettingCombos{{
    {ColPower, "powerEditor"}, {ColScan, "scanEditor"}, {ColWn, "bandwidthEditor"}, {ColStep, "stepEditor"},
    {ColSqlType, "squelchTypeEditor"},
}};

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
    explicit BankListMarks(QListWidget& list) : m_list(list) {}
    void setBankChecked(int index, bool checked) override
    {
        if (QListWidgetItem* item = m_list.item(index))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

private:
    QListWidget& m_list;
};

bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Keys that edit text or a list where an editor has the focus, and are shortcuts of the grid's
// commands elsewhere (Alt+arrows open and close a list; Insert toggles overwriting).
bool IsEditingKey(const QKeyEvent& event)
{
    static constexpr std::array kKeys{QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
        QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll};
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrlY = event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier;
    const bool altArrow = (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && modifiers == Qt::AltModifier;
    const bool ctrlPlus = event.key() == Qt::Key_Plus && (modifiers & Qt::ControlModifier);
    return ctrlY || altArrow || ctrlPlus || event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert
        || std::any_of(kKeys.begin(), kKeys.end(), [&](QKeySequence::StandardKey key) { return event.matches(key); });
}

} // namespace

CellEditorController::CellEditorController(ChannelGrid& grid, AppState& state, Prompter& prompter, ApplyChange apply)
    : QObject(&grid)
    , m_grid(grid)
    , m_viewport(grid.viewport())
    , m_model(grid.channelModel())
    , m_state(state)
    , m_prompter(prompter)
    , m_apply(std::move(apply))
    , m_editorLayer(new QWidget(&grid))
{
    // The editors lie on a layer of their own over the grid: a screen reader finds a widget only
    // among the children its parent names, and a table names only its cells.
    m_editorLayer->setObjectName(QStringLiteral("editorLayer"));
    m_editorLayer->hide();
    const auto makeText = [&](const char* name, int length, std::function<QString(QChar)> spelling) {
        auto* editor = new GridTextEditor(QLatin1String(name), length, std::move(spelling), m_editorLayer);
        connect(editor, &GridTextEditor::enterPressed, this, &CellEditorController::leaveEditorByEnter);
        connect(editor, &GridTextEditor::escapePressed, this, &CellEditorController::discardOpenEditor);
        editor->installEventFilter(this);
        return editor;
    };
    const auto makeCombo = [&](const ListColumn& entry) {
        auto* combo = new DropDownList(m_editorLayer);
        combo->setObjectName(QLatin1String(entry.name));
        combo->addItems(ItemsOfColumn(entry.column, state.texts));
        combo->setMaxVisibleItems(12);
        combo->hide();
        combo->installEventFilter(this);
        // Escape in the dropped-down list closes the list and the editor together.
        combo->view()->installEventFilter(this);
        connect(combo, &QComboBox::currentIndexChanged, this,
            [this, column = entry.column](int index) { storeListSelection(column, index); });
        m_listOfColumn[entry.column] = combo;
        return combo;
    };

    const auto frequencyChar = [](QChar c) { return IsFrequencyChar(c) ? QString(c) : QString(); };
    m_frequencyEditor = makeText("frequencyEditor", kTypedFrequencyLength, frequencyChar);
    m_offsetEditor = makeText("offsetEditor", kTypedFrequencyLength, frequencyChar);
    m_editors = {m_frequencyEditor, m_offsetEditor};
    for (const ListColumn& entry : kCodeCombos)
        m_editors.push_back(makeCombo(entry));
    m_nameEditor = makeText("nameEditor", kRadioNameLength, NameCharsOf);
    m_editors.push_back(m_nameEditor);
    for (const ListColumn& entry : kSettingCombos)
        m_editors.push_back(makeCombo(entry));

    m_bankEditor = new QListWidget(m_editorLayer);
    m_bankEditor->setObjectName(QStringLiteral("bankEditor"));
    for (const QString& bank : BankList()) {
        auto* item = new QListWidgetItem(bank, m_bankEditor);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_bankEditor->hide();
    m_bankEditor->installEventFilter(this);
    connect(m_bankEditor, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const bool marked = item->checkState() == Qt::Checked;
        storeBankMark(m_bankEditor->row(item) + 1, marked);
        if (!m_suppressEditorEvents)
            TellItemCheckChanged(*m_bankEditor, m_bankEditor->indexFromItem(item));
    });
    m_editors.push_back(m_bankEditor);

    grid.setEditing(this);
    m_viewport->installEventFilter(this);
    connect(&grid, &QAbstractItemView::doubleClicked, this, &CellEditorController::openEditorAtCurrentCell);
    connect(&grid, &QAbstractItemView::clicked, this,
        [this] { currentCellChanged(m_grid.currentIndex()); });
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, &CellEditorController::gridScrolled);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CellEditorController::gridScrolled);
}

CellEditorController::~CellEditorController() = default;

QWidget* CellEditorController::openEditor() const
{
    for (QWidget* editor : m_editors) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

void CellEditorController::apply(const QString& name, const std::function<void()>& change, int mergeKey)
{
    if (m_apply)
        m_apply(name, change, mergeKey);
    else
        change();
}

GridTextEditor* CellEditorController::textEditorOfColumn(int column) const
{
    switch (column) {
    case ColFreRx: case ColFreTx: return m_frequencyEditor;
    case ColOffset: return m_offsetEditor;
    case ColName: return m_nameEditor;
    default: return nullptr;
    }
}

QString CellEditorController::cellText(int chNum, int column) const
{
    return m_model.data(m_model.index(ChannelTableModel::RowOfChannel(chNum), column)).toString();
}

QRect CellEditorController::cellRect(int chNum, int column) const
{
    const QRect inViewport = m_grid.visualRect(m_model.index(ChannelTableModel::RowOfChannel(chNum), column));
    return inViewport.translated(m_grid.viewport()->geometry().topLeft());
}

QString CellEditorController::changeName(int column) const
{
    const QString header = m_model.headerData(column, Qt::Horizontal).toString();
    return m_state.texts.LanguageText(TextId::Grid::ChangeStep).arg(header);
}

QString CellEditorController::rxCommitName(const QString& text) const
{
    const bool hasChannel = m_state.data.working.RowExists(m_editRow);
    const bool isNumber = ParseDecimalText(text).has_value();
    if (!hasChannel && isNumber)
        return m_state.texts.LanguageText(TextId::Grid::NewChannelStep);
    if (hasChannel && !isNumber)
        return m_state.texts.LanguageText(TextId::Grid::DeleteChannelStep);
    return changeName(ColFreRx);
}

void CellEditorController::openEditorAtCurrentCell()
{
    const QModelIndex current = m_grid.currentIndex();
    if (!current.isValid() || current.column() <= ColLabel)
        return;
    commitOpenEditor();
    if (cellRefusesEditing(current))
        return;
    const int chNum = ChannelTableModel::ChannelOfRow(current.row());
    const int column = current.column();
    m_editRow = chNum;
    m_editColumn = column;
    if (column >= ColFiller)
        return;
    if (column >= ColFreTx && !EnsureRxEntered(chNum))
        return;
    if (MaskHas(kBankChannelOnly, column) && chNum > kLastBankChannel)
        return;
    showEditor(column);
}

bool CellEditorController::cellRefusesEditing(const QModelIndex& cell) const
{
    // Row 1 may still be current after a view change that hides it.
    const int chNum = ChannelTableModel::ChannelOfRow(cell.row());
    return (chNum == 1 && m_grid.ChannelView() != ViewNormal) || m_grid.isRowHidden(cell.row())
        || m_model.isGreyed(cell.row(), cell.column())
        || (InBroadcastBand(cellText(chNum, ColFreRx), m_state.identity.limits) && !MaskHas(kBroadcastEditable, cell.column()));
}

int CellEditorController::editableChannelAtCurrentCell() const
{
    const QModelIndex current = m_grid.currentIndex();
    if (!current.isValid() || current.column() <= ColLabel || current.column() >= ColFiller || cellRefusesEditing(current))
        return 0;
    const int chNum = ChannelTableModel::ChannelOfRow(current.row());
    const int column = current.column();
    // An empty row takes only its receive frequency; name and banks belong to memory and PMS rows.
    const bool refused = (column >= ColFreTx && cellText(chNum, ColFreRx).isEmpty())
        || (MaskHas(kBankChannelOnly, column) && chNum > kLastBankChannel);
    return refused ? 0 : chNum;
}

bool CellEditorController::handleEditKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const QModelIndex current = m_grid.currentIndex();
    if (event.key() == Qt::Key_F2) {
        openEditorAtCurrentCell();
        if (auto* text = qobject_cast<GridTextEditor*>(openEditor()))
            text->end(false);
        return true;
    }
    const QString typed = event.text();
    if (typed.size() != 1 || typed.front().unicode() < kFirstPrintable || typed.front().unicode() == kDelete)
        return false;
    const QChar key = typed.front();
    const int column = current.column();
    GridTextEditor* text = textEditorOfColumn(column);
    // A key beyond ASCII starts only a text that spells it (a name's "Ü").
    if (key.unicode() > kLastAscii && !text)
        return false;
    // Every printable key is the grid's: none of them jumps to a row by its text.
    if (!editableChannelAtCurrentCell()) {
        const int chNum = ChannelTableModel::ChannelOfRow(current.row());
        if (current.column() > ColFreRx && current.column() < ColFiller && cellText(chNum, ColFreRx).isEmpty()) {
            const QString why = m_state.texts.LanguageText(TextId::ScreenReader::EmptyRowTakesRxFirst);
            TellScreenReaderAt(m_grid, why.arg(ChannelLabel(chNum)), false);
        }
        return true;
    }
    if (text) {
        const QString taken = text->typed(key);
        if (taken.isEmpty())
            return true;
        openEditorAtCurrentCell();
        text->setText(taken.left(text->maxLength()));
        return true;
    }
    if (!key.isLetterOrNumber() && key != QLatin1Char(' '))
        return true;
    openEditorAtCurrentCell();
    openListAt(key);
    return true;
}

void CellEditorController::openListAt(QChar first)
{
    if (first == QLatin1Char(' ')) {
        if (DropDownList* combo = m_listOfColumn[m_editColumn]; combo && !combo->isHidden())
            combo->showPopup();
        else if (!m_bankEditor->isHidden())
            m_bankEditor->setCurrentRow(std::max(0, m_bankEditor->currentRow()));
        return;
    }
    // The key starts the list's search: the keys typed next into the list go on with it.
    if (DropDownList* combo = m_listOfColumn[m_editColumn]; combo && !combo->isHidden()) {
        combo->searchOnOpening(QString(first));
    } else if (!m_bankEditor->isHidden() && first.isDigit()) {
        goToTypedBank(first);
    } else if (!m_bankEditor->isHidden()) {
        for (int i = 0; i < m_bankEditor->count(); ++i) {
            if (m_bankEditor->item(i)->text().startsWith(first, Qt::CaseInsensitive)) {
                m_bankEditor->setCurrentRow(i);
                return;
            }
        }
    }
}

bool CellEditorController::EnsureRxEntered(int chNum)
{
    if (!cellText(chNum, ColFreRx).isEmpty())
        return true;
    m_grid.setCurrentIndex(m_model.index(ChannelTableModel::RowOfChannel(chNum), ColFreRx));
    openEditorAtCurrentCell();
    m_suppressEditorEvents = false;
    return false;
}

void CellEditorController::showEditor(int column)
{
    const QRect cell = cellRect(m_editRow, column);
    const QString text = cellText(m_editRow, column);
    // A screen reader names the open editor by its column and channel.
    const QString columnName = m_state.texts.LanguageText(TextId::ScreenReader::CellEditor)
        .arg(m_model.headerData(column, Qt::Horizontal).toString().simplified(), ChannelLabel(m_editRow));

    if (GridTextEditor* textEditor = textEditorOfColumn(column)) {
        textEditor->setGeometry(cell);
        SetRunTimeName(*textEditor, columnName);
        reveal(*textEditor);
        // The focus first: a screen reader that learns of a changed text before the focus moves
        // there follows the text silently and then takes the focus as nothing new.
        textEditor->setFocus();
        textEditor->setText(text);
        m_openedText = text;
        if (!text.isEmpty())
            textEditor->selectAll();
        return;
    }
    ++m_listSession;
    keepOpenedRow();
    if (column == ColBanks) {
        // In a short window the list keeps to the grid and scrolls, rather than being cut off.
        const int height = std::min(TwipsToPixels(kBankListTwips), m_grid.height());
        const int top = std::max(0, cell.top() + height > m_grid.height() ? m_grid.height() - height : cell.top());
        m_bankEditor->setGeometry(cell.left(), top, cell.width(), height);
        SetRunTimeName(*m_bankEditor, columnName);
        reveal(*m_bankEditor);
        m_suppressEditorEvents = true;
        BankListMarks marks(*m_bankEditor);
        MarkBanksHolding(m_state.data.working.header.Banks, m_editRow, marks);
        m_suppressEditorEvents = false;
        if (!m_bankEditor->currentIndex().isValid())
            m_bankEditor->setCurrentRow(0);
        m_bankEditor->setFocus();
        // The screen reader reads the bank the keys start on, not only the size of the list.
        TellItemFocused(*m_bankEditor, m_bankEditor->currentIndex());
        return;
    }
    DropDownList* combo = m_listOfColumn[column];
    combo->setGeometry(cell.left(), cell.top(), cell.width(), combo->sizeHint().height());
    SetRunTimeName(*combo, columnName);
    reveal(*combo);
    // Opening only shows the stored value; a value the list lacks (a 6.25 KHz step, a position
    // outside the list) shows as the cell does, with no entry chosen, until the user picks one.
    {
        const QSignalBlocker quiet(combo);
        combo->setPlaceholderText(text);
        combo->setCurrentIndex(ListIndexOfText(ItemsOfColumn(column, m_state.texts), text));
    }
    combo->setFocus();
}

void CellEditorController::storeListSelection(int column, int index)
{
    if (m_suppressEditorEvents || index < 0)
        return;
    // The step list of the editor leaves out 6.25 KHz; the field is a position in the full list.
    const int value = column == ColStep ? ListIndexOfText(StepList(), GridStepList().value(index)) : index;
    const int chNum = m_editRow;
    if (m_openedRow)
        m_openedRow->chosen = true;
    apply(changeName(column), [&] {
        SetChannelField(ChannelEditContext::Of(m_state, m_prompter), chNum, column, FieldValue::Index(value));
    }, m_listSession);
    m_model.refreshRow(chNum);
}

void CellEditorController::storeBankMark(int bank, bool marked)
{
    if (m_suppressEditorEvents)
        return;
    const int chNum = m_editRow;
    if (m_openedRow)
        m_openedRow->chosen = true;
    apply(changeName(ColBanks), [&] { SetBankMember(m_state.data.working.header.Banks, chNum, bank, marked); }, m_listSession);
    m_model.refreshRow(chNum);
}

void CellEditorController::goToTypedBank(QChar digit)
{
    // Digits typed in quick succession make one number: 1 then 0 is bank 10, as is 0 alone.
    if (!m_sinceBankDigit.isValid() || m_sinceBankDigit.elapsed() > QApplication::keyboardInputInterval())
        m_bankDigits.clear();
    m_sinceBankDigit.start();
    m_bankDigits += digit;
    int bank = m_bankDigits.toInt();
    if (bank < 1 || bank > kBankCount) {
        m_bankDigits = digit;
        bank = digit.digitValue();
    }
    m_bankEditor->setCurrentRow((bank == 0 ? kBankCount : bank) - 1);
}

void CellEditorController::keepOpenedRow()
{
    const DataCopy& data = m_state.data.working;
    const int slot = data.FindRow(m_editRow);
    m_openedRow.reset();
    if (slot >= 0)
        m_openedRow = OpenedRow{data.rows[slot], data.FreTx[slot], data.header.Banks};
}

void CellEditorController::putBackOpenedRow()
{
    if (!m_openedRow || !m_openedRow->chosen)
        return;
    const OpenedRow opened = *std::exchange(m_openedRow, std::nullopt);
    const int chNum = m_editRow;
    // Choosing the old entry again would not do: a shift chosen on the way may have shortened the
    // offset, and a bank marked again takes the first empty slot, not its own. The whole row goes
    // back, as one change with the list's choices, so that no step is left of them.
    apply(changeName(m_editColumn), [&] {
        DataCopy& data = m_state.data.working;
        const int slot = data.FindRow(chNum);
        if (slot < 0)
            return;
        data.rows[slot] = opened.row;
        data.FreTx[slot] = opened.freTx;
        // While its editor is open only this channel's bank slots can change.
        data.header.Banks = opened.banks;
    }, m_listSession);
    m_model.refreshRow(chNum);
}

bool CellEditorController::commitOpenEditor()
{
    const int chNum = m_editRow;
    const ChannelEditContext edit = ChannelEditContext::Of(m_state, m_prompter);
    // The text is taken and the box hidden before anything is stored, so that a message shown
    // while storing finds no editor left to commit a second time.
    if (!m_frequencyEditor->isHidden()) {
        const QString text = m_frequencyEditor->text();
        hideEditor(*m_frequencyEditor);
        // The text as it opened would at best store the value again, and at worst round it.
        if (text == m_openedText)
            return true;
        bool stored = true;
        if (m_editColumn == ColFreRx) {
            // Clearing a memory channel that must stay is refused with a message: it still exists.
            const bool deletes = m_state.data.working.RowExists(chNum) && !ParseDecimalText(text).has_value();
            apply(rxCommitName(text), [&] { StoreRxText(edit, chNum, text); });
            stored = !(deletes && chNum <= kLastMemoryChannel && m_state.data.working.RowExists(chNum));
        } else {
            const QString name = m_state.data.working.RowExists(chNum) ? changeName(ColFreTx)
                                                                      : m_state.texts.LanguageText(TextId::Grid::NewChannelStep);
            apply(name, [&] { StoreTxText(edit, chNum, text); });
        }
        m_model.refreshRow(chNum);
        return stored;
    }
    const auto storeText = [&](GridTextEditor& editor, int column) {
        const QString text = editor.text();
        hideEditor(editor);
        if (m_editColumn != column || text == m_openedText)
            return;
        apply(changeName(column), [&] { SetChannelField(edit, chNum, column, FieldValue::Text(text)); });
        m_model.refreshRow(chNum);
    };
    if (!m_offsetEditor->isHidden())
        storeText(*m_offsetEditor, ColOffset);
    else if (!m_nameEditor->isHidden())
        storeText(*m_nameEditor, ColName);
    // A list's value was stored when it was chosen.
    else if (QWidget* list = openEditor())
        hideEditor(*list);
    return true;
}

void CellEditorController::discardOpenEditor()
{
    for (QWidget* editor : m_editors) {
        if (!editor->isHidden())
            hideEditor(*editor);
    }
}

void CellEditorController::reveal(QWidget& editor)
{
    // The layer covers the grid, so the editor keeps the grid's coordinates, and takes the mouse
    // only where the editor is.
    m_editorLayer->setGeometry(m_grid.rect());
    m_editorLayer->setMask(editor.geometry());
    m_editorLayer->show();
    m_editorLayer->raise();
    editor.show();
    editor.raise();
}

void CellEditorController::hideEditor(QWidget& editor)
{
    // The grid takes the focus before the editor goes, or hiding the editor would hand it on to
    // the next control of the window first, and a screen reader would follow it there.
    if (editor.hasFocus() || editor.isAncestorOf(QApplication::focusWidget()))
        m_grid.setFocus();
    editor.hide();
    if (!openEditor())
        m_editorLayer->hide();
}

void CellEditorController::leaveEditorByEnter()
{
    commitOpenEditor();
    m_grid.setFocus();
}

void CellEditorController::currentCellChanged(const QModelIndex& current)
{
    if (current.isValid() && ChannelTableModel::ChannelOfRow(current.row()) == m_editRow
        && current.column() == ColFreRx && !m_frequencyEditor->isHidden())
        return;
    commitOpenEditor();
}

void CellEditorController::gridScrolled()
{
    if (!m_grid.isRelayingOut())
        discardOpenEditor();
}

bool CellEditorController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport) {
        if (event->type() == QEvent::Wheel)
            wheelNotch(*event);
        return false;
    }
    // The grid's own shortcuts (the channel clipboard, Delete, undo) never fire while an editor
    // has the focus: the key goes to the editor instead.
    if (event->type() == QEvent::ShortcutOverride && IsEditingKey(static_cast<const QKeyEvent&>(*event))) {
        event->accept();
        return false;
    }
    if (event->type() != QEvent::KeyPress || qobject_cast<GridTextEditor*>(watched))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == m_bankEditor && key.text().size() == 1 && key.text().front().isDigit()
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        goToTypedBank(key.text().front());
        return true;
    }
    // Enter in a list hides it (its value is stored already) and goes back to the grid; in a
    // dropped-down list it first chooses the entry, as usual.
    const bool droppedDownList = qobject_cast<QAbstractItemView*>(watched) && watched != m_bankEditor;
    if (IsEnterKey(key) && !droppedDownList) {
        leaveEditorByEnter();
        return true;
    }
    // Escape closes a list, dropped down or not, and its editor, and takes back every choice made
    // in it.
    if (key.key() == Qt::Key_Escape) {
        for (DropDownList* combo : m_listOfColumn) {
            if (combo && combo->view() == watched)
                combo->hidePopup();
        }
        discardOpenEditor();
        putBackOpenedRow();
        return true;
    }
    return false;
}

void CellEditorController::wheelNotch(const QEvent& event)
{
    // One notch of a plain wheel, with no key or button held, also moves the current row; the grid
    // still scrolls as usual afterwards. High-resolution wheels send smaller steps and only scroll.
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (!m_grid.hasFocus() || wheel.modifiers() != Qt::NoModifier || wheel.buttons() != Qt::NoButton
        || wheel.angleDelta().x() != 0)
        return;
    const int delta = wheel.angleDelta().y();
    if (delta != kWheelNotch && delta != -kWheelNotch)
        return;
    QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_grid, &arrow);
}

} // namespace zw7j
