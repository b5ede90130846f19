#pragma once

#include "platform/data/memtable.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStyleOptionViewItem>

#include <functional>

class QPainter;

enum class CellKind { Text, Number, Centered, Check, Icon, Custom };
enum class SummaryKind { None, Count, Sum };

// One column of a grid, bound to a table field by name.
struct GridColumn
{
    QString field;
    QString caption; // empty: the header shows the field name
    bool shown = true;
    bool offered = true; // listed in the column chooser
    int weight = 1;
    CellKind kind = CellKind::Text;
    QHash<int, QIcon> icons; // Icon: value -> icon
    QIcon emptyIcon;         // Icon: shown for a null or empty value
    QIcon otherIcon;         // Icon: shown for a value missing from icons (none by default)
    // Custom: paints the cell of the given table row; the table is the view's own.
    std::function<void(QPainter *, const QStyleOptionViewItem &, const MemTable &, int row)> painter;
    SummaryKind summary = SummaryKind::None;

    QString HeaderText() const { return caption.isEmpty() ? field : caption; }
};
