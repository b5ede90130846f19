#pragma once

#include <QWidget>

#include <functional>

class QHeaderView;

// The footer row under a grid: one summary text per column, drawn under the header's
// sections and following their sizes, order and horizontal scrolling.
class GridFooter : public QWidget
{
    Q_OBJECT
public:
    using TextOf = std::function<QString(int logicalIndex)>;
    using AlignmentOf = std::function<Qt::Alignment(int logicalIndex)>;
    using OffsetOf = std::function<int()>; // x of the header's first pixel in this widget

    GridFooter(QHeaderView *header, TextOf text, AlignmentOf alignment, OffsetOf leftOffset,
               QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override; // one text line, however little room the grid has

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHeaderView *m_header;
    TextOf m_text;
    AlignmentOf m_alignment;
    OffsetOf m_leftOffset;
};
