#include "platform/grid/groupedgridview.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/gridcelldelegate.h"
#include "platform/grid/gridfooter.h"
#include "platform/grid/groupedtablemodel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

GroupedGridView::GroupedGridView(QWidget *parent)
    : QWidget(parent)
    , m_flat(new MemTableModel(this))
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
    m_view->header()->setResizeContentsPrecision(200);

    m_delegate = new GridCellDelegate(
        [this](int column) { return column >= 0 && column < m_columns.size() ? &m_columns[column] : nullptr; },
        [this]() -> const MemTable * { return m_detached ? nullptr : m_table; }, this);
    m_view->setItemDelegate(m_delegate);

    m_footer = new GridFooter(
        m_view->header(), [this](int column) { return m_grouped->SummaryOverAll(column); },
        [this](int column) {
            const QVariant a = m_flat->index(0, column).data(Qt::TextAlignmentRole);
            return a.isValid() ? a.value<Qt::Alignment>() : Qt::Alignment(Qt::AlignLeft);
        },
        [this] { return m_view->geometry().x() + m_view->viewport()->geometry().x(); }, this);
    m_footer->setObjectName(QStringLiteral("altBilgi"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);
    setFocusProxy(m_view);

    connect(m_grouped, &QAbstractItemModel::modelReset, this, [this] {
        // Group rows show their caption across the whole row.
        for (int g = 0; g < m_grouped->GroupCount(); ++g)
            m_view->setFirstColumnSpanned(2 * g, {}, true);
        applyColumns();
        m_footer->update();
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
}

GroupedGridView::~GroupedGridView()
{
    m_flat->SetTable(nullptr);
}

int GroupedGridView::columnIndex(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GroupedGridView::applyColumns()
{
    for (int i = 0; i < m_columns.size() && i < m_view->header()->count(); ++i)
        m_view->header()->setSectionHidden(i, !m_columns[i].shown);
}

void GroupedGridView::SetColumns(const QList<GridColumn> &columns)
{
    m_columns = columns;
    QList<MemTableModel::Binding> bindings;
    for (const GridColumn &c : m_columns) {
        MemTableModel::Binding b{c.field, c.HeaderText()};
        b.check = c.kind == CellKind::Check;
        if (c.kind == CellKind::Number)
            b.alignment = Qt::AlignRight | Qt::AlignVCenter;
        else if (c.kind == CellKind::Centered || c.kind == CellKind::Icon || c.kind == CellKind::Check)
            b.alignment = Qt::AlignCenter;
        bindings.append(b);
    }
    m_flat->SetBindings(bindings);
    m_grouped->SetColumns(m_columns);
    applyColumns();
}

void GroupedGridView::SetGroupField(const QString &field, const QString &caption)
{
    m_grouped->SetGroupField(field, caption);
}

void GroupedGridView::SetTable(MemTable *table)
{
    m_table = table;
    if (!m_detached)
        m_flat->SetTable(table);
}

void GroupedGridView::Detach()
{
    m_detached = true;
    m_flat->SetTable(nullptr);
}

void GroupedGridView::Attach()
{
    m_detached = false;
    m_flat->SetTable(m_table);
}

void GroupedGridView::BeginUpdate()
{
    if (m_updateDepth++ == 0)
        setUpdatesEnabled(false);
}

void GroupedGridView::EndUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        setUpdatesEnabled(true);
}

void GroupedGridView::SetRowHeight(int height)
{
    m_delegate->SetRowHeight(height);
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
    const int column = columnIndex(field);
    if (group < 0 || group >= m_grouped->GroupCount() || column < 0)
        return {};
    return m_grouped->index(2 * group + 1, column).data().toString();
}

QString GroupedGridView::FooterText(const QString &field) const
{
    return m_grouped->SummaryOverAll(columnIndex(field));
}
