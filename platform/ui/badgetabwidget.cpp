/*
 * Installs a BadgeTabBar and gives the widget the same icon size as its tabs.
 */
#include "platform/ui/badgetabwidget.h"

#include "platform/ui/badgetabbar.h"

BadgeTabWidget::BadgeTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new BadgeTabBar(this));
    setIconSize(BadgeTabBar::TabIconSize);
}
