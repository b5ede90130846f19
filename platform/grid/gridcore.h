#pragma once

#include "platform/grid/gridcolumn.h"

class GridCellDelegate;
class MemTableModel;
class QAbstractItemView;
class QHeaderView;
class QWidget;

// What the flat and the grouped grid widgets share: the column definitions, bound by field
// name to the widget's MemTableModel; the table that model shows; nested
// update batches; the cell delegate; and the view over its footer.
class GridCore
{
public:
    GridCore(QWidget *owner, MemTableModel *model);

    void SetColumns(const QList<GridColumn> &columns);
    QList<GridColumn> &Columns() { return m_columns; }
    const QList<GridColumn> &Columns() const { return m_columns; }
    int ColumnIndex(const QString &field) const; // -1 when no column shows the field
    // Hides the header sections of the columns that are not shown.
    void ApplyShown(QHeaderView *header) const;

    void SetTable(MemTable *table);
    MemTable *Table() const { return m_table; }

    void BeginUpdate();
    bool EndUpdate(); // true when the outermost batch ended and the owner repaints again

    GridCellDelegate *InstallDelegate(QAbstractItemView *view);
    void LayOut(QWidget *view, QWidget *footer);

private:
    QWidget *m_owner;
    MemTableModel *m_model;
    QList<GridColumn> m_columns;
    MemTable *m_table = nullptr;
    int m_updateDepth = 0;
};
