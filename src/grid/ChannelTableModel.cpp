#include "grid/ChannelTableModel.h"

#include "core/GreyedCells.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "ui/ReadableColour.h"
#include "values/ChannelLabel.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace zw7j {

// The greyed rule is asked with the grid's column numbers.
static_assert(ColBanks == kBanksColumn);

namespace {

const QColor kHeaderTextColour(0, 0, 155);
const QColor kLabelTextColour(0, 0, 255);

// The fixed blues stay blue on light palettes and turn light blue on dark ones.
QColor HeaderText()
{
    return ReadableOn(kHeaderTextColour, QGuiApplication::palette().color(QPalette::Button));
}

QColor LabelText(QPalette::ColorRole background)
{
    return ReadableOn(kLabelTextColour, QGuiApplication::palette().color(background));
}

QColor GreyedBackground()
{
    return QGuiApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

// Dimmed, yet still readable: the values of greyed cells are there to be seen.
QColor GreyedText()
{
    return ReadableOn(QGuiApplication::palette().color(QPalette::Active, QPalette::PlaceholderText),
        GreyedBackground(), kDimmedTextContrast);
}

} // namespace

ChannelTableModel::ChannelTableModel(AppState& state, QObject* parent)
    : QAbstractTableModel(parent)
    , m_state(state)
    , m_lists(LanguageChoiceLists::From(state.texts))
{
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kMaxChannels;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridColumnCount;
}

bool ChannelTableModel::isGreyed(int modelRow, int column) const
{
    return IsGreyedCell(m_state.data.working, m_state.identity.limits, ChannelOfRow(modelRow), column);
}

bool ChannelTableModel::isDerived(int modelRow, int column) const
{
    const int slot = m_state.data.working.FindRow(ChannelOfRow(modelRow));
    return slot >= 0 && IsDerivedCell(m_state.data.working, slot, column);
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int chNum = ChannelOfRow(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        if (column == ColLabel)
            return ChannelLabel(chNum);
        const int slot = m_state.data.working.FindRow(chNum);
        return slot >= 0 ? ChannelCellText(m_state.data.working, slot, column, m_lists) : QString();
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (column == ColLabel)
            return LabelText(QPalette::Base);
        return isGreyed(index.row(), column) ? QVariant(GreyedText()) : QVariant();
    case Qt::BackgroundRole:
        return isGreyed(index.row(), column) ? QVariant(GreyedBackground()) : QVariant();
    case Qt::FontRole: {
        if (!isDerived(index.row(), column))
            return QVariant();
        QFont font;
        font.setItalic(true);
        return font;
    }
    case GreyedRole:
        return isGreyed(index.row(), column);
    case Qt::AccessibleTextRole:
        return accessibleText(index.row(), column);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(index.row(), column);
    default:
        return QVariant();
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return QVariant();
    if (orientation == Qt::Vertical) {
        if (section >= kMaxChannels)
            return QVariant();
        switch (role) {
        case Qt::DisplayRole: return ChannelLabel(ChannelOfRow(section));
        case Qt::ForegroundRole: return LabelText(QPalette::Button);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return QVariant();
        }
    }
    if (section >= kGridColumnCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const int textId = kGridColumns[section].headerTextId;
        return textId == kNoHeaderText ? QString() : m_state.texts.LanguageText(textId);
    }
    case Qt::ForegroundRole: return HeaderText();
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter | Qt::TextWordWrap);
    default: return QVariant();
    }
}

QString ChannelTableModel::accessibleText(int modelRow, int column) const
{
    const QString text = data(index(modelRow, column)).toString();
    // A screen reader reading a row reads its cells, not the row labels beside them: the receive
    // frequency, which every view shows, carries the channel's label, and an empty row says so.
    if (column == ColFreRx) {
        const QString label = ChannelLabel(ChannelOfRow(modelRow));
        return text.isEmpty() ? m_state.texts.LanguageText(TextId::ScreenReader::EmptyChannel).arg(label)
                              : QStringLiteral("%1, %2").arg(label, text);
    }
    // The slant of a derived value is heard with the value, as it is seen with it.
    if (isDerived(modelRow, column))
        return QStringLiteral("%1, %2").arg(text, m_state.texts.LanguageText(TextId::ScreenReader::DerivedValue));
    return text;
}

QString ChannelTableModel::accessibleDescription(int modelRow, int column) const
{
    // Neither the grey nor the slant reaches a screen reader.
    QStringList description;
    if (isGreyed(modelRow, column))
        description << m_state.texts.LanguageText(TextId::AccessibleDescription::ReadOnlyCell);
    if (isDerived(modelRow, column))
        description << m_state.texts.LanguageText(TextId::AccessibleDescription::DerivedCell);
    return description.join(QStringLiteral(", "));
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ChannelTableModel::reloadTexts()
{
    m_lists = LanguageChoiceLists::From(m_state.texts);
    emit headerDataChanged(Qt::Horizontal, 0, kGridColumnCount - 1);
    refreshAllRows();
}

void ChannelTableModel::refreshAllRows()
{
    // The shape never changes, so a change of every cell keeps the view's current cell, column
    // widths and hidden rows, which a model reset would throw away.
    emit dataChanged(index(0, 0), index(kMaxChannels - 1, kGridColumnCount - 1));
}

void ChannelTableModel::refreshRow(int chNum)
{
    if (chNum < 1 || chNum > kMaxChannels)
        return;
    const int row = RowOfChannel(chNum);
    emit dataChanged(index(row, 0), index(row, kGridColumnCount - 1));
}

} // namespace zw7j
