#pragma once

#include <QHeaderView>

#include <functional>

// Horizontal header with a small funnel at the right of each section: a click on the funnel
// asks for the column's value filter instead of sorting. Captions wrap at blanks into the
// lines the header's height has room for, left of the funnel.
class GridHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridHeaderView(QWidget *parent = nullptr);

    void SetFilterButtons(bool on);
    void SetFilterActive(std::function<bool(int logicalIndex)> active) { m_active = std::move(active); }
    QRect FilterButtonRect(int logicalIndex) const; // viewport coordinates
    // The narrowest section that shows the caption whole.
    int CaptionWidth(int logicalIndex) const;

signals:
    void FilterButtonClicked(int logicalIndex, QPoint globalPos);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect funnelRect(const QRect &section) const;
    QRect captionRect(const QStyleOptionHeader &section) const;
    int funnelAt(const QPoint &pos) const;

    bool m_filterButtons = true;
    int m_pressedFunnel = -1;
    std::function<bool(int)> m_active;
};
