/*
 * Sits over a MemTableModel, sorting by the raw role and filtering rows by per-column sets of
 * allowed display texts kept in m_filters. passes is the shared test: filterAcceptsRow applies
 * every filter, while DistinctValues skips the column being listed. Strings sort locale-aware and
 * other values through CompareRaw. TableRowsInOrder applies that same rule to every source row,
 * filtered or not. A model reset drops filters on columns that no longer exist.
 */
#include "platform/grid/gridfilterproxy.h"

#include "platform/data/memtablemodel.h"

#include <QCollator>

#include <algorithm>

GridFilterProxy::GridFilterProxy(MemTableModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
    setSortRole(MemTableModel::RawValueRole);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_filters.isEmpty()) {
            // A reload may change the columns: filters on columns no longer there go away.
            const int columns = m_source->columnCount();
            m_filters.removeIf([columns](const auto &entry) { return entry.key() >= columns; });
        }
    });
}

void GridFilterProxy::SetValueFilter(int column, const QSet<QString> &allowed)
{
    m_filters.insert(column, allowed);
    // Replacing a column's set re-runs the row filter; an empty set hides every row.
    invalidateRowsFilter();
}

void GridFilterProxy::ClearValueFilter(int column)
{
    // Re-filters only when a filter was actually removed.
    if (m_filters.remove(column))
        invalidateRowsFilter();
}

void GridFilterProxy::ClearValueFilters()
{
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    invalidateRowsFilter();
}

bool GridFilterProxy::passes(int sourceRow, int exceptColumn) const
{
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        // Filters on columns past the current count are ignored.
        if (it.key() == exceptColumn || it.key() >= m_source->columnCount())
            continue;
        // Matches the exact display text, so two raw values shown alike pass or fail together.
        if (!it.value().contains(m_source->DisplayText(sourceRow, it.key())))
            return false;
    }
    return true;
}

void GridFilterProxy::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    m_source->multiData(mapToSource(index), roleDataSpan);
}

bool GridFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Only top-level rows are tested.
    return !sourceParent.isValid() && passes(sourceRow, -1);
}

int GridFilterProxy::CompareRaw(const QVariant &left, const QVariant &right)
{
    // Nulls first, then the typed order of the values.
    const bool leftNull = !left.isValid() || left.isNull();
    const bool rightNull = !right.isValid() || right.isNull();
    // Example: null against 5 gives -1, 5 against null gives 1, and null against null gives 0.
    if (leftNull || rightNull)
        return leftNull && rightNull ? 0 : (leftNull ? -1 : 1);
    const auto order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Pairs QVariant reports as unordered, such as values of types it cannot compare, fall back to
    // locale-aware text comparison.
    return QString::localeAwareCompare(left.toString(), right.toString());
}

bool GridFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = left.data(MemTableModel::RawValueRole);
    const QVariant r = right.data(MemTableModel::RawValueRole);
    // Two strings compare locale-aware directly, bypassing CompareRaw's typed comparison.
    if (l.typeId() == QMetaType::QString && r.typeId() == QMetaType::QString)
        return QString::localeAwareCompare(l.toString(), r.toString()) < 0;
    return CompareRaw(l, r) < 0;
}

QList<GridFilterProxy::DistinctValue> GridFilterProxy::DistinctValues(int column) const
{
    QList<DistinctValue> values;
    QSet<QString> seen;
    const int rows = m_source->rowCount();
    for (int row = 0; row < rows; ++row) {
        // Rows hidden by other columns' filters are left out, but this column's own filter is
        // ignored, so unticked values stay listed.
        if (!passes(row, column))
            continue;
        QString text = m_source->DisplayText(row, column);
        // A repeated text keeps the raw value of its first row.
        if (seen.contains(text))
            continue;
        seen.insert(text);
        values.append({std::move(text), m_source->index(row, column).data(MemTableModel::RawValueRole)});
    }
    QCollator collator;
    // Strings order by the collator; any other pair goes through CompareRaw, so nulls come first.
    std::sort(values.begin(), values.end(), [&collator](const DistinctValue &a, const DistinctValue &b) {
        if (a.raw.typeId() == QMetaType::QString && b.raw.typeId() == QMetaType::QString)
            return collator.compare(a.text, b.text) < 0;
        return CompareRaw(a.raw, b.raw) < 0;
    });
    return values;
}

QList<int> GridFilterProxy::TableRowsInOrder() const
{
    QList<int> rows;
    const int count = m_source->rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(row);
    const int column = sortColumn();
    // An unsorted view, with sortColumn -1, gives source order.
    if (column < 0 || column >= m_source->columnCount())
        return rows;
    // The same order as the view's, computed over every row: a stable sort by the same rule.
    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Descending swaps the arguments of lessThan rather than negating its result, so equal rows
    // stay in source order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [this, column, descending](int a, int b) {
        const QModelIndex left = m_source->index(descending ? b : a, column);
        const QModelIndex right = m_source->index(descending ? a : b, column);
        return lessThan(left, right);
    });
    return rows;
}
