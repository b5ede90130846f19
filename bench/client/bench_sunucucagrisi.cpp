// What the server-call helper costs on the user-interface thread: one small call made the way
// the windows made it by hand (the caller's thread opens, calls, closes) against the same call
// through SunucuCagir (opened, called and closed on the side thread while the caller waits),
// both on a clone against a protocol stand-in on its own thread.
#include "client/util/baglantiac.h"
#include "client/util/sunucucagrisi.h"
#include "tests/support/protocoltestserver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>

namespace {

ProtocolTestServer *standIn = nullptr;

wire::Connection Connection()
{
    wire::Connection connection;
    connection.SetParam("HostName", "127.0.0.1");
    connection.SetParam("Port", QString::number(standIn->Port()));
    return connection;
}

void ByHand(benchmark::State &state)
{
    const wire::Connection bagc = Connection();
    qint32 adet = 0;
    for (auto _ : state) {
        wire::Connection klon = bagc.Clone();
        if (!BaglantiAc(klon))
            state.SkipWithError("no connection");
        adet = TServerMethods1Client(klon).AcilisReklamAdet();
        klon.Close();
    }
    benchmark::DoNotOptimize(adet);
}
BENCHMARK(ByHand)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ThroughTheHelper(benchmark::State &state)
{
    wire::Connection bagc = Connection();
    qint32 adet = 0;
    for (auto _ : state) {
        const auto sonuc = SunucuCagir(bagc, CagriBaglantisi::Klon, CagriAcilisi::Bildiren,
                                       [](TServerMethods1Client &proxy) { return proxy.AcilisReklamAdet(); });
        if (!sonuc)
            state.SkipWithError("no answer");
        adet = *sonuc;
    }
    benchmark::DoNotOptimize(adet);
}
BENCHMARK(ThroughTheHelper)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProtocolTestServer server([](const QJsonObject &) { return QJsonObject{{"result", 3}, {"out", QJsonArray()}}; });
    standIn = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
