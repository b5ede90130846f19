/*
 * Builds a read-only grid: a MemTableModel wrapped in a GridFilterProxy, shown in a GridTableView
 * with a filter-button header, a row indicator and a GridFooter. GridCore holds the column
 * definitions and the table, and lays out the view and the footer. A column's position in
 * m_core.Columns() is used directly as its logical header section and model column. Public calls
 * take field names, translate them through ColumnIndex and act on header sections or proxy
 * filters; rows reported outward are table rows, mapped back through the proxy. Footer sums are
 * computed lazily in footerText and cached until a proxy change marks them dirty.
 */
#include "platform/grid/gridview.h"

#include "platform/data/memtablemodel.h"
#include "platform/grid/columnchooser.h"
#include "platform/grid/gridcelldelegate.h"
#include "platform/grid/gridfilterproxy.h"
#include "platform/grid/gridfooter.h"
#include "platform/grid/gridheaderview.h"
#include "platform/grid/gridtableview.h"
#include "platform/grid/headerfilterpopup.h"
#include "platform/grid/rowindicatorheader.h"

#include <QMenu>
#include <QScrollBar>

#include <cmath>

QList<int> WeightWidths(const QList<int> &weights, int width, int margin)
{
    // Summed in 64 bits so many large weights cannot overflow. Example: weights {1, 2, 1}, width
    // 430, margin 30: sum 4, unit 100, widths {100, 200, 100}; any remainder pixels are left
    // unused.
    qint64 sum = 0;
    for (int w : weights)
        sum += w;
    if (sum <= 0)
        return {};
    // Truncated toward zero as a real division would be; a grid narrower than its margin
    // gives zero-width columns rather than negative ones.
    const int unit = std::max(0, int(std::trunc(double(width - margin) / double(sum))));
    QList<int> widths;
    widths.reserve(weights.size());
    for (int w : weights)
        widths.append(w * unit);
    return widths;
}

// Repeats until no new column is pinned. Each pass subtracts the pinned minimums from the room,
// shares the rest among the unpinned weights, then pins each weighted column whose share fell
// below its minimum. Pins only grow, so the loop ends. Example: weights {1, 1}, width 200, margin
// 0, minimums {150, 0}: the first pass gives {100, 100} and pins column 0; the second gives room
// 50 and so {150, 50}.
QList<int> WeightWidths(const QList<int> &weights, int width, int margin, const QList<int> &minimums)
{
    QList<bool> pinned(weights.size(), false);
    QList<int> widths;
    for (bool changed = true; changed;) {
        changed = false;
        QList<int> free;
        int room = width - margin;
        for (qsizetype i = 0; i < weights.size(); ++i) {
            if (pinned[i])
                room -= minimums.value(i);
            free.append(pinned[i] ? 0 : weights[i]);
        }
        widths = WeightWidths(free, room, 0);
        // When every weighted column is pinned, the free weights sum to 0; zeros stand in so
        // pinned columns still get their minimums below.
        if (widths.isEmpty())
            widths = QList<int>(weights.size(), 0);
        for (qsizetype i = 0; i < weights.size(); ++i) {
            if (pinned[i]) {
                widths[i] = minimums.value(i);
            } else if (weights[i] > 0 && widths[i] < minimums.value(i)) {
                pinned[i] = true;
                changed = true;
            }
        }
    }
    return widths;
}

