/*
 * Paints a one-line strip of per-column summary texts that stays lined up under a QHeaderView's
 * sections. The constructor stores three callbacks: the text for a logical column, the alignment
 * for a logical column, and the x at which the header's section positions start in this widget. It
 * also schedules a repaint on each header signal that moves, resizes, adds or removes sections.
 * paintEvent walks the sections in visual order and skips hidden, off-screen and empty-text ones.
 * It draws each remaining text in a framed box, first shrinking the font to fit and then eliding.
 */
#include "platform/grid/gridfooter.h"

#include "platform/grid/fittingfont.h"

#include <QHeaderView>
#include <QPainter>

GridFooter::GridFooter(QHeaderView *header, TextOf text, AlignmentOf alignment, OffsetOf leftOffset,
                       QWidget *parent)
    : QWidget(parent)
    , m_header(header)
    , m_text(std::move(text))
    , m_alignment(std::move(alignment))
    , m_leftOffset(std::move(leftOffset))
{
    auto repaint = [this] { update(); };
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(header, &QHeaderView::sectionCountChanged, this, repaint);
}

QSize GridFooter::sizeHint() const
{
    // One text line plus 10 pixels of padding; the width of 100 is only a nominal hint, since the
    // layout stretches the strip across the grid.
    return {100, fontMetrics().height() + 10};
}

QSize GridFooter::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    const int offset = m_leftOffset();
    // The clip starts at the header's first pixel, so a section scrolled partly off to the left is
    // never drawn over whatever sits left of the header.
    painter.setClipRect(QRect(offset, 0, m_header->width(), height()));
    const int count = m_header->count();
    for (int visual = 0; visual < count; ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(logical))
            continue;
        // sectionViewportPosition is relative to the header viewport and already includes
        // horizontal scrolling, so adding offset maps it into this widget; y starts at 1 to stay
        // below the top rule.
        const QRect cell(offset + m_header->sectionViewportPosition(logical), 1,
                         m_header->sectionSize(logical), height() - 1);
        // Sections scrolled wholly out of view are skipped before their text callback is called.
        if (cell.right() < offset || cell.left() > width())
            continue;
        const QString text = m_text(logical);
        if (text.isEmpty())
            continue;
        // The frame is inset 3 pixels left, 4 right and 2 top and bottom, so neighbouring boxes
        // never touch.
        const QRect box = cell.adjusted(3, 2, -4, -2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(box);
        painter.setPen(palette().color(QPalette::ButtonText));
        // A sum wider than its column is drawn smaller, and only past that cut with an ellipsis.
        const QRect textBox = box.adjusted(3, 0, -3, 0);
        painter.setFont(FittingFont(font(), text, textBox.width()));
        const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, textBox.width());
        painter.drawText(textBox, int(m_alignment(logical) | Qt::AlignVCenter), shown);
    }
}
