/*
 * Draws the tabs of a tab bar itself. Every tab has the same fixed size, and the selected tab is
 * drawn last and 2 px taller. A caption of the form 'n=Title' is split, so the title is centred
 * and the counter is shown in the badge colour at the top right.
 */
#include "platform/ui/badgetabbar.h"

#include <QPaintEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

TabCaption SplitTabCaption(const QString &caption)
{
    TabCaption result;
    const qsizetype equals = caption.indexOf(u'=');
    bool isNumber = false;
    if (equals >= 0) {
        // '3=Inbox' gives counter 3 and title 'Inbox'. '2.5=x' and '=x' fail to parse and stay
        // whole titles. '0=x' and '-1=x' keep only 'x' as the title but show no badge.
        const int counter = QStringView(caption).left(equals).toInt(&isNumber);
        if (isNumber) {
            result.counter = counter;
            result.title = caption.mid(equals + 1);
        }
    }
    if (!isNumber)
        result.title = caption;
    result.title.truncate(MaxTabTitleLength);
    return result;
}

BadgeTabBar::BadgeTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setIconSize(TabIconSize);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    // Titles are never elided and every tab has the same width, so the bar relies on scroll
    // buttons once the tabs no longer fit.
    setUsesScrollButtons(true);
}

QSize BadgeTabBar::tabSizeHint(int) const
{
    return TabSize;
}

QSize BadgeTabBar::minimumTabSizeHint(int) const
{
    return TabSize;
}

void BadgeTabBar::paintEvent(QPaintEvent *event)
{
    QStylePainter painter(this);
    // The selected tab goes last so that its taller shape lies over its neighbours.
    for (int index = 0; index < count(); ++index) {
        if (index != currentIndex() && tabRect(index).intersects(event->rect()))
            PaintTab(painter, index);
    }
    if (currentIndex() >= 0 && tabRect(currentIndex()).intersects(event->rect()))
        PaintTab(painter, currentIndex());
}

void BadgeTabBar::PaintTab(QPainter &painter, int index)
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    // A tab whose left edge lies left of the bar, as when it is scrolled partly out of view, is
    // skipped.
    if (option.rect.left() < 0 || !isTabVisible(index))
        return;

    // The other tabs start 2 px lower, so the selected one stands 2 px taller.
    const bool selected = option.state & QStyle::State_Selected;
    if (!selected)
        option.rect.adjust(0, 2, 0, 0);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);

    QRect content = option.rect;
    if (selected)
        content.translate(0, -1);

    QRect textArea = content;
    const QIcon icon = tabIcon(index);
    if (!icon.isNull()) {
        // On an unselected tab, which is 43 px high, the 32 px icon starts (43 - 32) / 2 = 5 px
        // below the top.
        const QRect iconRect(content.left() + IconMargin,
                             content.top() + (content.height() - TabIconSize.height()) / 2,
                             TabIconSize.width(), TabIconSize.height());
        icon.paint(&painter, iconRect, Qt::AlignCenter,
                   isTabEnabled(index) ? QIcon::Normal : QIcon::Disabled);
        textArea.setLeft(iconRect.right() + 1);
    }
    textArea.adjust(TextPadding, 0, -TextPadding, 0);

    const TabCaption caption = SplitTabCaption(tabText(index));
    painter.setFont(font());
    painter.setPen(Qt::white);
    const QRect titleArea = textArea.adjusted(0, 5, 0, -5);
    painter.drawText(titleArea, Qt::AlignCenter | Qt::TextWordWrap, caption.title);

    if (caption.HasBadge()) {
        painter.setPen(BadgeColor());
        // The badge area reaches 3 px above and below the title area and is inset 2 px from its
        // sides.
        painter.drawText(titleArea.adjusted(2, -3, -2, 3), Qt::AlignTop | Qt::AlignRight,
                         QStringLiteral("(%1)").arg(caption.counter));
    }
}
