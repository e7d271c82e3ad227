#pragma once
#include "check/Finding.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

namespace zw7j {

// The findings as a table for a list view: severity, channel label, field and message, one row
// per finding, in the check's order. Holds a copy; setFindings replaces it (a full reset).
class FindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SeverityColumn = 0, ChannelColumn, FieldColumn, MessageColumn, ColumnCount };

    explicit FindingsModel(QObject* parent = nullptr);

    void setFindings(const QList<Finding>& findings);
    // How the field column names a finding's field; without it, by the field's stored name.
    void setFieldLabels(std::function<QString(const Finding&)> fieldLabel);
    const QList<Finding>& findings() const { return m_findings; }
    // The finding of a row of the model (0 … rowCount() - 1).
    const Finding& findingAt(int row) const { return m_findings.at(row); }
    FindingCounts counts() const { return m_counts; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After every setFindings, with the new counts (for a status bar's count).
    void countsChanged(const zw7j::FindingCounts& counts);

private:
    QList<Finding> m_findings;
    FindingCounts m_counts;
    std::function<QString(const Finding&)> m_fieldLabel;
};

} // namespace zw7j
