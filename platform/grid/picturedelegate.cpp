/*
 * Lets the style draw the cell background and selection with the text removed and the focus state
 * cleared, then draws the image centred inside a 2-pixel margin. The image is shrunk with its
 * aspect ratio kept only when it exceeds that area. Invalid images leave just the background.
 */
#include "platform/grid/picturedelegate.h"

#include "platform/grid/picturelistmodel.h"

#include <QApplication>
#include <QPainter>

void PictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QImage image = index.data(PictureListModel::ImageRole).value<QImage>();
    if (image.isNull())
        return;
    const QRect area = option.rect.adjusted(2, 2, -2, -2);
    QSize size = image.size();
    // For example, 800x600 in a 605x405 cell (area 601x401) scales to 534x401 and is drawn 33
    // pixels in from the area's left edge.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    painter->restore();
}
