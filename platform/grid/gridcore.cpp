/*
 * Holds the column definitions and the table shared by a grid widget, and turns each GridColumn
 * into a MemTableModel binding with its caption, check flag and alignment. The delegate it
 * installs reads m_columns and m_table through lambdas capturing this object at paint time. Later
 * changes to the columns or the table therefore reach the delegate without installing it again.
 * BeginUpdate and EndUpdate nest through a counter around switching off the owner's repaints.
 */
#include "platform/grid/gridcore.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/gridcelldelegate.h"

#include <QHeaderView>
#include <QVBoxLayout>

GridCore::GridCore(QWidget *owner, MemTableModel *model)
    : m_owner(owner)
    , m_model(model)
{
}

void GridCore::SetColumns(const QList<GridColumn> &columns)
{
    m_columns = columns;
    QList<MemTableModel::Binding> bindings;
    for (const GridColumn &c : m_columns) {
        MemTableModel::Binding b;
        b.field = c.field;
        b.caption = c.HeaderText();
        b.check = c.kind == CellKind::Check;
        switch (c.kind) {
        // Numbers align right, while check, icon and centred cells centre; text and custom columns
        // leave the binding's alignment as it is.
        case CellKind::Number: b.alignment = Qt::AlignRight | Qt::AlignVCenter; break;
        case CellKind::Centered:
        case CellKind::Check:
        case CellKind::Icon: b.alignment = Qt::AlignCenter; break;
        case CellKind::Text:
        case CellKind::Custom: break;
        }
        bindings.append(b);
    }
    m_model->SetBindings(bindings);
}

int GridCore::ColumnIndex(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Case-insensitive; with duplicate fields the first column wins.
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GridCore::ApplyShown(QHeaderView *header) const
{
    // Stops at the shorter of the definitions and the header's sections.
    for (int i = 0; i < m_columns.size() && i < header->count(); ++i)
        header->setSectionHidden(i, !m_columns[i].shown);
}

void GridCore::SetTable(MemTable *table)
{
    m_table = table;
    m_model->SetTable(table);
}

void GridCore::BeginUpdate()
{
    // Only the outermost begin switches repaints off.
    if (m_updateDepth++ == 0)
        m_owner->setUpdatesEnabled(false);
}

bool GridCore::EndUpdate()
{
    // An end without a matching begin, at depth zero, does nothing and returns false.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return false;
    m_owner->setUpdatesEnabled(true);
    return true;
}

GridCellDelegate *GridCore::InstallDelegate(QAbstractItemView *view)
{
    auto *delegate = new GridCellDelegate(
        [this](int column) { return column >= 0 && column < m_columns.size() ? &m_columns[column] : nullptr; },
        [this]() -> const MemTable * { return m_table; }, m_owner);
    view->setItemDelegate(delegate);
    return delegate;
}

void GridCore::LayOut(QWidget *view, QWidget *footer)
{
    auto *layout = new QVBoxLayout(m_owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    layout->addWidget(footer);
    m_owner->setFocusProxy(view);
}
