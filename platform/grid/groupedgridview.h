#pragma once

#include "platform/grid/gridcore.h"

#include <QWidget>

class GridCellDelegate;
class GridFooter;
class GroupedTableModel;
class MemTableModel;
class QTreeView;

// A read-only grid whose rows are grouped by one field (groups in ascending order), each
// group followed by its always visible footer, and a grid footer over all rows.
class GroupedGridView : public QWidget
{
    Q_OBJECT
public:
    explicit GroupedGridView(QWidget *parent = nullptr);
    ~GroupedGridView() override;

    void SetColumns(const QList<GridColumn> &columns);
    void SetGroupField(const QString &field, const QString &caption = {});
    void SetTable(MemTable *table);
    void BeginUpdate();
    void EndUpdate();
    void SetRowHeight(int height);
    void SetFooterVisible(bool on);

    void CollapseAll();
    void ExpandAll();
    void BestFit();
    int GroupCount() const;
    QVariant GroupKey(int group) const;
    QString GroupFooterText(int group, const QString &field) const;
    QString FooterText(const QString &field) const;

    QTreeView *View() const { return m_view; }
    GroupedTableModel *Model() const { return m_grouped; }

private:
    void applyColumns();

    MemTableModel *m_flat;
    GridCore m_core;
    GroupedTableModel *m_grouped;
    QTreeView *m_view;
    GridFooter *m_footer;
    GridCellDelegate *m_delegate;
};
