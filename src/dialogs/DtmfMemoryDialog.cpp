/*
 * Edits DTMF options: three drop-down lists and a one-column grid of memories. All edits go into a
 * copy of the caller's settings, and only OK (storeAndClose) copies that back to the caller, so
 * Cancel leaves the caller's settings unchanged. A memory is edited in a single line edit laid
 * over its cell, opened by activating the cell, by F2, or by typing a key a memory can hold. Enter
 * or moving the focus away stores the text padded to the fixed width, updates the cell, and
 * refreshes the cell's screen-reader text.
 */
#include "dialogs/DtmfMemoryDialog.h"

#include "core/OptionStoring.h"
#include "dialogs/KeyFilteredEdit.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/Mnemonics.h"
#include "ui/ScreenReaderNotice.h"
#include "ui/Twips.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zw7j {

namespace {

// Widths are given in twips and turned into pixels with TwipsToPixels.
constexpr int kNumberColumnTwips = 500;
constexpr int kMemoryColumnTwips = 2500;

// A list showing the entry at the stored position, or its first entry when out of range.
QComboBox* StoredList(const char* name, const QStringList& entries, int16_t value, QWidget* parent)
{
    auto* list = new DropDownList(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    // A stored value outside the list, such as -1 or 99, shows entry 0, and OK then stores 0.
    list->setCurrentIndex(value >= 0 && value < entries.size() ? value : 0);
    return list;
}

} // namespace

DtmfMemoryDialog::DtmfMemoryDialog(OptionSettings& ownerWork, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_owner(ownerWork)
    , m_work(ownerWork)
    , m_delay(StoredList("dtmfDelayChoice", DtmfDelayList(), m_work.DtmfDelay, this))
    , m_speed(StoredList("dtmfSpeedChoice", DtmfSpeedList(), m_work.DtmfSpeed, this))
    , m_mode(StoredList("dtmfModeChoice", DtmfModeList(), m_work.DtmfMode, this))
    , m_grid(new QTableWidget(kDtmfMemoryCount, 1, this))
    , m_edit(new KeyFilteredEdit(kDtmfMemoryWidth, DtmfChar, m_grid->viewport()))
    , m_memoryName(texts.LanguageText(TextId::AccessibleName::DtmfMemory))
    , m_memoryCell(texts.LanguageText(TextId::ScreenReader::DtmfMemory))
    , m_emptyMemoryCell(texts.LanguageText(TextId::ScreenReader::DtmfMemoryEmpty))
{
    setObjectName(QStringLiteral("DtmfMemoryDialog"));
    setWindowTitle(QStringLiteral("DTMF"));

    m_grid->setObjectName(QStringLiteral("memoryGrid"));
    SetAccessibleNameId(*m_grid, TextId::AccessibleName::DtmfMemories);
    ReadCurrentItemOnFocus(*m_grid);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("DTMF")});
    // The table's own editors are switched off, so every edit goes through m_edit and
    // storeEditedMemory.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab and Enter leave the grid (and its edit box) for the next control.
    m_grid->setTabKeyNavigation(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->verticalHeader()->setFixedWidth(TwipsToPixels(kNumberColumnTwips));
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setColumnWidth(0, TwipsToPixels(kMemoryColumnTwips));
    for (int memory = 0; memory < kDtmfMemoryCount; ++memory) {
        // The stored fixed-width text is trimmed for display, and storeEditedMemory pads it again
        // when it stores it.
        auto* cell = new QTableWidgetItem(TrimFixedText(m_work.DtmfMemories[memory]));
        cell->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(memory, 0, cell);
        nameMemoryCell(memory + 1);
    }
    // The whole grid shows, without scrolling.
    m_grid->setFixedSize(m_grid->verticalHeader()->width() + m_grid->columnWidth(0) + 2 * m_grid->frameWidth(),
        m_grid->horizontalHeader()->sizeHint().height() + m_grid->verticalHeader()->length() + 2 * m_grid->frameWidth());
    // A double-click or Enter on a memory edits it.
    connect(m_grid, &QTableWidget::activated, this, [this](const QModelIndex& cell) { editMemory(cell.row() + 1); });
    // The filter catches F2 and typed keys on the grid so they open the memory edit.
    m_grid->installEventFilter(this);

    m_edit->setObjectName(QStringLiteral("memoryEdit"));
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->hide();
    // Moving the focus away, for example by clicking a list, keeps what was typed instead of
    // dropping it.
    connect(m_edit, &KeyFilteredEdit::focusLost, this, &DtmfMemoryDialog::storeEditedMemory);
    m_edit->installEventFilter(this);

    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("DTMF Mode"), m_mode);
    lists->addRow(QStringLiteral("DTMF Delay"), m_delay);
    lists->addRow(QStringLiteral("DTMF Speed"), m_speed);
    // Tab follows the rows as they are shown.
    setTabOrder(m_mode, m_delay);
    setTabOrder(m_delay, m_speed);
    setTabOrder(m_speed, m_grid);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Neither is the default button: Enter in a list or a memory never closes the dialog (Enter on
    // a focused button presses it, as everywhere).
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &DtmfMemoryDialog::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized, which matches the fixed-size grid.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);
    MarkLabelMnemonics(*this);
}