// m_model is declared before m_core and m_proxy, so it exists when they receive it.
GridView::GridView(QWidget *parent)
    : QWidget(parent)
    , m_model(new MemTableModel(this))
    , m_core(this, m_model)
    , m_proxy(new GridFilterProxy(m_model, this))
    , m_view(new GridTableView(this))
    , m_header(new GridHeaderView(m_view))
    , m_indicator(new RowIndicatorHeader(m_view))
{
    m_view->setObjectName(QStringLiteral("tablo"));
    m_view->setHorizontalHeader(m_header);
    m_view->setVerticalHeader(m_indicator);
    m_view->setModel(m_proxy);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(true);
    m_view->setTabKeyNavigation(false);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_header->setStretchLastSection(false);
    m_header->setSectionsMovable(true);
    // BestFit's resizeColumnToContents measures at most 200 rows per column.
    m_header->setResizeContentsPrecision(200);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Starts with no column sorted.
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    // Lets the header fill the funnel of each column that has a value filter.
    m_header->SetFilterActive([this](int column) { return m_proxy->HasValueFilter(column); });
    m_indicator->setSectionResizeMode(QHeaderView::Fixed);
    m_indicator->setMinimumSectionSize(1);
    m_indicator->setDefaultSectionSize(24);

    m_delegate = m_core.InstallDelegate(m_view);

    // The footer aligns each sum like row 0's cell in the source model; columns beyond the model
    // fall back to left. Its offset is the table viewport's left edge: the view's x plus the
    // viewport's x inside it, past the row indicator and frame.
    m_footer = new GridFooter(
        m_header, [this](int column) { return footerText(column); },
        [this](int column) {
            return column < m_model->columnCount()
                       ? m_model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                       : Qt::Alignment(Qt::AlignLeft);
        },
        [this] { return m_view->geometry().x() + m_view->viewport()->geometry().x(); }, this);
    m_footer->setObjectName(QStringLiteral("altBilgi"));
    // Hidden until SetFooterVisible turns it on.
    m_footer->hide();

    m_core.LayOut(m_view, m_footer);

    SetSortingEnabled(true);

    // A source reset reapplies the column setup and refocuses the first row.
    connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::modelWasReset);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy, signal, this, &GridView::invalidateFooter);
    // Sums depend on which rows pass the filter and on their values, so every row, layout, reset
    // or data change in the proxy drops the footer cache.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &GridView::invalidateFooter);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &GridView::invalidateFooter);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, &GridView::invalidateFooter);
    // Scrolling moves sections without any header signal the footer listens to, so it repaints
    // here as well.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        m_indicator->viewport()->update();
        emit FocusedRowChanged(FocusedTableRow());
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        // Reports the table row, not the view row, so sorting and filtering do not change what the
        // receiver sees.
        emit RowDoubleClicked(m_proxy->mapToSource(index).row(), m_model->FieldName(index.column()));
    });
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit ContextMenuRequested(m_view->viewport()->mapToGlobal(pos)); });
    connect(m_header, &QWidget::customContextMenuRequested, this, &GridView::headerMenu);
    connect(m_header, &GridHeaderView::FilterButtonClicked, this, &GridView::filterButtonClicked);
}

GridView::~GridView()
{
    // Detaches the table before the members go, matching the rule that the table may be destroyed
    // once unset.
    m_model->SetTable(nullptr);
}

void GridView::SetColumns(const QList<GridColumn> &columns)
{
    m_core.SetColumns(columns);
    applyColumns();
    // Initial width is 60 pixels per weight, with weights below 1 counted as 1: weight 3 gives
    // 180, weight 0 gives 60.
    for (int i = 0; i < columns.size(); ++i)
        m_header->resizeSection(i, std::max(40, 60 * std::max(1, columns[i].weight)));
}

void GridView::applyColumns()
{
    m_core.ApplyShown(m_header);
}

void GridView::SetTable(MemTable *table)
{
    m_core.SetTable(table);
}

void GridView::BeginUpdate()
{
    m_core.BeginUpdate();
}

void GridView::EndUpdate()
{
    // The footer is invalidated only when m_core.EndUpdate returns true.
    if (m_core.EndUpdate())
        invalidateFooter();
}

void GridView::modelWasReset()
{
    applyColumns();
    // A reset drops the current index; a first row is chosen so the grid again has a focused row.
    focusFirstRow();
    invalidateFooter();
}

void GridView::focusFirstRow()
{
    if (m_proxy->rowCount() == 0)
        return;
    // The column at the viewport's left edge keeps the first visible column focused even after
    // sections are moved.
    int column = m_header->logicalIndexAt(0);
    if (column < 0)
        column = 0;
    m_view->setCurrentIndex(m_proxy->index(0, column));
}

