// Stock search and basket load as the user sees them: from Enter (or the tab's load) to the
// rows painted, through the real client code and a real socket.
#include "tests/widgets/client/catalogue/katalogortami.h"

#include "platform/wire/values.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/protocoltestserver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QTableView>

namespace {

// Set by main before any benchmark runs; every benchmark reaches the demo server and its dealer
// through this pointer, so a benchmark cannot run without main's setup.
KatalogSunucusu *demo = nullptr;

// Searches once and waits until the rows are painted.
int AraVeGoster(KatalogPenceresi &pencere, const QString &metin)
{
    pencere.araedit->setText(metin);
    // The local loop returns only once AramaBitti fires, so each iteration waits for the whole
    // search that Ara starts. The connection is made before Ara so that the finish signal reaches
    // this loop.
    QEventLoop bekleme;
    QObject::connect(pencere.stokSekmesi, &StokListesiSekmesi::AramaBitti, &bekleme, &QEventLoop::quit);
    pencere.stokSekmesi->Ara();
    bekleme.exec();
    // repaint paints at once rather than scheduling a paint, so drawing the new rows falls inside
    // the timed iteration.
    pencere.stokSekmesi->cxGrid1->View()->viewport()->repaint();
    // The stock table's row count after this search, which the caller reports as the rows counter.
    return pencere.stokSekmesi->stok.RecordCount();
}

void DemoSearch(benchmark::State &state, const QString &metin)
{
    // One window serves all iterations, so building the window is not timed; only search and paint
    // are.
    KatalogPenceresi pencere(demo->sunucu.Connection(), demo->bayi);
    // Shown so that the viewport repaint in AraVeGoster actually paints.
    pencere.ust.show();
    int satirlar = 0;
    for (auto _ : state)
        satirlar = AraVeGoster(pencere, metin);
    // Holds the count from the last iteration only.
    state.counters["rows"] = satirlar;
}

void SearchDemo20(benchmark::State &state)
{
    DemoSearch(state, QStringLiteral("HAVA FILTRESI VELDA"));
}
BENCHMARK(SearchDemo20)->Unit(benchmark::kMillisecond)->UseRealTime();

void SearchDemo500(benchmark::State &state)
{
    DemoSearch(state, QStringLiteral("FREN"));
}
BENCHMARK(SearchDemo500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The demo server answers at most 500 rows; a server that sends 10,000 is stood in for.
MemTable OnBinSatir()
{
    using T = MemTable::FieldType;
    MemTable t;
    QList<MemTable::Field> alanlar;
    // 17 text fields of width 60, then 5 integer and 11 float fields, 33 columns in all, given in
    // the order the loops append them.
    for (const char *metin : {"OEM1", "OEM2", "OEM3", "BARKOD", "ADI", "OEM4", "FINISHKOD", "URETICIKODU", "DIGERADI",
                              "DPKOD", "OEMNO", "BIRIM", "MARKA", "MODEL", "ANAGRUP", "OZELKOD", "INDIRIMYAZI"})
        alanlar.append({metin, T::Text, 60});
    for (const char *tam : {"STOK_STOKNO", "DURUM", "RESIM", "Y", "K"})
        alanlar.append({tam, T::Integer});
    for (const char *sayi : {"KDV", "LISTEFIYAT1", "KAMPFIYAT", "FIYAT", "NETFIYAT", "KDVDAHIL", "IND1", "IND2",
                             "IND3", "IND4", "KALAN"})
        alanlar.append({sayi, T::Float});
    t.SetFields(alanlar);
    // Fills 10,000 rows. Text cells read "name-row", such as "ADI-42". STOK_STOKNO is row+1, so it
    // runs from 1 to 10,000. Other integers are row%6. Floats are 10.0 + row%997 + 0.25; for row
    // 1000 that gives 13.25.
    for (int satir = 0; satir < 10000; ++satir) {
        t.AppendRow();
        for (int c = 0; c < t.FieldCount(); ++c) {
            const MemTable::Field &alan = t.FieldAt(c);
            if (alan.type == T::Text)
                t.SetValue(satir, c, QStringLiteral("%1-%2").arg(alan.name).arg(satir));
            else if (alan.type == T::Integer)
                t.SetValue(satir, c, alan.name == "STOK_STOKNO" ? satir + 1 : satir % 6);
            else
                t.SetValue(satir, c, 10.0 + satir % 997 + 0.25);
        }
    }
    return t;
}

void Search10000(benchmark::State &state)
{
    // The 10,000-row table is serialized once, outside the timing. Every request then gets this
    // same answer.
    const QJsonObject cevap{{"result", wire::TableToJson(OnBinSatir())}, {"out", QJsonArray()}};
    // The handler ignores the request and always returns cevap, whatever search text the window
    // sends.
    ProtocolTestServer sunucu([cevap](const QJsonObject &) { return cevap; });
    wire::Connection baglanti;
    baglanti.SetParam("HostName", "127.0.0.1");
    baglanti.SetParam("Port", QString::number(sunucu.Port()));
    KatalogPenceresi pencere(baglanti, demo->bayi);
    pencere.ust.show();
    int satirlar = 0;
    // The search text does not matter here, because the answer is fixed.
    for (auto _ : state)
        satirlar = AraVeGoster(pencere, QStringLiteral("X"));
    state.counters["rows"] = satirlar;
}
BENCHMARK(Search10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BasketLoad100(benchmark::State &state)
{
    // The basket is emptied first, so it holds only what SepeteKoy(100) puts in, whatever an
    // earlier run left.
    demo->SepetiBosalt();
    demo->SepeteKoy(100);
    KatalogPenceresi pencere(demo->sunucu.Connection(), demo->bayi);
    pencere.ust.show();
    for (auto _ : state) {
        // Unlike the search, no event loop waits here; the repaint follows the call directly.
        pencere.sepetSekmesi->SepetAl();
        pencere.sepetSekmesi->cxGrid2->View()->viewport()->repaint();
    }
    state.counters["rows"] = pencere.sepetSekmesi->sepet.RecordCount();
}
BENCHMARK(BasketLoad100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the benchmarks paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KatalogSunucusu sunucu;
    // Exit code 1 means the demo server did not start. In that case no benchmark runs.
    if (!sunucu.Baslat()) {
        qCritical("demo server: %s", qPrintable(sunucu.sunucu.Error()));
        return 1;
    }
    demo = &sunucu;
    MessageRecorder mesajlar; // a failed search must not wait for a click
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Exit code 2 means at least one message was recorded during the runs. It stays distinct from
    // 1, which means the server did not start.
    return mesajlar.Count() == 0 ? 0 : 2;
}
