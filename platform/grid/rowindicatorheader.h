#pragma once

#include <QHeaderView>

// Narrow vertical header that marks the focused row with a small triangle.
class RowIndicatorHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RowIndicatorHeader(QWidget *parent = nullptr);

    void SetIndicatorWidth(int width);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int m_width = 12;
};
