/*
 * Sends a list row or a basket line to the Tstokayarinti dialog and turns its result into a server
 * call. ListedenAc first looks for the item in the basket table m_sepet, loading it through
 * m_sepetAl when it is closed. If the item is there, it opens that basket line; otherwise
 * ekleyerekAc reads the source row, runs the dialog modally and sends SepeteEkle on an Eklendi
 * result. SepetSatiriAc does the same for a basket line and sends SepetGuncelle2 on a Degisti
 * result. The basket is reloaded after an add that the server answers with 1, and after every
 * update.
 */
#include "client/catalogue/stoksatiriacici.h"

#include "client/catalogue/tstokayarinti.h"
#include "client/util/sunucucagrisi.h"
#include "platform/data/memtable.h"
#include "platform/ui/mesajgoster.h"
#include "protocol/tsonucbilgisi.h"

#include <cmath>

namespace {

// Rounds half away from zero, so 18.5 gives 19 and -0.5 gives -1. The VAT rate and `k` are sent to
// the server as integers.
int TamSayi(double deger)
{
    return int(std::lround(deger));
}

} // namespace

StokSatiriAcici::StokSatiriAcici(QWidget *pencere, wire::Connection &bagc, TSonucBilgisi &sbilgi, MemTable &sepet,
                                 std::function<void()> sepetAl, QObject *parent)
    : QObject(parent)
    , m_pencere(pencere)
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_sepet(sepet)
    , m_sepetAl(std::move(sepetAl))
{
}

void StokSatiriAcici::ListedenAc(Liste liste, MemTable &kaynak, int stokno)
{
    // The basket is loaded at most once here. If it is still closed afterwards, the item is
    // treated as not in the basket.
    if (!m_sepet.IsOpen())
        m_sepetAl();
    if (m_sepet.IsOpen() && m_sepet.Locate("STOKNO", stokno)) {
        SepetSatiriAc(int(m_sepet.FieldByName("SIRANO").toLongLong()));
        return;
    }
    // The current row is used when it already holds the item. Otherwise Locate moves to the item,
    // and if the item is not found nothing opens.
    const bool satirda = kaynak.FieldByName("STOK_STOKNO").toLongLong() == stokno;
    if (!satirda && !kaynak.Locate("STOK_STOKNO", stokno))
        return;
    ekleyerekAc(liste, kaynak, stokno);
}

void StokSatiriAcici::StokSatiriAc(const MemTable &stok, int stokno)
{
    ekleyerekAc(Liste::Stok, stok, stokno);
}

void StokSatiriAcici::YeniSatiriAc(const MemTable &yeniler, int stokno)
{
    ekleyerekAc(Liste::Yeni, yeniler, stokno);
}

void StokSatiriAcici::KampanyaSatiriAc(const MemTable &kampstok, int stokno)
{
    ekleyerekAc(Liste::Kampanya, kampstok, stokno);
}

void StokSatiriAcici::ekleyerekAc(Liste liste, const MemTable &kaynak, int stokno)
{
    StokAyarintiGirdisi satir = ListeSatiriOku(kaynak, liste, m_sbilgi.FMusteriTipi);
    // Only new and campaign items carry a server picture into the dialog. Every dialog also asks
    // for the web picture when it is activated.
    if (liste != Liste::Stok)
        satir.sunucuResmi = ResimGetir(stokno);
    Tstokayarinti dialog(satir, m_pencere);
    dialog.exec();
    const StokAyarintiSonucu sonuc = dialog.Sonuc();
    // `kaynak` is never the basket here, so the dialog can only return Eklendi or Vazgecildi, and
    // only Eklendi sends anything.
    if (sonuc.tur == StokAyarintiSonucu::Tur::Eklendi)
        SepeteEkle(satir, sonuc.miktar);
}

void StokSatiriAcici::SepetSatiriAc(int sirano)
{
    if (!m_sepet.IsOpen() || !m_sepet.Locate("SIRANO", sirano))
        return;
    const StokAyarintiGirdisi satir = SepetSatiriOku(m_sepet, m_sbilgi.FMusteriTipi);
    Tstokayarinti dialog(satir, m_pencere);
    dialog.exec();
    const StokAyarintiSonucu sonuc = dialog.Sonuc();
    if (sonuc.tur == StokAyarintiSonucu::Tur::Degisti)
        SepetSatirGuncelle(satir, sonuc.miktar, sonuc.birimFiyat);
}

void StokSatiriAcici::SepeteEkle(const StokAyarintiGirdisi &satir, int miktar)
{
    const auto cevap = SunucuCagir(
        m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren, [&, kopya = m_sbilgi](TServerMethods1Client &proxy) {
            return proxy.SepetEkle2(kopya, kopya.FCARINO, satir.stokno, satir.barkod, satir.adi, miktar,
                                    TamSayi(satir.kdv), satir.fiyat, satir.ind1, kopya.FSirano,
                                    TamSayi(satir.k.value_or(0)), satir.ind2, satir.ind3, satir.ind4);
        });
    if (!cevap)
        cevap.Hata().Goster();
    else if (*cevap == 1)
        m_sepetAl();
}

void StokSatiriAcici::SepetSatirGuncelle(const StokAyarintiGirdisi &satir, int miktar, double fiyat)
{
    const auto cevap = SunucuCagir(
        m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren, [&, kopya = m_sbilgi](TServerMethods1Client &proxy) {
            // The third argument is 0 where an add sends the stock number. The line is named by
            // satir.sirano, and the price is the one confirmed in the dialog.
            proxy.SepetGuncelle2(kopya, kopya.FCARINO, 0, satir.barkod, satir.adi, miktar, TamSayi(satir.kdv), fiyat,
                                 satir.ind1, kopya.FSirano, satir.sirano, satir.ind2, satir.ind3, satir.ind4);
        });
    if (!cevap)
        cevap.Hata().Goster();
    // Reloaded whatever the answer, so the grid shows what the server now holds.
    m_sepetAl();
}

QByteArray StokSatiriAcici::ResimGetir(int stokno)
{
    const auto veri = SunucuCagir(m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren,
                                  [stokno](TServerMethods1Client &proxy) {
                                      qint64 boy = 0;
                                      const QByteArray resim = proxy.ResimVer5(stokno, boy);
                                      // The picture is accepted only when the reported size is
                                      // nonzero and equals the number of bytes received. Anything
                                      // else returns an empty array, the same as no picture at
                                      // all.
                                      return boy != 0 && resim.size() == boy ? resim : QByteArray();
                                  });
    if (veri)
        return *veri;
    // The server picture reports its failures in the plain message box.
    if (veri.Hata().tur == CagriHatasi::Tur::Baglanamadi)
        veri.Hata().Goster();
    else
        DuzMesaj(veri.Hata().metin);
    return {};
}
