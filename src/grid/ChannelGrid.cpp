#include "grid/ChannelGrid.h"

#include "grid/CellEditorController.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "ui/ScreenReaderNotice.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>

namespace zw7j {

namespace {
constexpr int kCurrentFrameWidth = 2;
}

ChannelGrid::ChannelGrid(ChannelTableModel& model, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("channelGrid"));
    setModel(&model);
    applyFixedLayout();
    showCurrentView();
    setCurrentIndex(model.index(ChannelTableModel::RowOfChannel(1), ColFreRx));
    // Back from a dialog, an editor, the find bar or a finding shown, the user hears where the
    // keyboard is, not the whole table again.
    ReadCurrentItemOnFocus(*this);
}

void ChannelGrid::applyFixedLayout()
{
    // Whole rows are selected (click, Shift+click, Ctrl+click, Shift+arrows) for the commands on
    // many channels; the current cell stays the one the editors open on.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab walking 4,000 cells would trap the keyboard; the arrows move between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QHeaderView* columns = horizontalHeader();
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    columns->setFixedHeight(TwipsToPixels(kHeaderRowTwips));
    columns->setHighlightSections(false);
    for (int column = 0; column < kGridColumnCount; ++column)
        setColumnWidth(column, TwipsToPixels(kGridColumns[column].widthTwips));
    // The labels live in the vertical header, which stays in place when the grid scrolls sideways.
    setColumnHidden(ColLabel, true);

    QHeaderView* labels = verticalHeader();
    labels->setSectionResizeMode(QHeaderView::Fixed);
    labels->setDefaultAlignment(Qt::AlignCenter);
    labels->setFixedWidth(TwipsToPixels(kGridColumns[ColLabel].widthTwips));
    labels->setHighlightSections(false);
    fitRowHeight();

    // The corner above the labels is the label column's header cell.
    m_corner = findChild<QAbstractButton*>();
    if (m_corner)
        m_corner->installEventFilter(this);
}

void ChannelGrid::fitRowHeight()
{
    // A row keeps its designed height unless the font needs more.
    const int rowHeight = std::max(TwipsToPixels(kDataRowTwips), fontMetrics().height() + 4);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
}

void ChannelGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
}

void ChannelGrid::setChannelView(int view)
{
    if (view < 0 || view >= static_cast<int>(kChannelViews.size()))
        return;
    // An editor left open would sit over a row of the new view and store into the old one.
    if (m_editing)
        m_editing->discardOpenEditor();
    if (ViewShowsChannel(m_channelView, currentChannel()))
        m_lastChannelOfView[m_channelView] = currentChannel();
    m_channelView = view;
    showCurrentView();
    // The current cell moves to a row of the view, so that no key acts on a row out of sight: back
    // where the user left that view.
    const int last = m_lastChannelOfView[view];
    goToChannel(last ? last : kChannelViews[view].firstChannel);
    if (hasFocus()) {
        TellScreenReaderAt(*this, m_model.texts().LanguageText(TextId::ScreenReader::ViewShown)
            .arg(QLatin1String(kChannelViews[view].buttonCaption)));
    }
}

int ChannelGrid::currentChannel() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? ChannelTableModel::ChannelOfRow(current.row()) : 0;
}

void ChannelGrid::goToChannel(int chNum)
{
    const QModelIndex current = currentIndex();
    const int column = current.isValid() && !isColumnHidden(current.column()) ? current.column() : int(ColFreRx);
    const QModelIndex target = m_model.index(ChannelTableModel::RowOfChannel(chNum), column);
    setCurrentIndex(target);
    // Centred up and down only: sideways the columns stay where they are unless the cell is out
    // of sight.
    scrollTo(target);
    const int sideways = horizontalScrollBar()->value();
    scrollTo(target, PositionAtCenter);
    horizontalScrollBar()->setValue(sideways);
}

void ChannelGrid::showCurrentView()
{
    m_relayingOut = true;
    setUpdatesEnabled(false);
    const bool hideMemoryColumns = kChannelViews[m_channelView].hidesMemoryColumns;
    for (int column = ColFreRx; column <= ColBanks; ++column) {
        if (MaskHas(kMemoryOnlyColumns, column))
            setColumnHidden(column, hideMemoryColumns);
    }
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum)
        setRowHidden(ChannelTableModel::RowOfChannel(chNum), !ViewShowsChannel(m_channelView, chNum));
    setUpdatesEnabled(true);
    FitFillerColumn();
    m_relayingOut = false;
}

