#pragma once
#include "core/AppState.h"
#include "interchange/ChannelFieldTexts.h"

#include <QAbstractTableModel>

namespace zw7j {

// The channel grid's data: one row per channel number (model row r shows channel r + 1, looked
// up with FindRow, since the table keeps its rows in no order) and one column per grid column.
// Every text and colour is formed from the working copy when the view asks, so the grid never
// holds data of its own.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // data() answers true for a greyed cell under this role.
    static constexpr int GreyedRole = Qt::UserRole + 1;

    explicit ChannelTableModel(AppState& state, QObject* parent = nullptr);

    static constexpr int ChannelOfRow(int modelRow) { return modelRow + 1; }
    static constexpr int RowOfChannel(int chNum) { return chNum - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The language texts the cells and headers are made of.
    const LanguageTexts& texts() const { return m_state.texts; }

    // Greyed cells are shown dimmed and take no edits.
    bool isGreyed(int modelRow, int column) const;
    // Derived cells (a TX Frequency worked out from the receive frequency and shift) are shown in
    // italics and described so to a screen reader.
    bool isDerived(int modelRow, int column) const;

    // Re-reads the header texts and the choice lists made of language texts.
    void reloadTexts();
    // Every row shows the data set again: after it was replaced or its banks changed.
    void refreshAllRows();
    // One channel's row shows its data again.
    void refreshRow(int chNum);

private:
    QString accessibleText(int modelRow, int column) const;
    QString accessibleDescription(int modelRow, int column) const;

    AppState& m_state;
    LanguageChoiceLists m_lists;
};

} // namespace zw7j
