/*
 * Paints grid cells by the kind of their GridColumn, found through the column callback given at
 * construction. The table callback supplies the MemTable that custom painters draw from. Text,
 * number and centred cells go to QStyledItemDelegate, with numbers kept unwrapped and shrunk to
 * fit by initStyleOption. Check and icon cells first draw the plain styled background, then their
 * own indicator or icon centred in the cell. Group and footer rows, which carry no table row,
 * always take the base painting.
 */
#include "platform/grid/gridcelldelegate.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/fittingfont.h"

#include <QApplication>
#include <QPainter>

GridCellDelegate::GridCellDelegate(ColumnAt columnAt, TableOf table, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_columnAt(std::move(columnAt))
    , m_table(std::move(table))
{
}

QIcon GridCellDelegate::IconFor(const GridColumn &column, const QVariant &value)
{
    // Example: with icons {1: ok}, a raw 1 or "1" gives ok, a 2 or "x" gives otherIcon, and ""
    // gives emptyIcon.
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        return column.emptyIcon;
    bool isNumber = false;
    const int key = value.toInt(&isNumber);
    if (isNumber) {
        const auto found = column.icons.constFind(key);
        if (found != column.icons.cend())
            return *found;
    }
    return column.otherIcon;
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Null for a column beyond the definitions; such cells keep the base options.
    const GridColumn *column = m_columnAt(index.column());
    if (column && column->kind == CellKind::Number) {
        // A thousands separator is no place to break a number.
        option->features &= ~QStyleOptionViewItem::WrapText;
        constexpr int Margins = 8;
        // The room is the cell width less 8 pixels of margin; a number that needs more is drawn in
        // a smaller font rather than cut.
        option->font = FittingFont(option->font, option->text, option->rect.width() - Margins);
    }
}

void GridCellDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    // Keeps the selection and focus state but strips text, icon and check indicator, so check and
    // icon cells can paint their own content over it.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

void GridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &given, const QModelIndex &index) const
{
    QStyleOptionViewItem option = given;
    // With focus rectangles off, the focused cell is drawn like any other.
    if (!m_focusRect)
        option.state &= ~QStyle::State_HasFocus;
    const GridColumn *column = m_columnAt(index.column());
    // Plain cells first: they need nothing but the roles the base class reads.
    if (!column || column->kind == CellKind::Text || column->kind == CellKind::Number
        || column->kind == CellKind::Centered) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant tableRow = index.data(MemTableModel::TableRowRole);
    if (!tableRow.isValid()) { // group and footer rows of a grouped view
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    switch (column->kind) {
    case CellKind::Text:
    case CellKind::Number:
    case CellKind::Centered:
        // Already handled above; listed so the switch covers every kind.
        return;
    case CellKind::Custom: {
        const MemTable *table = m_table();
        // Without a painter or a table, the cell falls back to the base painting of its display
        // data.
        if (column->painter && table) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            // Save and restore keep state changes made by the column's painter out of later cells.
            painter->save();
            column->painter(painter, opt, *table, tableRow.toInt());
            painter->restore();
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        return;
    }
    case CellKind::Check: {
        paintBackground(painter, option, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        QStyleOptionViewItem box = option;
        const QVariant raw = index.data(MemTableModel::RawValueRole);
        box.state &= ~(QStyle::State_On | QStyle::State_Off);
        // Only a raw value of 1 shows as checked; null, 0 and every other value show unchecked.
        box.state |= raw.isValid() && raw.toInt() == 1 ? QStyle::State_On : QStyle::State_Off;
        // The indicator takes the style's check-box width as a square, centred in the cell.
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
        box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
        return;
    }
    case CellKind::Icon: {
        paintBackground(painter, option, index);
        const QIcon icon = IconFor(*column, index.data(MemTableModel::RawValueRole));
        if (icon.isNull())
            return;
        // The square is at most 24 pixels and 4 less than the cell in either direction: a 20 x 100
        // cell gives 16.
        const int side = std::min({option.rect.height() - 4, option.rect.width() - 4, 24});
        if (side <= 0)
            return;
        // The +1 shifts the square one pixel right and down from the exact centre.
        const QRect target(option.rect.center().x() - side / 2 + 1, option.rect.center().y() - side / 2 + 1,
                           side, side);
        // Normal mode on selected rows too: the state colours must stay recognisable.
        icon.paint(painter, target, Qt::AlignCenter, QIcon::Normal);
        return;
    }
    }
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const GridColumn *column = m_columnAt(index.column());
    QSize size;
    // Icon and check cells ask for 32 x 24, custom-painted ones for 150 wide at the given height,
    // and others for the base size.
    if (column && (column->kind == CellKind::Icon || column->kind == CellKind::Check))
        size = {32, 24};
    else if (column && column->kind == CellKind::Custom && column->painter)
        size = {150, option.rect.height()};
    else
        size = QStyledItemDelegate::sizeHint(option, index);
    // A fixed row height overrides the height of every hint.
    if (m_rowHeight > 0)
        size.setHeight(m_rowHeight);
    return size;
}
