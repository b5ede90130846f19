/*
 * Paints every section as a flat button face with right and bottom separator lines. Its width
 * comes from m_width through sizeHint. Only the section whose index equals the parent view's
 * current row gets a right-pointing triangle.
 */
#include "platform/grid/rowindicatorheader.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPolygon>

RowIndicatorHeader::RowIndicatorHeader(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void RowIndicatorHeader::SetIndicatorWidth(int width)
{
    m_width = width;
    // updateGeometry makes the layout ask sizeHint again.
    updateGeometry();
}

QSize RowIndicatorHeader::sizeHint() const
{
    return {m_width, QHeaderView::sizeHint().height()};
}

void RowIndicatorHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, palette().color(QPalette::Button));
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const auto *view = qobject_cast<const QAbstractItemView *>(parentWidget());
    // The arrow is drawn only when the header's parent widget is an item view whose current row is
    // this section.
    if (!view || view->currentIndex().row() != logicalIndex)
        return;
    // The half-height is clamped to 2..5; for example, width 12 gives 5 and width 6 gives 2.
    const int half = std::max(2, std::min(rect.width() / 2 - 1, 5));
    const QPoint c = rect.center();
    const QPolygon arrow({QPoint(c.x() - half / 2, c.y() - half), QPoint(c.x() - half / 2, c.y() + half),
                          QPoint(c.x() + half / 2 + 1, c.y())});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPolygon(arrow);
    painter->restore();
}
