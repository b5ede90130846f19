/*
 * Asks the address-echo page for the external address, retrying after a pause until an answer
 * comes or the flag is raised. Tests can swap the pause under a mutex so that no real sleeping
 * happens.
 */
#include "client/login/disipal.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int BaglanmaSuresiMs = 15000;
constexpr int OkumaSuresiMs = 1500;
constexpr int TekrarBeklemesiMs = 1000;
constexpr int IptalYoklamaMs = 50;

QMutex beklemeKilidi;
// Empty means the real pause; it is read and written only under beklemeKilidi, since a test may
// set it while a worker is waiting.
std::function<void(int, const IptalBayragi &)> beklemeYerine;

// Sleeps in short steps, so a raised flag ends the wait at once.
void GercekBekleme(int ms, const IptalBayragi &iptal)
{
    QElapsedTimer beklenen;
    beklenen.start();
    // Polls every 50 ms, so a 1000 ms pause checks the flag about 20 times and ends within one
    // step of the flag being raised.
    while (!iptal->load() && beklenen.elapsed() < ms)
        QThread::msleep(IptalYoklamaMs);
}

void Bekle(int ms, const IptalBayragi &iptal)
{
    // The function is copied under the lock and called outside it, so a long replacement pause
    // never blocks DisIpBeklemesiKur.
    std::function<void(int, const IptalBayragi &)> bekleme;
    {
        const QMutexLocker kilit(&beklemeKilidi);
        bekleme = beklemeYerine;
    }
    if (bekleme)
        bekleme(ms, iptal);
    else
        GercekBekleme(ms, iptal);
}

} // namespace

QString DisIpAl(const QString &yankiSitesi, const IptalBayragi &iptal)
{
    HttpIstegi istek;
    istek.adres = QUrl(yankiSitesi + QStringLiteral("/ip.php"));
    istek.baglanmaSuresiMs = BaglanmaSuresiMs;
    istek.okumaSuresiMs = OkumaSuresiMs;
    istek.yonlendirmeIzlenir = false;
    istek.iptal = iptal;
    while (!iptal->load()) {
        const HttpCevabi cevap = HttpGetir(istek);
        if (cevap.basarili)
            return QString::fromUtf8(cevap.govde).trimmed();
        Bekle(TekrarBeklemesiMs, iptal);
    }
    return {};
}

void DisIpBeklemesiKur(std::function<void(int ms, const IptalBayragi &iptal)> bekleme)
{
    const QMutexLocker kilit(&beklemeKilidi);
    beklemeYerine = std::move(bekleme);
}
