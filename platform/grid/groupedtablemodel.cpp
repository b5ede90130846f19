/*
 * Regroups the flat model's rows into a two-level tree. At the top level, each group takes two
 * rows: the caption row at 2g, whose children are the group's data rows, and the footer row at
 * 2g+1. An internal id of 0 marks a top-level index, and g+1 marks a child of group g. rebuild
 * recomputes every group and its footer summaries from scratch whenever the flat model resets or
 * changes data, or the columns or group field change. Data cells read straight through to the flat
 * model at the stored table row.
 */
#include "platform/grid/groupedtablemodel.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/gridfilterproxy.h"

#include <QFont>
#include <QPalette>
#include <QApplication>

#include <algorithm>
#include <map>

namespace {
// Children use group+1 as their id, so their ids never equal this one.
constexpr quintptr TopLevel = 0;
}

GroupedTableModel::GroupedTableModel(MemTableModel *flat, QObject *parent)
    : QAbstractItemModel(parent)
    , m_flat(flat)
{
    // The reset starts here and ends in the modelReset handler, so the view never sees groups
    // holding stale row numbers while the flat model resets.
    connect(flat, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        m_groups.clear();
    });
    connect(flat, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    // Any edit can move a row to another group or change a sum, so every data change rebuilds all
    // groups.
    connect(flat, &QAbstractItemModel::dataChanged, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
}

void GroupedTableModel::SetColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    rebuild();
    endResetModel();
}

void GroupedTableModel::SetGroupField(const QString &field, const QString &caption)
{
    beginResetModel();
    m_groupField = field;
    // With an empty caption the field name is shown, for example "City : Paris".
    m_groupCaption = caption.isEmpty() ? field : caption;
    rebuild();
    endResetModel();
}

void GroupedTableModel::rebuild()
{
    m_groups.clear();
    const MemTable *table = m_flat->Table();
    // No table, a closed table or no rows leaves zero groups, so the model has no rows.
    if (!table || !table->IsOpen() || m_flat->rowCount() == 0)
        return;
    // If the field is unknown, every key is an invalid QVariant and all rows fall into one group
    // with empty text.
    const int keyColumn = table->FieldIndex(m_groupField);
    // The map sorts keys with CompareRaw, so groups come out in ascending order. Keys that compare
    // equal share one group. For example, keys B, A, B in rows 0-2 give group A = {1} and group B
    // = {0, 2}.
    auto less = [](const QVariant &a, const QVariant &b) { return GridFilterProxy::CompareRaw(a, b) < 0; };
    std::map<QVariant, Group, decltype(less)> groups(less);
    for (int row = 0; row < m_flat->rowCount(); ++row) {
        const QVariant key = keyColumn < 0 ? QVariant() : table->Value(row, keyColumn);
        // operator[] creates an empty group for a new key, so the key and text are set only on its
        // first row.
        Group &g = groups[key];
        if (g.rows.isEmpty()) {
            g.key = key;
            g.text = key.toString();
        }
        g.rows.append(row);
    }
    m_groups.reserve(groups.size());
    for (auto &entry : groups) {
        Group g = std::move(entry.second);
        // Footer texts are computed once here, so data() never recomputes sums.
        for (int c = 0; c < m_columns.size(); ++c)
            g.footer.append(Summary(c, g.rows));
        m_groups.push_back(std::move(g));
    }
}

QVariant GroupedTableModel::GroupKey(int group) const
{
    // vector::at throws std::out_of_range for a bad group number.
    return m_groups.at(size_t(group)).key;
}

QString GroupedTableModel::Summary(int column, const QList<int> &tableRows) const
{
    // A column missing from either the column list or the flat model has no summary.
    if (column < 0 || column >= m_columns.size() || column >= m_flat->columnCount())
        return {};
    switch (m_columns[column].summary) {
    case SummaryKind::None:
        return {};
    case SummaryKind::Count:
        // Count counts every row of the group, null values included.
        return QString::number(tableRows.size());
    case SummaryKind::Sum: {
        // Null cells are skipped, and a negative table column sums nothing. For example, 2, null
        // and 3.5 give 5.5, formatted like the column.
        const int tableColumn = m_flat->TableColumn(column);
        double sum = 0;
        for (int row : tableRows) {
            if (tableColumn >= 0 && !m_flat->Table()->IsNull(row, tableColumn))
                sum += m_flat->Table()->Value(row, tableColumn).toDouble();
        }
        return m_flat->FormatLikeColumn(column, sum);
    }
    }
    return {};
}

QString GroupedTableModel::SummaryOverAll(int column) const
{
    QList<int> all;
    // With no groups the list is empty, so Count gives "0" and Sum gives a formatted zero.
    for (const Group &g : m_groups)
        all += g.rows;
    return Summary(column, all);
}

QModelIndex GroupedTableModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row < 2 * int(m_groups.size()) ? createIndex(row, column, TopLevel) : QModelIndex();
    // Only caption rows (top level, even row) have children; footer rows and data rows have none.
    if (parent.internalId() != TopLevel || parent.row() % 2 != 0)
        return {};
    const int group = parent.row() / 2;
    // A child of group g carries id g+1, which parent() decodes.
    return row < m_groups[size_t(group)].rows.size() ? createIndex(row, column, quintptr(group) + 1) : QModelIndex();
}

QModelIndex GroupedTableModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == TopLevel)
        return {};
    // For example, id 3 means group 2, whose caption is top-level row 4 in column 0.
    return createIndex(2 * int(child.internalId() - 1), 0, TopLevel);
}

int GroupedTableModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return 2 * int(m_groups.size());
    // Following the tree convention, only column 0 of a caption row has children.
    if (parent.column() != 0 || parent.internalId() != TopLevel || parent.row() % 2 != 0)
        return 0;
    return int(m_groups[size_t(parent.row() / 2)].rows.size());
}

int GroupedTableModel::columnCount(const QModelIndex &) const
{
    return int(m_columns.size());
}

QVariant GroupedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() != TopLevel) {
        const Group &g = m_groups[size_t(index.internalId() - 1)];
        if (role == RowKindRole)
            return DataRow;
        // Every role of a data cell comes from the flat model at the group's stored table row.
        return m_flat->index(g.rows[index.row()], index.column()).data(role);
    }
    const Group &g = m_groups[size_t(index.row() / 2)];
    const bool footer = index.row() % 2 == 1;
    switch (role) {
    case RowKindRole:
        return footer ? GroupFooterRow : GroupRow;
    case Qt::DisplayRole:
        if (footer)
            return g.footer.value(index.column());
        // The caption appears only in column 0; the row's span covers the other columns.
        return index.column() == 0 ? QStringLiteral("%1 : %2").arg(m_groupCaption, g.text) : QString();
    case Qt::FontRole: {
        QFont font = QApplication::font();
        font.setBold(true);
        return font;
    }
    case Qt::BackgroundRole:
        return QApplication::palette().color(footer ? QPalette::AlternateBase : QPalette::Button);
    case Qt::TextAlignmentRole:
        // Footer sums take the alignment of the column's first flat row, so they line up with the
        // data, and fall back to left alignment.
        if (footer)
            return m_flat->index(0, index.column()).data(role).isValid()
                       ? m_flat->index(0, index.column()).data(role)
                       : QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant GroupedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return {};
    return m_columns[section].HeaderText();
}

Qt::ItemFlags GroupedTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Caption rows are the only rows left able to have children.
    if (index.internalId() != TopLevel || index.row() % 2 == 1)
        f |= Qt::ItemNeverHasChildren;
    return f;
}
