#include "platform/ui/badgetabwidget.h"

#include "platform/ui/badgetabbar.h"

BadgeTabWidget::BadgeTabWidget(QWidget *parent)
    : QTabWidget(parent)
    , m_bar(new BadgeTabBar(this))
{
    setTabBar(m_bar);
    setIconSize(BadgeTabBar::TabIconSize);
}
