#pragma once

#include "platform/grid/gridcolumn.h"

#include <QAbstractItemModel>

#include <vector>

class MemTableModel;

// Tree model of a table's rows grouped by one field: for each group, in ascending order of
// its value, a group row holding the group's rows and, after it, a group footer row with the
// group's summaries (a separate top-level row, so it stays visible while the group is
// collapsed). Cells of data rows come from the flat MemTableModel.
class GroupedTableModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum RowKind { DataRow, GroupRow, GroupFooterRow };
    static constexpr int RowKindRole = Qt::UserRole + 20;

    GroupedTableModel(MemTableModel *flat, QObject *parent = nullptr);

    void SetColumns(const QList<GridColumn> &columns);
    void SetGroupField(const QString &field, const QString &caption);
    int GroupCount() const { return int(m_groups.size()); }
    QVariant GroupKey(int group) const;
    // A summary over the given table rows, formatted like the column; empty without summary.
    QString Summary(int column, const QList<int> &tableRows) const;
    QString SummaryOverAll(int column) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Group
    {
        QVariant key;
        QString text;
        QList<int> rows;
        QList<QString> footer; // per column
    };

    void rebuild();

    MemTableModel *m_flat;
    QList<GridColumn> m_columns;
    QString m_groupField;
    QString m_groupCaption;
    std::vector<Group> m_groups;
};
