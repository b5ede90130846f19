/*
 * Custom horizontal header whose sections are drawn as a plain background, a word-wrapped caption
 * and, when filter buttons are on, a funnel glyph at the right edge. funnelRect derives the glyph
 * box from a section rectangle. Painting, the caption area, the hit test and the popup anchor all
 * start from funnelRect, so they stay aligned. A left press on a funnel is swallowed and
 * remembered; the matching release on the same funnel emits FilterButtonClicked, and sorting by
 * click is never triggered. CaptionWidth binary-searches the narrowest section in which the
 * wrapped caption still fits the header's height.
 */
#include "platform/grid/gridheaderview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>

namespace {

// Sections narrower than FunnelWidth + 8 (22 pixels) show no funnel, cannot be hit on one, and
// keep their full caption width.
constexpr int FunnelWidth = 14;

// How many lines a caption takes when wrapped at blanks into `width` pixels.
int WrappedLines(const QStringList &words, const QFontMetrics &metrics, int width)
{
    // Greedy fill: a word that would overflow starts a new line, but a word on an empty line is
    // always taken, even when wider than width. Example: words "aa bb cc" of 10 pixels each, blank
    // 4, width 25: "aa bb" is 24 and fits, "aa bb cc" is 38 and does not, giving 2 lines.
    int lines = 1;
    QString line;
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines;
}

} // namespace

GridHeaderView::GridHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    // Captions start at the left, clear of the funnel at the right.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // No ellipsis: captions wrap instead (see paintSection), and CaptionWidth gives the width at
    // which nothing is cut.
    setTextElideMode(Qt::ElideNone);
}

void GridHeaderView::SetFilterButtons(bool on)
{
    m_filterButtons = on;
    // The caption area and the funnel both depend on the flag, so every section must repaint.
    viewport()->update();
}

QRect GridHeaderView::funnelRect(const QRect &section) const
{
    // A 14x12 box ending 3 pixels inside the section's right edge and centred vertically.
    return QRect(section.right() - FunnelWidth - 2, section.center().y() - 6, FunnelWidth, 12);
}

QRect GridHeaderView::FilterButtonRect(int logicalIndex) const
{
    // Built the same way as the rect paintSection receives: viewport x, full header height.
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    return funnelRect(section);
}

int GridHeaderView::funnelAt(const QPoint &pos) const
{
    if (!m_filterButtons)
        return -1;
    const int logical = logicalIndexAt(pos);
    // logicalIndexAt gives -1 outside all sections; sections too narrow to draw a funnel cannot be
    // hit on one either.
    if (logical < 0 || sectionSize(logical) < FunnelWidth + 8)
        return -1;
    // The hit zone is 2 pixels wider on each side and 4 taller than the glyph box, so a click is
    // easy to land.
    return FilterButtonRect(logical).adjusted(-2, -4, 2, 4).contains(pos) ? logical : -1;
}

QRect GridHeaderView::captionRect(const QStyleOptionHeader &section) const
{
    QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
    if (m_filterButtons && section.rect.width() >= FunnelWidth + 8)
        label.setRight(std::min(label.right(), funnelRect(section.rect).left() - 2));
    return label;
}

int GridHeaderView::CaptionWidth(int logicalIndex) const
{
    QStyleOptionHeaderV2 section;
    initStyleOption(&section);
    initStyleOptionForIndex(&section, logicalIndex);
    // Lays the section out at a fixed probe width, so the style's margins and the funnel's share
    // can be measured as Probe minus the label width.
    constexpr int Probe = 400;
    section.rect = QRect(0, 0, Probe, height());
    const QRect label = captionRect(section);
    const QFontMetrics metrics(font());
    const QStringList words = section.text.split(u' ', Qt::SkipEmptyParts);
    // Counts the text lines that fit the label's height. Example: label 40 high, font height 16,
    // line spacing 18: 1 + 24 / 18 = 2 lines.
    const int lines = 1 + std::max(0, label.height() - metrics.height()) / std::max(1, metrics.lineSpacing());
    int widest = 0;
    for (const QString &word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // The narrowest text width that wraps into the lines there are, never below the widest word.
    int narrow = widest;
    int wide = std::max(widest, metrics.horizontalAdvance(section.text));
    // The upper bound is the caption's one-line width, which fits; each step keeps the smallest
    // width known to fit within wide.
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (WrappedLines(words, metrics, middle) <= lines)
            wide = middle;
        else
            narrow = middle + 1;
    }
    // Adds back what the style and funnel take from a section, turning a text width into a section
    // width.
    return narrow + (Probe - label.width()) + 1;
}

void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QStyleOptionHeaderV2 section;
    initStyleOption(&section);
    initStyleOptionForIndex(&section, logicalIndex);
    section.rect = rect;
    QStyleOptionHeaderV2 caption = section;
    // CE_Header with the text cleared draws the background and sort indicator; the caption is
    // drawn separately so it can wrap inside captionRect.
    section.text.clear();
    // The section's own drawing leaves the painter clipped to nothing: each part gets a fresh state.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &section, painter, this);
    painter->restore();
    caption.rect = captionRect(caption);
    caption.textAlignment = Qt::Alignment(QFlag(caption.textAlignment.toInt() | Qt::TextWordWrap));
    caption.textElideMode = Qt::ElideNone;
    painter->save();
    // Limits wrapped lines to this section, so a caption taller than the header cannot spill into
    // neighbours.
    painter->setClipRect(rect);
    style()->drawControl(QStyle::CE_HeaderLabel, &caption, painter, this);
    painter->restore();
    if (!m_filterButtons || rect.width() < FunnelWidth + 8)
        return;
    const QRect r = funnelRect(rect);
    // With no callback set, every funnel is drawn as inactive.
    const bool active = m_active && m_active(logicalIndex);
    QPainterPath funnel;
    // Outline of a funnel: the top edge across the box, narrowing to a stem just right of centre
    // that runs to the bottom.
    funnel.moveTo(r.left() + 2, r.top() + 2);
    funnel.lineTo(r.right() - 2, r.top() + 2);
    funnel.lineTo(r.center().x() + 2, r.center().y() + 1);
    funnel.lineTo(r.center().x() + 2, r.bottom() - 1);
    funnel.lineTo(r.center().x() - 1, r.bottom() - 2);
    funnel.lineTo(r.center().x() - 1, r.center().y() + 1);
    funnel.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // An active funnel is filled with a fixed ink; an inactive one is outlined in the palette's
    // Mid colour.
    const QColor ink = active ? QColor(0x1d, 0x5f, 0xc4) : palette().color(QPalette::Mid);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(active ? ink : Qt::NoBrush);
    painter->drawPath(funnel);
    painter->restore();
}

void GridHeaderView::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on a funnel is captured; any other press goes to the base class, which
    // sorts or resizes.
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
        // Cleared before the check, so a later release cannot reuse a stale press.
        m_pressedFunnel = -1;
        // Fires only when the release lands on the funnel that was pressed, so dragging off
        // cancels the click. The reported point is the funnel's left edge at the header's bottom,
        // in global coordinates.
        if (funnelAt(event->position().toPoint()) == logical) {
            const QRect r = FilterButtonRect(logical);
            emit FilterButtonClicked(logical, viewport()->mapToGlobal(QPoint(r.left(), height())));
        }
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}