GridColumn *GridView::Column(const QString &field)
{
    const int i = m_core.ColumnIndex(field);
    return i < 0 ? nullptr : &m_core.Columns()[i];
}

void GridView::SetColumnShown(const QString &field, bool shown)
{
    const int i = m_core.ColumnIndex(field);
    if (i < 0)
        return;
    m_core.Columns()[i].shown = shown;
    // Columns with no header section yet are only recorded; applyColumns applies the flag later.
    if (i < m_header->count())
        m_header->setSectionHidden(i, !shown);
    // Footer cells follow hidden sections, so the strip repaints.
    m_footer->update();
}

bool GridView::IsColumnShown(const QString &field) const
{
    const int i = m_core.ColumnIndex(field);
    return i >= 0 && m_core.Columns()[i].shown;
}

void GridView::SetColumnOffered(const QString &field, bool offered)
{
    const int i = m_core.ColumnIndex(field);
    if (i >= 0)
        m_core.Columns()[i].offered = offered;
}

bool GridView::IsColumnOffered(const QString &field) const
{
    const int i = m_core.ColumnIndex(field);
    return i >= 0 && m_core.Columns()[i].offered;
}

void GridView::SetColumnWidth(const QString &field, int width)
{
    const int i = m_core.ColumnIndex(field);
    if (i >= 0 && i < m_header->count())
        m_header->resizeSection(i, width);
}

int GridView::ColumnWidth(const QString &field) const
{
    const int i = m_core.ColumnIndex(field);
    return i >= 0 && i < m_header->count() ? m_header->sectionSize(i) : 0;
}

QStringList GridView::VisibleFieldsInOrder() const
{
    QStringList fields;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        // Header sections with no column definition behind them are left out.
        if (logical < m_core.Columns().size() && !m_header->isSectionHidden(logical))
            fields.append(m_core.Columns().at(logical).field);
    }
    return fields;
}

void GridView::SetSortingEnabled(bool on)
{
    // Turning sorting off also clears the indicator and sorts the proxy by column -1, so no column
    // stays sorted.
    if (!on) {
        m_header->setSortIndicator(-1, Qt::AscendingOrder);
        m_proxy->sort(-1);
    }
    m_view->setSortingEnabled(on);
    m_header->setSortIndicatorShown(on);
}

void GridView::SetRowIndicator(bool on)
{
    m_indicator->setVisible(on);
    // The footer's offset follows the viewport's x, which moves when the indicator shows or hides.
    m_footer->update();
}

void GridView::SetRowIndicatorWidth(int width)
{
    m_indicator->SetIndicatorWidth(width);
}

void GridView::SetRowHeight(int height)
{
    m_indicator->setDefaultSectionSize(height);
}

void GridView::SetHeaderHeight(int height)
{
    m_header->setFixedHeight(height);
}

void GridView::SetFooterVisible(bool on)
{
    m_footer->setVisible(on);
}

void GridView::SetFocusRect(bool on)
{
    m_delegate->SetFocusRect(on);
    m_view->viewport()->update();
}

void GridView::SetHeaderFilters(bool on)
{
    m_header->SetFilterButtons(on);
}

bool GridView::HasFocusedRow() const
{
    return m_view->currentIndex().isValid();
}

int GridView::FocusedTableRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_proxy->mapToSource(current).row() : -1;
}

QVariant GridView::FocusedValue(const QString &field) const
{
    const int row = FocusedTableRow();
    if (row < 0 || !m_core.Table())
        return {};
    return m_core.Table()->Value(row, field);
}

QString GridView::FocusedField() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->FieldName(current.column()) : QString();
}

