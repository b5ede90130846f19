/*
 * Times the GridView over a 100,000-row, 35-column MemTable in three ways: a load with its first
 * paint, unsorted and sorted; page-by-page scrolling, counting the model's data() calls; and best
 * fit. packet() builds the table once and keeps it. Each benchmark copies it into its own Grid,
 * whose constructor sets the columns, table, footer, heights and size the same way every time.
 * main chooses the offscreen platform only when QT_QPA_PLATFORM is unset.
 */
#include "platform/data/displayformat.h"
#include "platform/data/memtablemodel.h"
#include "platform/grid/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

using T = MemTable::FieldType;

constexpr int Rows = 100000;
constexpr int Columns = 35;
// Columns 0 to 16 are shown and the remaining 18 are hidden.
constexpr int ShownColumns = 17;

// A stock-list sized result: texts, prices with the decimal format, integers and dates.
const MemTable &packet()
{
    // Static, so the large table is built on the first call only. Later calls return the same
    // object.
    static const MemTable table = [] {
        MemTable t;
        QList<MemTable::Field> fields;
        for (int c = 0; c < Columns; ++c) {
            const QString name = QStringLiteral("ALAN%1").arg(c);
            // By c%4: 0 is text of width 40, 1 a float in the decimal format, 2 an integer. 3 is a
            // date when c%8 is 3, otherwise text of width 20. So column 3 is a date, 7 is text and
            // 11 is a date.
            switch (c % 4) {
            case 0: fields.append({name, T::Text, 40}); break;
            case 1: fields.append({name, T::Float, 0, DecimalDisplayFormat}); break;
            case 2: fields.append({name, T::Integer}); break;
            default: fields.append({name, c % 8 == 3 ? T::Date : T::Text, 20}); break;
            }
        }
        t.SetFields(fields);
        for (int r = 0; r < Rows; ++r) {
            t.AppendRow();
            for (int c = 0; c < Columns; ++c) {
                switch (t.FieldAt(c).type) {
                case T::Text: t.SetValue(r, c, QStringLiteral("Parça %1-%2").arg(r).arg(c)); break;
                // For example, r=2 and c=1 give 3.74.
                case T::Float: t.SetValue(r, c, r * 1.37 + c); break;
                // Kept below 100003. For example, r=1 and c=2 give 7921.
                case T::Integer: t.SetValue(r, c, (r * 7919 + c) % 100003); break;
                // Dates cycle through 365 consecutive days from a fixed start.
                default: t.SetValue(r, c, QDate(2024, 1, 1).addDays(r % 365)); break;
                }
            }
        }
        return t;
    }();
    return table;
}

QList<GridColumn> gridColumns()
{
    QList<GridColumn> columns;
    for (int c = 0; c < Columns; ++c) {
        GridColumn g{QStringLiteral("ALAN%1").arg(c)};
        g.shown = c < ShownColumns;
        // Only float columns (c%4 == 1) are laid out as numbers. The footer counts column 0, sums
        // column 1 and shows nothing for the rest.
        g.kind = c % 4 == 1 ? CellKind::Number : CellKind::Text;
        g.summary = c == 0 ? SummaryKind::Count : (c == 1 ? SummaryKind::Sum : SummaryKind::None);
        columns.append(g);
    }
    return columns;
}

struct Grid
{
    MemTable table;
    GridView view;

    Grid()
    {
        view.SetColumns(gridColumns());
        view.SetTable(&table);
        view.SetFooterVisible(true);
        view.SetRowHeight(40);
        view.SetHeaderHeight(40);
        view.resize(1300, 700);
        view.ApplyWeightLayout(30);
    }
};

// A load as the tabs do it: the filled result replaces the table (one model reset), then the
// first paint of the grid with its footer.
void LoadAndFirstPaint(benchmark::State &state)
{
    Grid grid;
    // Argument 0 runs unsorted. 1 sorts descending by column 1, the float column with the footer
    // sum, before any data arrives.
    const bool sorted = state.range(0) != 0;
    if (sorted) {
        grid.view.SetSortingEnabled(true);
        grid.view.View()->sortByColumn(1, Qt::DescendingOrder);
    }
    for (auto _ : state) {
        // Copying the shared table is not timed. It is then moved in, so Assign gets the rows
        // without a second copy.
        state.PauseTiming();
        MemTable result = packet();
        state.ResumeTiming();
        grid.table.Assign(std::move(result));
        // grab renders the widget into a pixmap, which forces the first paint inside the timing.
        benchmark::DoNotOptimize(grid.view.grab());
        state.PauseTiming();
        // Closing is not timed, and each iteration starts again from an empty table.
        grid.table.Close();
        state.ResumeTiming();
    }
    state.counters["rows"] = Rows;
    state.counters["columns"] = Columns;
}
BENCHMARK(LoadAndFirstPaint)->Arg(0)->Arg(1)->ArgNames({"sorted"})->Unit(benchmark::kMillisecond);

// One page of scrolling and its repaint; data() calls per step against the cells on screen.
void ScrollStep(benchmark::State &state)
{
    Grid grid;
    grid.view.resize(1300, int(state.range(0)));
    grid.table.Assign(packet());
    // The first paint happens before the loop, so the scroll steps do not include it.
    grid.view.grab();
    QTableView *view = grid.view.View();
    QScrollBar *bar = view->verticalScrollBar();
    const MemTableModel *model = grid.view.Model();
    quint64 calls = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        const quint64 before = model->DataCalls();
        // Advances one page and wraps to the top when the next step would reach or pass the
        // maximum. For example, value 99000, page step 20 and maximum 99010 go back to 0.
        bar->setValue(bar->value() + bar->pageStep() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        benchmark::DoNotOptimize(grid.view.grab());
        calls += model->DataCalls() - before;
        ++steps;
    }
    // Counts the rows between the viewport's top and bottom pixel lines after the last step.
    const int visibleRows = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    int visibleColumns = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        visibleColumns += view->horizontalHeader()->isSectionHidden(c) ? 0 : 1;
    // Guards against zero steps, so the ratio never divides by zero.
    const double perStep = steps ? double(calls) / double(steps) : 0;
    state.counters["data_calls_per_step"] = perStep;
    state.counters["visible_rows"] = visibleRows;
    state.counters["visible_columns"] = visibleColumns;
    // Using std::max keeps the divisor at least 1 even when no cell is visible.
    state.counters["calls_per_visible_cell"] = perStep / double(std::max(1, visibleRows * visibleColumns));
}
BENCHMARK(ScrollStep)->Arg(400)->Arg(700)->Arg(1000)->ArgNames({"height"})->Unit(benchmark::kMicrosecond);

// Best fit on the full table: bounded by the header's resize-contents precision.
void BestFit(benchmark::State &state)
{
    Grid grid;
    grid.table.Assign(packet());
    // Each iteration fits the columns against the full 100,000-row table.
    for (auto _ : state)
        grid.view.BestFit();
}
BENCHMARK(BestFit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller, such as a real display, is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An unknown command-line flag ends the program with 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