void DtmfMemoryDialog::editMemory(int row)
{
    // Rows are numbered from 1, and any other value opens nothing.
    if (row < 1 || row > kDtmfMemoryCount)
        return;
    m_editRow = row;
    QTableWidgetItem* cell = m_grid->item(row - 1, 0);
    m_edit->setGeometry(m_grid->visualItemRect(cell));
    m_edit->setText(cell->text());
    // The edit's screen-reader name includes the memory's number, such as "3" for the third row.
    SetRunTimeName(*m_edit, m_memoryName.arg(row));
    m_edit->show();
    m_edit->setFocus();
    // Existing text is selected so that typing replaces it.
    if (!m_edit->text().isEmpty())
        m_edit->selectAll();
}

void DtmfMemoryDialog::storeEditedMemory()
{
    // This runs from focus loss, Enter and OK. A hidden edit means nothing is open, so a second
    // call does nothing.
    if (!m_edit->isVisible() || m_editRow < 1)
        return;
    // The stored memory is padded to kDtmfMemoryWidth, while the cell shows the text as typed.
    m_work.DtmfMemories[m_editRow - 1] = PadFixedText(m_edit->text(), kDtmfMemoryWidth);
    m_grid->item(m_editRow - 1, 0)->setText(m_edit->text());
    nameMemoryCell(m_editRow);
    m_edit->hide();
}

void DtmfMemoryDialog::nameMemoryCell(int row)
{
    QTableWidgetItem* cell = m_grid->item(row - 1, 0);
    // An empty memory gets its own text, which carries only the row number. A filled memory's text
    // carries the row and its value.
    cell->setData(Qt::AccessibleTextRole,
        cell->text().isEmpty() ? m_emptyMemoryCell.arg(row) : m_memoryCell.arg(row).arg(cell->text()));
}

bool DtmfMemoryDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here, and every other event passes on.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter stores the memory and goes back to the memories, which read the value stored.
    if (watched == m_edit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // The memories take the focus before the box goes, so that it never passes elsewhere.
        m_grid->setFocus();
        // If moving the focus has already stored the memory, this call finds the edit hidden and
        // returns.
        storeEditedMemory();
        return true;
    }
    // Keys open an edit only on the grid, and only when a cell is current.
    if (watched != m_grid || !m_grid->currentIndex().isValid())
        return QDialog::eventFilter(watched, event);
    // Shift is allowed because some DTMF characters need it, while Ctrl, Alt or Meta combinations
    // are left to the grid.
    const bool typed = key->text().size() == 1 && key->text().front().isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key->key() != Qt::Key_F2 && !typed)
        return QDialog::eventFilter(watched, event);
    // The typed key is the new text's first character, with the cursor after it; a key a memory
    // cannot hold opens nothing.
    const QChar first = typed ? DtmfChar(key->text().front()) : QChar();
    // The key is consumed so the grid does not act on it, for example by jumping to a matching
    // row.
    if (typed && first.isNull())
        return true;
    editMemory(m_grid->currentIndex().row() + 1);
    // The typed character replaces the opened text, leaving the cursor after it.
    if (typed)
        m_edit->setText(QString(first));
    return true;
}

void DtmfMemoryDialog::storeAndClose()
{
    // An edit that is still open is stored first, so a memory being typed when OK is pressed is
    // kept.
    storeEditedMemory();
    m_work.DtmfDelay = static_cast<int16_t>(m_delay->currentIndex());
    m_work.DtmfSpeed = static_cast<int16_t>(m_speed->currentIndex());
    m_work.DtmfMode = static_cast<int16_t>(m_mode->currentIndex());
    // The whole working copy, memories and lists together, replaces the caller's settings.
    m_owner = m_work;
    accept();
}

} // namespace zw7j
