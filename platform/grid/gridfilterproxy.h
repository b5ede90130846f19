#pragma once

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>

class MemTableModel;

// Sorts by the table's typed values and keeps the rows whose displayed text passes every
// column's value filter (the header filter).
class GridFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    struct DistinctValue
    {
        QString text;
        QVariant raw;
    };

    explicit GridFilterProxy(MemTableModel *source, QObject *parent = nullptr);

    void SetValueFilter(int column, const QSet<QString> &allowed);
    void ClearValueFilter(int column);
    void ClearValueFilters();
    bool HasValueFilter(int column) const { return m_filters.contains(column); }
    QSet<QString> ValueFilter(int column) const { return m_filters.value(column); }
    bool HasAnyValueFilter() const { return !m_filters.isEmpty(); }
    // The texts of a column over the rows that pass the other columns' filters, ordered by value.
    QList<DistinctValue> DistinctValues(int column) const;
    // Every table row, filtered or not, in this view's sort order.
    QList<int> TableRowsInOrder() const;
    static int CompareRaw(const QVariant &left, const QVariant &right);
    // Forwarded in one call: the delegate's roles cost one mapping, not one per role.
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool passes(int sourceRow, int exceptColumn) const;

    MemTableModel *m_source;
    QHash<int, QSet<QString>> m_filters;
};