bool GridView::FocusRowWhere(const QString &field, const QVariant &value)
{
    const MemTable *table = m_core.Table();
    if (!table)
        return false;
    const int column = table->FieldIndex(field);
    if (column < 0)
        return false;
    const QString text = value.toString();
    for (int row = 0; row < table->RecordCount(); ++row) {
        const QVariant cell = table->Value(row, column);
        // A cell matches when it equals the value or has the same text, so an int 5 matches "5";
        // invalid cells never match.
        if (!cell.isValid() || (cell != value && cell.toString() != text))
            continue;
        // Keeps the focused column, or column 0 when none is focused.
        const int viewColumn = std::max(0, m_view->currentIndex().column());
        const QModelIndex shown = m_proxy->mapFromSource(m_model->index(row, viewColumn));
        // Rows hidden by a filter have no view index and are passed over, so the search goes on to
        // later rows.
        if (!shown.isValid())
            continue;
        m_view->setCurrentIndex(shown);
        m_view->scrollTo(shown);
        return true;
    }
    return false;
}

int GridView::RowCount() const
{
    return m_proxy->rowCount();
}

int GridView::TableRowAt(int viewRow) const
{
    return m_proxy->mapToSource(m_proxy->index(viewRow, 0)).row();
}

void GridView::SetFilterValues(const QString &field, const QStringList &displayedTexts)
{
    const int i = m_core.ColumnIndex(field);
    if (i < 0)
        return;
    // Filters by displayed text; the set collapses duplicates.
    m_proxy->SetValueFilter(i, QSet<QString>(displayedTexts.cbegin(), displayedTexts.cend()));
    m_header->viewport()->update();
}

void GridView::ClearFilter()
{
    m_proxy->ClearValueFilters();
    m_header->viewport()->update();
}

bool GridView::IsFiltered() const
{
    return m_proxy->HasAnyValueFilter();
}

HeaderFilterPopup *GridView::OpenFilterPopup(const QString &field)
{
    const int i = m_core.ColumnIndex(field);
    if (i < 0 || i >= m_header->count())
        return nullptr;
    const QRect r = m_header->FilterButtonRect(i);
    return filterButtonClicked(i, m_header->viewport()->mapToGlobal(QPoint(r.left(), m_header->height())));
}

HeaderFilterPopup *GridView::filterButtonClicked(int column, QPoint globalPos)
{
    // QPointer is null once a popup is deleted, so at most one popup stays open.
    if (m_filterPopup)
        m_filterPopup->close();
    const GridColumn *definition = column < m_core.Columns().size() ? &m_core.Columns()[column] : nullptr;
    QList<HeaderFilterPopup::Value> values;
    for (const auto &v : m_proxy->DistinctValues(column)) {
        QIcon icon;
        // Icon columns show each distinct value's icon beside its text.
        if (definition && definition->kind == CellKind::Icon)
            icon = GridCellDelegate::IconFor(*definition, v.raw);
        values.append({v.text, icon});
    }
    auto *popup = new HeaderFilterPopup(values, m_proxy->ValueFilter(column), m_proxy->HasValueFilter(column), this);
    // Popup changes apply at once; repainting the header refreshes the funnel fill.
    connect(popup, &HeaderFilterPopup::FilterChanged, this, [this, column](const QSet<QString> &allowed) {
        m_proxy->SetValueFilter(column, allowed);
        m_header->viewport()->update();
    });
    connect(popup, &HeaderFilterPopup::FilterCleared, this, [this, column] {
        m_proxy->ClearValueFilter(column);
        m_header->viewport()->update();
    });
    popup->adjustSize();
    // Moved left by its width less the funnel's width, so the popup's right edge lines up with the
    // funnel's right edge.
    popup->move(globalPos - QPoint(popup->width() - m_header->FilterButtonRect(column).width(), 0));
    popup->show();
    m_filterPopup = popup;
    return popup;
}

ColumnChooser *GridView::ShowColumnChooser()
{
    if (m_chooser)
        m_chooser->close();
    QList<ColumnChooser::Entry> entries;
    for (const GridColumn &c : m_core.Columns()) {
        // Only offered columns are listed; each toggle goes through SetColumnShown, so the header
        // and footer follow.
        if (c.offered)
            entries.append({c.field, c.HeaderText(), c.shown});
    }
    m_chooser = new ColumnChooser(entries, [this](const QString &field, bool shown) { SetColumnShown(field, shown); },
                                  this);
    m_chooser->show();
    return m_chooser;
}

