#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QTabBar>

// A tab caption "n=Title" carries a counter; any other caption is a plain title.
struct TabCaption
{
    int counter = 0;
    QString title;

    bool HasBadge() const { return counter > 0; }
};

inline constexpr int MaxTabTitleLength = 100;

// Splits at the first "=": an integer before it is the counter, the rest the title. A caption
// without "=" or whose first part is no integer (a fractional balance) is all title.
TabCaption SplitTabCaption(const QString &caption);

// Fixed-size tabs with the icon at the left, the title centred and word-wrapped, and the
// counter of an "n=Title" caption as "(n)" at the top right.
class BadgeTabBar : public QTabBar
{
    Q_OBJECT

public:
    static constexpr QSize TabSize{120, 45};
    static constexpr QSize TabIconSize{32, 32};
    static constexpr int IconMargin = 3;
    static constexpr int TextPadding = 2; // keeps the title off the icon and the tab's edge
    static QColor BadgeColor() { return QColor(30, 180, 223); }

    explicit BadgeTabBar(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintTab(QPainter &painter, int index);
};
