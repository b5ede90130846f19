#pragma once

#include <QStyledItemDelegate>

// Paints a row's picture fitted into its cell (aspect kept, never enlarged), without a focus frame.
class PictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