std::vector<int> ChannelGrid::selectedChannels() const
{
    std::vector<int> chosen;
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
        const int row = ChannelTableModel::RowOfChannel(chNum);
        if (!isRowHidden(row) && selectionModel()->isSelected(m_model.index(row, ColFreRx)))
            chosen.push_back(chNum);
    }
    const int current = currentChannel();
    if (chosen.empty() && current && !isRowHidden(ChannelTableModel::RowOfChannel(current)))
        chosen.push_back(current);
    return chosen;
}

void ChannelGrid::selectChannels(const std::vector<int>& chNums, int currentChNum)
{
    const int currentRow = ChannelTableModel::RowOfChannel(currentChNum);
    if (currentChNum >= 1 && currentChNum <= kMaxChannels && !isRowHidden(currentRow)) {
        const QModelIndex current = currentIndex();
        const int column = current.isValid() ? current.column() : int(ColFreRx);
        selectionModel()->setCurrentIndex(m_model.index(currentRow, column), QItemSelectionModel::NoUpdate);
        scrollTo(currentIndex());
    }
    QItemSelection selection;
    const int lastColumn = m_model.columnCount() - 1;
    for (const int chNum : chNums) {
        const int row = ChannelTableModel::RowOfChannel(chNum);
        if (chNum >= 1 && chNum <= kMaxChannels && !isRowHidden(row))
            selection.select(m_model.index(row, 0), m_model.index(row, lastColumn));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::selectAll()
{
    const ChannelViewInfo& view = kChannelViews[m_channelView];
    std::vector<int> all;
    for (int chNum = view.firstChannel; chNum <= view.lastChannel; ++chNum)
        all.push_back(chNum);
    selectChannels(all, currentChannel());
}

void ChannelGrid::FitFillerColumn()
{
    int used = 0;
    for (int column = 0; column < ColFiller; ++column) {
        if (!isColumnHidden(column))
            used += columnWidth(column);
    }
    setColumnWidth(ColFiller, std::max(0, viewport()->width() - used));
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    // Also reached when a scroll bar comes or goes and the viewport changes width.
    QTableView::resizeEvent(event);
    FitFillerColumn();
}

void ChannelGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // A selected row is drawn in one colour, which hides the current cell the keys and editors
    // act on: it gets a frame in the selected text's colour, as spreadsheets draw it.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return;
    const QRect cell = visualRect(current);
    if (!cell.isValid() || !event->rect().intersects(cell))
        return;
    QPainter painter(viewport());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QPen frame(palette().color(group, QPalette::HighlightedText));
    frame.setWidth(kCurrentFrameWidth);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.drawRect(cell.adjusted(1, 1, -kCurrentFrameWidth, -kCurrentFrameWidth));
}

void ChannelGrid::setEditing(CellEditorController* editing)
{
    m_editing = editing;
}

void ChannelGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The open editor is committed before the view scrolls to the new cell, since scrolling drops it.
    if (m_editing)
        m_editing->currentCellChanged(current);
    QTableView::currentChanged(current, previous);
}

void ChannelGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // Rows selected one by one are heard as a count; a single row is heard by moving onto it.
    if (!hasFocus())
        return;
    const std::size_t rows = selectedChannels().size();
    if (rows > 1 && (!selected.isEmpty() || !deselected.isEmpty()))
        TellScreenReaderAt(*this, m_model.texts().LanguageText(TextId::ScreenReader::RowsSelected).arg(rows), false);
}

QModelIndex ChannelGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    if (!target.isValid() || target.column() < ColFiller)
        return target;
    // End, Ctrl+End and Right stop at the last column that holds a field.
    int column = ColFiller - 1;
    while (column > ColFreRx && isColumnHidden(column))
        --column;
    return m_model.index(target.row(), column);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys an editor on the grid did not take are not the grid's.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) {
        event->ignore();
        return;
    }
    // Ctrl+Tab leaves the grid too, as in other tables.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (m_editing) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_editing->openEditorAtCurrentCell();
            return;
        }
        if (m_editing->handleEditKey(*event))
            return;
    }
    QTableView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags ChannelGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // The current cell moved by the program (a view change, Find, a finding shown) selects its row
    // alone, whatever keys are held (Shift+F3); a click on a row label still asks the keys.
    if (!event && QGuiApplication::mouseButtons() == Qt::NoButton)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTableView::selectionCommand(index, event);
}

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_corner && event->type() == QEvent::Paint)
        return paintCornerHeader(m_corner);
    return QTableView::eventFilter(watched, event);
}

bool ChannelGrid::paintCornerHeader(QWidget* corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_model.headerData(ColLabel, Qt::Horizontal).toString();
    option.textAlignment = Qt::AlignCenter;
    option.state |= QStyle::State_Enabled;
    option.palette.setColor(QPalette::ButtonText,
        m_model.headerData(ColLabel, Qt::Horizontal, Qt::ForegroundRole).value<QColor>());
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    return true;
}

} // namespace zw7j
