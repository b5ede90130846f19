#pragma once

#include <QTabWidget>

class BadgeTabBar;

// A tab widget whose tabs are drawn by BadgeTabBar.
class BadgeTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit BadgeTabWidget(QWidget *parent = nullptr);

    BadgeTabBar *BadgeBar() const { return m_bar; }

private:
    BadgeTabBar *m_bar;
};
