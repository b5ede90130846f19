#include "appserver/db/database.h"
#include "appserver/db/migrations.h"
#include "appserver/db/query.h"
#include "appserver/demo/demodata.h"
#include "appserver/methods/stockmethods.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// One demo database per size, made once for all benchmarks of that size.
Database &DemoDatabase(int items)
{
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<Database>> databases;
    auto &database = databases[items];
    if (!database) {
        database = std::make_unique<Database>(dir.filePath(QStringLiteral("bench-%1.sqlite").arg(items)));
        Migrate(database->Connection());
        demodata::Fill(database->Connection(), items);
    }
    return *database;
}

void Search(benchmark::State &state, const QString &kod)
{
    const QSqlDatabase db = DemoDatabase(int(state.range(0))).Connection();
    int rows = 0;
    for (auto _ : state) {
        rows = stockmethods::StokAraGetir(db, kod, 1).RecordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_ExactCode(benchmark::State &state) { Search(state, "ZL-004321"); }
void BM_CodePrefix(benchmark::State &state) { Search(state, "zl 0043"); }
void BM_NamePrefix(benchmark::State &state) { Search(state, QString::fromUtf8("fren balatası ön")); }
void BM_NameWord(benchmark::State &state) { Search(state, "BALATASI"); }
void BM_TwoNameWords(benchmark::State &state) { Search(state, QString::fromUtf8("balatası fren")); }
void BM_ModelWords(benchmark::State &state) { Search(state, "VELDA 2.0"); }
void BM_CommonAndRareWord(benchmark::State &state) { Search(state, QString::fromUtf8("filtresi velda 2.0 tdi")); }
void BM_NoMatch(benchmark::State &state) { Search(state, "QQQQQQ"); }
void BM_FirstPage(benchmark::State &state) { Search(state, ""); }

void BM_OemNumber(benchmark::State &state)
{
    const QSqlDatabase db = DemoDatabase(int(state.range(0))).Connection();
    const QString oem = Scalar(db, "SELECT oem1 FROM stoklar WHERE stokno = 4321").toString();
    Search(state, oem);
}

} // namespace

BENCHMARK(BM_ExactCode)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OemNumber)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePrefix)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePrefix)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameWord)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoNameWords)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelWords)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonAndRareWord)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoMatch)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPage)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
