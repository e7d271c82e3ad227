#include "shell/ChannelRowDrag.h"

#include "core/ChannelNumberList.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "interchange/ChannelClipboardForms.h"
#include "shell/ChannelClipboardCommands.h"
#include "shell/ManyChannelCommands.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace zw7j {

ChannelRowDrag::ChannelRowDrag(ChannelGrid& grid, ChannelClipboardCommands& clipboard, ManyChannelCommands& arrange,
    std::function<void(const std::function<void()>&)> asCommand)
    : QObject(&grid)
    , m_grid(grid)
    , m_labels(grid.verticalHeader()->viewport())
    , m_clipboard(clipboard)
    , m_arrange(arrange)
    , m_asCommand(std::move(asCommand))
{
    m_labels->installEventFilter(this);
    m_grid.viewport()->installEventFilter(this);
    m_grid.viewport()->setAcceptDrops(true);
    m_labels->setAcceptDrops(true);
}

int ChannelRowDrag::channelAt(int y) const
{
    const int row = m_grid.verticalHeader()->logicalIndexAt(y);
    return row < 0 || m_grid.isRowHidden(row) ? 0 : ChannelTableModel::ChannelOfRow(row);
}

bool ChannelRowDrag::startedHere(const QDropEvent& event) const
{
    return event.source() && m_grid.isAncestorOf(qobject_cast<QWidget*>(event.source()));
}

bool ChannelRowDrag::accepts(const QMimeData* forms, int chNum) const
{
    // Rows land on the rows a paste takes: the memory and PMS rows the view shows.
    return forms && forms->hasFormat(QLatin1String(kChannelsMimeType)) && chNum >= 1 && chNum <= kLastBankChannel;
}

void ChannelRowDrag::drop(const QMimeData& forms, int chNum, bool withinGrid)
{
    if (!accepts(&forms, chNum))
        return;
    m_asCommand([&] {
        if (withinGrid)
            m_arrange.moveTo(chNum);
        else
            m_clipboard.pasteForms(&forms, chNum, true);
    });
}

bool ChannelRowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Rows are dropped on the cells or on the labels; the labels and the cells share their rows'
    // heights and places.
    if (dropEvent(event))
        return true;
    return watched == m_labels && labelEvent(event);
}

bool ChannelRowDrag::labelEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int chNum = channelAt(press->position().toPoint().y());
        const std::vector<int> selected = m_grid.selectedChannels();
        m_pressedChannel = 0;
        // Only the rows the memory view can move are dragged; Shift and Ctrl keep selecting.
        if (press->button() != Qt::LeftButton || press->modifiers() != Qt::NoModifier || !m_arrange.arrangesInView()
            || std::find(selected.begin(), selected.end(), chNum) == selected.end())
            return false;
        m_pressedChannel = chNum;
        m_pressedAt = press->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!m_pressedChannel)
            return false;
        if ((move->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_pressedChannel = 0;
        auto* drag = new QDrag(m_grid.verticalHeader()->viewport());
        drag->setMimeData(m_clipboard.formsOf(MemoryChannelNumberList(m_grid.selectedChannels())));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressedChannel)
            return false;
        // A click without a drag on a selected row's label selects that row alone, as a label does.
        const int chNum = std::exchange(m_pressedChannel, 0);
        m_grid.selectChannels({chNum}, chNum);
        return true;
    }
    default:
        return false;
    }
}

bool ChannelRowDrag::dropEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* over = static_cast<QDragMoveEvent*>(event);
        if (!over->mimeData()->hasFormat(QLatin1String(kChannelsMimeType)))
            return false;
        // Entered over a row that takes nothing, the drag is still welcome: it may move on to one.
        if (accepts(over->mimeData(), channelAt(over->position().toPoint().y())) || event->type() == QEvent::DragEnter) {
            over->setDropAction(startedHere(*over) ? Qt::MoveAction : Qt::CopyAction);
            over->accept();
        } else {
            over->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        if (!dropped->mimeData()->hasFormat(QLatin1String(kChannelsMimeType)))
            return false;
        const bool withinGrid = startedHere(*dropped);
        const int chNum = channelAt(dropped->position().toPoint().y());
        if (!accepts(dropped->mimeData(), chNum)) {
            dropped->ignore();
            return true;
        }
        dropped->setDropAction(withinGrid ? Qt::MoveAction : Qt::CopyAction);
        dropped->accept();
        // The drop's questions and refusals wait until the drag is over, so the window it came
        // from is not held up.
        auto carried = std::make_shared<QMimeData>();
        carried->setData(QLatin1String(kChannelsMimeType), dropped->mimeData()->data(QLatin1String(kChannelsMimeType)));
        QTimer::singleShot(0, this, [this, carried, chNum, withinGrid] { drop(*carried, chNum, withinGrid); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace zw7j
