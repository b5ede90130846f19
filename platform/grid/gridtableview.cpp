/*
 * Replaces QAbstractItemView's type-ahead search with a prefix match on the current column,
 * upper-casing both sides through a Turkish QLocale. keyboardSearch accumulates keystrokes in
 * m_search, which is cleared once the platform's keyboard input interval passes between keys.
 * findFrom scans every row once, cyclically, starting at the focused row.
 */
#include "platform/grid/gridtableview.h"

#include <QApplication>
#include <QHeaderView>

GridTableView::GridTableView(QWidget *parent)
    : QTableView(parent)
{
}

bool GridTableView::findFrom(int startRow, int column, const QString &folded)
{
    QAbstractItemModel *m = model();
    const int rows = m->rowCount();
    for (int i = 0; i < rows; ++i) {
        // Wraps around: with 5 rows and startRow 3, rows are visited in the order 3, 4, 0, 1, 2.
        const int row = (startRow + i) % rows;
        const QModelIndex cell = m->index(row, column);
        if (m_turkish.toUpper(cell.data(Qt::DisplayRole).toString()).startsWith(folded)) {
            setCurrentIndex(cell);
            scrollTo(cell);
            return true;
        }
    }
    return false;
}

void GridTableView::keyboardSearch(const QString &search)
{
    if (!model() || model()->rowCount() == 0 || search.isEmpty())
        return;
    if (!m_sinceLastKey.isValid() || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
        m_search.clear();
    m_sinceLastKey.restart();
    const QModelIndex current = currentIndex();
    // With no current cell, the column at the viewport's left edge is searched.
    const int column = current.isValid() ? current.column() : horizontalHeader()->logicalIndexAt(0);
    if (column < 0)
        return;
    const QString candidate = m_search + search;
    // From the focused row on, wrapping: the focused row itself may already match.
    const int start = current.isValid() ? current.row() : 0;
    // The prefix grows only when some row matches, so a key that matches nothing is dropped and
    // the earlier text stays.
    if (findFrom(start, column, m_turkish.toUpper(candidate)))
        m_search = candidate;
}
