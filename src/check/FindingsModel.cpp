/*
 * Presents a copied list of findings as a four-column Qt table model. setFindings swaps the list
 * inside a model reset, recomputes the counts and then announces them. setFieldLabels changes only
 * how the field column is worded and repaints that column. data answers display and accessible
 * text for every column and a tooltip for the message column, and headerData names the columns
 * from kHeaders.
 */
#include "check/FindingsModel.h"

#include <array>

namespace zw7j {

namespace {

// Indexed by Column; headerData checks the section against ColumnCount before reading it.
constexpr std::array<const char*, FindingsModel::ColumnCount> kHeaders{"Severity", "Channel", "Field", "Message"};

QString SeverityText(Severity severity)
{
    // Any severity other than Error reads as Warning.
    return severity == Severity::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
}

} // namespace

FindingsModel::FindingsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FindingsModel::setFindings(const QList<Finding>& findings)
{
    beginResetModel();
    m_findings = findings;
    m_counts = CountFindings(m_findings);
    endResetModel();
    // Emitted after the reset has ended, so a listener that reads the model sees the new rows.
    emit countsChanged(m_counts);
}

void FindingsModel::setFieldLabels(std::function<QString(const Finding&)> fieldLabel)
{
    m_fieldLabel = std::move(fieldLabel);
    // With no rows, rowCount() - 1 would be -1 and give an invalid index, so the signal is
    // skipped.
    if (!m_findings.isEmpty())
        emit dataChanged(index(0, FieldColumn), index(rowCount() - 1, FieldColumn));
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    // A row past the list gives an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= m_findings.size())
        return {};
    const Finding& finding = m_findings.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case SeverityColumn:
            return SeverityText(finding.severity);
        case ChannelColumn:
            return FindingLabel(finding);
        case FieldColumn:
            // Without a labeller, the field's stored name shows.
            return m_fieldLabel ? m_fieldLabel(finding) : finding.field;
        case MessageColumn:
            return finding.message;
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && index.column() == MessageColumn)
        return finding.message;
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QLatin1String(kHeaders[section]);
}

} // namespace zw7j
