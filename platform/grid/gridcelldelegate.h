#pragma once

#include "platform/grid/gridcolumn.h"

#include <QStyledItemDelegate>

#include <functional>

// Paints the cells of a grid by the column's kind: text, numbers, centred text, check box,
// icon by value, or the column's own painter. The model gives MemTableModel's roles.
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using ColumnAt = std::function<const GridColumn *(int column)>;
    using TableOf = std::function<const MemTable *()>;

    GridCellDelegate(ColumnAt columnAt, TableOf table, QObject *parent = nullptr);

    // The icon an icon column shows for a raw value; null when none.
    static QIcon IconFor(const GridColumn &column, const QVariant &value);
    void SetFocusRect(bool on) { m_focusRect = on; }
    void SetRowHeight(int height) { m_rowHeight = height; } // 0: by content

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    ColumnAt m_columnAt;
    TableOf m_table;
    bool m_focusRect = true;
    int m_rowHeight = 0;
};
