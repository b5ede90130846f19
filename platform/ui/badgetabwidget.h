#pragma once

#include <QTabWidget>

// A tab widget whose tabs are drawn by BadgeTabBar.
class BadgeTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit BadgeTabWidget(QWidget *parent = nullptr);
};
