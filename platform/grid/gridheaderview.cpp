#include "platform/grid/gridheaderview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int FunnelWidth = 14;
}

GridHeaderView::GridHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    // Captions start at the left, clear of the funnel at the right.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GridHeaderView::SetFilterButtons(bool on)
{
    m_filterButtons = on;
    viewport()->update();
}

QRect GridHeaderView::funnelRect(const QRect &section) const
{
    return QRect(section.right() - FunnelWidth - 2, section.center().y() - 6, FunnelWidth, 12);
}

QRect GridHeaderView::FilterButtonRect(int logicalIndex) const
{
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    return funnelRect(section);
}

int GridHeaderView::funnelAt(const QPoint &pos) const
{
    if (!m_filterButtons)
        return -1;
    const int logical = logicalIndexAt(pos);
    if (logical < 0 || sectionSize(logical) < FunnelWidth + 8)
        return -1;
    return FilterButtonRect(logical).adjusted(-2, -4, 2, 4).contains(pos) ? logical : -1;
}

void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!m_filterButtons || rect.width() < FunnelWidth + 8)
        return;
    const QRect r = funnelRect(rect);
    const bool active = m_active && m_active(logicalIndex);
    QPainterPath funnel;
    funnel.moveTo(r.left() + 2, r.top() + 2);
    funnel.lineTo(r.right() - 2, r.top() + 2);
    funnel.lineTo(r.center().x() + 2, r.center().y() + 1);
    funnel.lineTo(r.center().x() + 2, r.bottom() - 1);
    funnel.lineTo(r.center().x() - 1, r.bottom() - 2);
    funnel.lineTo(r.center().x() - 1, r.center().y() + 1);
    funnel.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor ink = active ? QColor(0x1d, 0x5f, 0xc4) : palette().color(QPalette::Mid);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(active ? ink : Qt::NoBrush);
    painter->drawPath(funnel);
    painter->restore();
}

void GridHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressedFunnel = event->button() == Qt::LeftButton ? funnelAt(event->position().toPoint()) : -1;
    if (m_pressedFunnel >= 0) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void GridHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressedFunnel >= 0) {
        const int logical = m_pressedFunnel;
        m_pressedFunnel = -1;
        if (funnelAt(event->position().toPoint()) == logical) {
            const QRect r = FilterButtonRect(logical);
            emit FilterButtonClicked(logical, viewport()->mapToGlobal(QPoint(r.left(), height())));
        }
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}
