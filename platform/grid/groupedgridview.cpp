/*
 * Shows a read-only tree view of a GroupedTableModel, which wraps the flat MemTableModel that
 * GridCore feeds with columns and the table. Top-level row 2g is the caption row of group g and
 * row 2g+1 is its footer. The grid footer asks through callbacks for the summary over all rows,
 * the alignment of the column's first flat row and the x offset of the viewport. After each reset
 * of the grouped model, group rows are spanned again, columns are reapplied and the footer is
 * repainted.
 */
#include "platform/grid/groupedgridview.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/gridcelldelegate.h"
#include "platform/grid/gridfooter.h"
#include "platform/grid/groupedtablemodel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

// The initializers run in declaration order, so m_flat exists before m_core and m_grouped receive
// it.
GroupedGridView::GroupedGridView(QWidget *parent)
    : QWidget(parent)
    , m_flat(new MemTableModel(this))
    , m_core(this, m_flat)
    , m_grouped(new GroupedTableModel(m_flat, this))
    , m_view(new QTreeView(this))
{
    m_view->setObjectName(QStringLiteral("gruplutablo"));
    m_view->setModel(m_grouped);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setUniformRowHeights(true);
    m_view->setSortingEnabled(false);
    m_view->setWordWrap(true);
    m_view->header()->setStretchLastSection(false);
    // resizeColumnToContents, used by BestFit, measures at most 200 rows instead of every row.
    m_view->header()->setResizeContentsPrecision(200);

    // The delegate is kept so that SetRowHeight can change row heights through it.
    m_delegate = m_core.InstallDelegate(m_view);

    m_footer = new GridFooter(
        m_view->header(), [this](int column) { return m_grouped->SummaryOverAll(column); },
        [this](int column) {
            // With an empty table, row 0 gives an invalid index and no alignment, so the footer
            // falls back to left alignment.
            const QVariant a = m_flat->index(0, column).data(Qt::TextAlignmentRole);
            return a.isValid() ? a.value<Qt::Alignment>() : Qt::Alignment(Qt::AlignLeft);
        },
        [this] { return m_view->geometry().x() + m_view->viewport()->geometry().x(); }, this);
    m_footer->setObjectName(QStringLiteral("altBilgi"));

    m_core.LayOut(m_view, m_footer);

    // Spans are set by row number, so they are applied again after every reset. Footer rows stay
    // unspanned so each column's summary stays visible.
    connect(m_grouped, &QAbstractItemModel::modelReset, this, [this] {
        // Group rows show their caption across the whole row.
        for (int g = 0; g < m_grouped->GroupCount(); ++g)
            m_view->setFirstColumnSpanned(2 * g, {}, true);
        applyColumns();
        m_footer->update();
    });
    // The footer's columns move with the horizontal scroll, so it is repainted whenever the scroll
    // value changes.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
}

GroupedGridView::~GroupedGridView()
{
    // This runs before QWidget deletes the child models and view, so anything SetTable(nullptr)
    // emits still reaches a live grouped model.
    m_flat->SetTable(nullptr);
}

void GroupedGridView::applyColumns()
{
    m_core.ApplyShown(m_view->header());
}

void GroupedGridView::SetColumns(const QList<GridColumn> &columns)
{
    m_core.SetColumns(columns);
    m_grouped->SetColumns(columns);
    applyColumns();
}

void GroupedGridView::SetGroupField(const QString &field, const QString &caption)
{
    m_grouped->SetGroupField(field, caption);
}

void GroupedGridView::SetTable(MemTable *table)
{
    m_core.SetTable(table);
}

void GroupedGridView::BeginUpdate()
{
    m_core.BeginUpdate();
}

void GroupedGridView::EndUpdate()
{
    m_core.EndUpdate();
}

void GroupedGridView::SetRowHeight(int height)
{
    m_delegate->SetRowHeight(height);
    // Changing the delegate's height is not seen by the view on its own, so the rows are laid out
    // again.
    m_view->doItemsLayout();
}

void GroupedGridView::SetFooterVisible(bool on)
{
    m_footer->setVisible(on);
}

void GroupedGridView::CollapseAll()
{
    m_view->collapseAll();
}

void GroupedGridView::ExpandAll()
{
    m_view->expandAll();
}

void GroupedGridView::BestFit()
{
    for (int i = 0; i < m_view->header()->count(); ++i) {
        // Hidden columns are skipped so they keep their size.
        if (!m_view->header()->isSectionHidden(i))
            m_view->resizeColumnToContents(i);
    }
}

int GroupedGridView::GroupCount() const
{
    return m_grouped->GroupCount();
}

QVariant GroupedGridView::GroupKey(int group) const
{
    return m_grouped->GroupKey(group);
}

QString GroupedGridView::GroupFooterText(int group, const QString &field) const
{
    const int column = m_core.ColumnIndex(field);
    // An unknown field (negative column) or a group outside 0..GroupCount()-1 gives an empty
    // string.
    if (group < 0 || group >= m_grouped->GroupCount() || column < 0)
        return {};
    // The footer of group g is top-level row 2g+1; for example, the footer of group 1 is row 3.
    return m_grouped->index(2 * group + 1, column).data().toString();
}

QString GroupedGridView::FooterText(const QString &field) const
{
    // For an unknown field the column is negative, and Summary then returns an empty string.
    return m_grouped->SummaryOverAll(m_core.ColumnIndex(field));
}