void GridView::headerMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("baslikMenusu"));
    // Deletes itself when closed, so each right-click builds a fresh menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Sütun Seçici"), this, &GridView::ShowColumnChooser);
    menu->popup(m_header->mapToGlobal(pos));
}

QString GridView::IncrementalSearchText() const
{
    return m_view->IncrementalSearchText();
}

void GridView::invalidateFooter()
{
    m_footerDirty = true;
    m_footer->update();
}

QString GridView::footerText(int column) const
{
    const QList<GridColumn> &columns = m_core.Columns();
    if (column < 0 || column >= columns.size() || columns[column].summary == SummaryKind::None)
        return {};
    // The first read after an invalidation drops every cached sum, not just one column's.
    if (m_footerDirty) {
        m_footerCache.clear();
        m_footerDirty = false;
    }
    // Resized whenever the column count changes; a null entry means not yet computed.
    if (m_footerCache.size() != columns.size())
        m_footerCache = QList<QString>(columns.size());
    QString &cached = m_footerCache[column];
    if (!cached.isNull())
        return cached;
    const int rows = m_proxy->rowCount();
    // Count is the number of rows that pass the filter, e.g. "3" when 3 of 10 rows are shown.
    if (columns[column].summary == SummaryKind::Count) {
        cached = QString::number(rows);
        return cached;
    }
    const int tableColumn = m_model->TableColumn(column);
    double sum = 0;
    if (tableColumn >= 0) {
        const MemTable *table = m_core.Table();
        const bool isFloat = m_model->FieldType(column) == MemTable::FieldType::Float;
        for (int row = 0; row < rows; ++row) {
            const int tableRow = m_proxy->mapToSource(m_proxy->index(row, column)).row();
            // Null cells add nothing to the sum.
            if (table->IsNull(tableRow, tableColumn))
                continue;
            sum += isFloat ? table->FloatAt(tableRow, tableColumn) : table->Value(tableRow, tableColumn).toDouble();
        }
    }
    // Formatted like the column's own cells.
    cached = m_model->columnCount() > column ? m_model->FormatLikeColumn(column, sum) : QString();
    return cached;
}

QString GridView::FooterText(const QString &field) const
{
    // An unknown field gives index -1, which returns an empty text.
    return footerText(m_core.ColumnIndex(field));
}

void GridView::BestFit()
{
    // Batches the resizes between BeginUpdate and EndUpdate; hidden columns keep their widths.
    BeginUpdate();
    for (int i = 0; i < m_header->count(); ++i) {
        if (!m_header->isSectionHidden(i))
            m_view->resizeColumnToContents(i);
    }
    EndUpdate();
}

void GridView::ApplyWeightLayout(int margin)
{
    QList<int> logical;
    QList<int> weights;
    const QList<GridColumn> &columns = m_core.Columns();
    for (int i = 0; i < columns.size() && i < m_header->count(); ++i) {
        // Only columns that have both a definition and a visible header section take part, each
        // paired with its logical index.
        if (!m_header->isSectionHidden(i)) {
            logical.append(i);
            weights.append(columns[i].weight);
        }
    }
    QList<int> minimums;
    // Each column's minimum is the narrowest width at which its caption shows whole.
    for (int i : logical)
        minimums.append(m_header->CaptionWidth(i));
    // The grid's own width, as the margin is meant to cover its scroll bar and borders.
    const QList<int> widths = WeightWidths(weights, width(), margin, minimums);
    // Empty when no visible column has a positive weight; the widths are then left as they are.
    if (widths.isEmpty())
        return;
    BeginUpdate();
    for (int i = 0; i < logical.size(); ++i)
        m_header->resizeSection(logical[i], widths[i]);
    EndUpdate();
}

QHash<QString, int> GridView::CaptionWidths() const
{
    QHash<QString, int> widths;
    const QList<GridColumn> &columns = m_core.Columns();
    // Hidden columns are included too, with the widths their captions would need.
    for (int i = 0; i < columns.size() && i < m_header->count(); ++i)
        widths.insert(columns[i].field, m_header->CaptionWidth(i));
    return widths;
}

QTableView *GridView::View() const
{
    return m_view;
}
