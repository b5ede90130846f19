#pragma once

#include "platform/grid/gridcore.h"

#include <QPointer>
#include <QWidget>

class ColumnChooser;
class GridCellDelegate;
class GridFilterProxy;
class GridFooter;
class GridHeaderView;
class GridTableView;
class HeaderFilterPopup;
class MemTableModel;
class QTableView;
class RowIndicatorHeader;

// Widths of weighted columns: unit = trunc((width - margin) / sum of weights), each column
// weight x unit. Empty when the weights sum to nothing (no visible column).
QList<int> WeightWidths(const QList<int> &weights, int width, int margin);
// The same where no column gets less than its minimum: a column that would is given its minimum
// and the rest of the width is shared by weight among the others. When even the minimums do not
// fit, every column gets its minimum and the grid scrolls.
QList<int> WeightWidths(const QList<int> &weights, int width, int margin, const QList<int> &minimums);

// A read-only grid over a MemTable: columns bound by field name, icon / check / custom cells,
// header value filters, footer summaries, column chooser, incremental search, layouts.
// The table must outlive the view, or be unset first (SetTable(nullptr)). It belongs to the
// user-interface thread: a load fills a table of its own and assigns it in one step.
class GridView : public QWidget
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    void SetColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &Columns() const { return m_core.Columns(); }
    void SetTable(MemTable *table);
    MemTable *Table() const { return m_core.Table(); }
    // Batch of changes without repaint; nests.
    void BeginUpdate();
    void EndUpdate();

    GridColumn *Column(const QString &field);
    void SetColumnShown(const QString &field, bool shown);
    bool IsColumnShown(const QString &field) const;
    void SetColumnOffered(const QString &field, bool offered);
    bool IsColumnOffered(const QString &field) const;
    void SetColumnWidth(const QString &field, int width);
    int ColumnWidth(const QString &field) const;
    QStringList VisibleFieldsInOrder() const;

    void SetSortingEnabled(bool on);
    void SetRowIndicator(bool on);
    void SetRowIndicatorWidth(int width);
    void SetRowHeight(int height);
    void SetHeaderHeight(int height);
    void SetFooterVisible(bool on);
    void SetHeaderFilters(bool on);
    void SetFocusRect(bool on); // the frame around the focused cell

    bool HasFocusedRow() const;
    QVariant FocusedValue(const QString &field) const; // raw value; invalid when none
    int FocusedTableRow() const;                      // -1 when no row is focused
    QString FocusedField() const;                     // field of the focused column
    bool FocusRowWhere(const QString &field, const QVariant &value);
    int RowCount() const; // rows shown (after filtering)
    int TableRowAt(int viewRow) const;

    void SetFilterValues(const QString &field, const QStringList &displayedTexts);
    void ClearFilter();
    bool IsFiltered() const;
    HeaderFilterPopup *OpenFilterPopup(const QString &field);
    ColumnChooser *ShowColumnChooser();
    QString FooterText(const QString &field) const;
    QString IncrementalSearchText() const;

    void BestFit();
    // Widths by weight, no column narrower than its caption (CaptionWidths).
    void ApplyWeightLayout(int margin);
    // By field, the narrowest width at which each column's caption shows whole.
    QHash<QString, int> CaptionWidths() const;

    QTableView *View() const;
    MemTableModel *Model() const { return m_model; }
    GridFilterProxy *Proxy() const { return m_proxy; }

signals:
    void RowDoubleClicked(int tableRow, QString field);
    void ContextMenuRequested(QPoint globalPos);
    void FocusedRowChanged(int tableRow); // -1 when no row has the focus

private:
    void applyColumns();
    void modelWasReset();
    void focusFirstRow();
    void invalidateFooter();
    QString footerText(int column) const;
    void headerMenu(const QPoint &pos);
    HeaderFilterPopup *filterButtonClicked(int column, QPoint globalPos);

    MemTableModel *m_model;
    GridCore m_core;
    GridFilterProxy *m_proxy;
    GridTableView *m_view;
    GridHeaderView *m_header;
    RowIndicatorHeader *m_indicator;
    GridFooter *m_footer;
    GridCellDelegate *m_delegate;
    QPointer<ColumnChooser> m_chooser;
    QPointer<HeaderFilterPopup> m_filterPopup;
    mutable QList<QString> m_footerCache;
    mutable bool m_footerDirty = true;
};
