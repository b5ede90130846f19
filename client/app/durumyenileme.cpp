/*
 * Reads the status items and runs refreshes one at a time. DurumOku makes six server calls in a
 * fixed order through SunucuCagir, in clone and reporting mode. Each result or error goes into its
 * own DurumVerisi member, so a failed item does not stop the next. DurumYenileme keeps a queue of
 * callbacks. Yenile appends to it and starts a run only when none is running. Each run ends on the
 * user-interface thread by applying the data, calling the callback, emitting YenilemeBitti and
 * starting the next.
 */
#include "client/app/durumyenileme.h"

#include "client/util/sunucucagrisi.h"
#include "client/util/tablobicimi.h"
#include "platform/ui/async.h"

#include <memory>

namespace {

// BalonGetir's row, read by position.
const TabloBicimi &SayacBicimi()
{
    // Five integer columns, read by position 0 to 4.
    static const TabloBicimi bicim = {TabloBicimi::SiradakiSayi(0), TabloBicimi::SiradakiSayi(1),
                                      TabloBicimi::SiradakiSayi(2), TabloBicimi::SiradakiSayi(3),
                                      TabloBicimi::SiradakiSayi(4)};
    return bicim;
}

template<class Cagri>
auto Oku(wire::Connection &baglanti, Cagri cagri)
{
    return SunucuCagir(baglanti, CagriBaglantisi::Klon, CagriAcilisi::Bildiren, cagri);
}

using BannerYontemi = QByteArray (TServerMethods1Client::*)(qint64 &);

CagriSonucu<DurumVerisi::Banner> BannerOku(wire::Connection &baglanti, BannerYontemi yontem)
{
    return Oku(baglanti, [yontem](TServerMethods1Client &sunucu) -> DurumVerisi::Banner {
        qint64 boy = 0;
        QByteArray veri = (sunucu.*yontem)(boy);
        // An announced length of 0 means no banner, whatever bytes came. Any other mismatch gives
        // nullopt: 500 announced with 480 received is ignored.
        if (boy == 0)
            return QByteArray();
        if (veri.size() != boy)
            return std::nullopt;
        return veri;
    });
}

} // namespace

DurumVerisi DurumOku(const wire::Connection &baglanti, const TSonucBilgisi &bilgi)
{
    // One clone serves as the template for all six calls, and SunucuCagir clones it again for each
    // call.
    wire::Connection sablon = baglanti.Clone();
    DurumVerisi v;
    v.kayanYazi = Oku(sablon, [](TServerMethods1Client &sunucu) { return sunucu.KayanYaziGetir(); });
    v.ustBanner = BannerOku(sablon, &TServerMethods1Client::BannerResimVer);
    v.seritBanner = BannerOku(sablon, &TServerMethods1Client::BannerResimVer2);
    v.altBanner = BannerOku(sablon, &TServerMethods1Client::BannerResimVer3);
    v.acilisAdet = Oku(sablon, [](TServerMethods1Client &sunucu) { return sunucu.AcilisReklamAdet(); });
    v.sayaclar = Oku(sablon, [&bilgi](TServerMethods1Client &sunucu) {
        const MemTable sayaclar = sunucu.BalonGetir(bilgi);
        // The counter table is checked against the five-column format before any row is turned
        // into captions.
        SayacBicimi().Denetle(sayaclar);
        QList<SayacBasliklari> basliklar;
        for (int satir = 0; satir < sayaclar.RecordCount(); ++satir)
            basliklar.append(BalonBasliklari(sayaclar, satir));
        return basliklar;
    });
    return v;
}

DurumYenileme::DurumYenileme(const wire::Connection &bagc, const TSonucBilgisi &sbilgi, Uygula uygula,
                             QObject *parent)
    : QObject(parent), m_bagc(bagc), m_sbilgi(sbilgi), m_uygula(std::move(uygula))
{
}

void DurumYenileme::Yenile(std::function<void()> sonra)
{
    m_bekleyen.append(std::move(sonra));
    // A call made during a run only queues; the run's completion starts the next one.
    if (!m_calisiyor)
        SiradakiniBaslat();
}

void DurumYenileme::SiradakiniBaslat()
{
    // With an empty queue nothing starts, and m_calisiyor keeps its value.
    if (m_bekleyen.isEmpty())
        return;
    m_calisiyor = true;
    // Taken here, on the user-interface thread, so they never interleave with a change of customer.
    auto baglanti = std::make_shared<wire::Connection>(m_bagc.Clone());
    // The worker gets its own connection clone and a copy of the login record, so it never reads
    // the window's objects.
    AsyncRun(
        IoPool(), this, [baglanti, bilgi = m_sbilgi] { return DurumOku(*baglanti, bilgi); },
        [this, sonra = m_bekleyen.takeFirst()](const DurumVerisi &veri) {
            m_uygula(veri);
            m_calisiyor = false;
            if (sonra)
                sonra();
            emit YenilemeBitti();
            // Chains to the next queued request. When the queue is empty this returns at once.
            SiradakiniBaslat();
        });
}
