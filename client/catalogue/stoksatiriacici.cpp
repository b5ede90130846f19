#include "client/catalogue/stoksatiriacici.h"

#include "client/catalogue/adetalani.h"
#include "client/catalogue/cagrihatasi.h"
#include "client/catalogue/tstokayarinti.h"
#include "protocol/yuvarla.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/data/memtable.h"
#include "platform/ui/mesajgoster.h"
#include "platform/wire/errors.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include <cmath>

namespace {

QString Metin(const MemTable &tablo, const char *alan)
{
    return tablo.FieldByName(QString::fromLatin1(alan)).toString();
}

double Sayi(const MemTable &tablo, const char *alan)
{
    return tablo.FieldByName(QString::fromLatin1(alan)).toDouble();
}

int TamSayi(double deger)
{
    return int(std::lround(deger));
}

EklenecekSatir SatirOku(const MemTable &kaynak)
{
    EklenecekSatir s;
    s.stokno = int(kaynak.FieldByName("STOK_STOKNO").toLongLong());
    s.barkod = Metin(kaynak, "BARKOD");
    s.adi = Metin(kaynak, "ADI");
    s.kdv = Sayi(kaynak, "KDV");
    s.fiyat = Sayi(kaynak, "FIYAT");
    s.ind1 = Sayi(kaynak, "IND1");
    s.ind2 = Sayi(kaynak, "IND2");
    s.ind3 = Sayi(kaynak, "IND3");
    s.ind4 = Sayi(kaynak, "IND4");
    s.k = Sayi(kaynak, "K");
    return s;
}

void KimlikYaz(Tstokayarinti &d, const MemTable &t, const char *adAlani)
{
    d.barkod->setText(Metin(t, "BARKOD"));
    d.adi->setText(Metin(t, adAlani));
    d.finishkod->setText(Metin(t, "FINISHKOD"));
    d.marka->setText(Metin(t, "MARKA"));
    d.model->setText(Metin(t, "MODEL"));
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

bool StokSatiriAcici::birimFiyatYazilabilir() const
{
    return m_sbilgi.FMusteriTipi == 1 || m_sbilgi.FMusteriTipi == 2;
}

void StokSatiriAcici::ListedenAc(Liste liste, MemTable &kaynak, int stokno)
{
    if (!m_sepet.IsOpen())
        m_sepetAl();
    if (m_sepet.IsOpen() && m_sepet.Locate("STOKNO", stokno)) {
        SepetSatiriAc(int(m_sepet.FieldByName("SIRANO").toLongLong()));
        return;
    }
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
    Tstokayarinti dialog(m_pencere);
    if (liste != Liste::Stok)
        ResimGetir(stokno, dialog);

    KimlikYaz(dialog, kaynak, "ADI");
    dialog.kdvoran = Sayi(kaynak, "KDV");
    dialog.kdvlifiyat = Sayi(kaynak, "KDVDAHIL");
    const QVariant kHam = kaynak.FieldByName("K");
    const double k = kHam.toDouble();
    const QString indirimYazi = Metin(kaynak, "INDIRIMYAZI");
    switch (liste) {
    case Liste::Stok:
        dialog._stokno = stokno;
        // An empty or negative campaign flag leaves the price and the rates at 0.
        if (kHam.isValid() && k >= 0) {
            dialog.ind1 = Sayi(kaynak, "IND1");
            dialog.ind2 = Sayi(kaynak, "IND2");
            dialog.ind3 = Sayi(kaynak, "IND3");
            dialog.ind4 = Sayi(kaynak, "IND4");
            dialog.birimfiyat->setValue(Sayi(kaynak, "FIYAT"));
        }
        if (kHam.isValid() && k == 0)
            dialog.indirimoran->setText(QStringLiteral("İndirim: %") + indirimYazi);
        break;
    case Liste::Yeni:
        dialog.birimfiyat->setValue(Sayi(kaynak, "FIYAT"));
        if (k <= 0)
            dialog.indirimoran->setText(QStringLiteral("İndirim:  % ") + indirimYazi);
        break;
    case Liste::Kampanya:
        dialog.birimfiyat->setValue(Sayi(kaynak, "FIYAT"));
        break;
    }
    if (k > 0 || liste == Liste::Kampanya) {
        dialog.indirimoran->setText(QStringLiteral("Kampanyalı ") + indirimYazi);
        dialog.Label2->setText(QStringLiteral("Kampanyalı Fiyat:"));
    }
    dialog.SetBirimFiyatYazilabilir(liste != Liste::Kampanya && birimFiyatYazilabilir());

    const EklenecekSatir satir = SatirOku(kaynak);
    if (dialogGoster(dialog))
        sepeteEkle(satir, dialog.Miktar());
}

void StokSatiriAcici::SepetSatiriAc(int sirano)
{
    if (!m_sepet.IsOpen() || !m_sepet.Locate("SIRANO", sirano))
        return;
    Tstokayarinti dialog(m_pencere);
    KimlikYaz(dialog, m_sepet, "STOKADI");
    dialog._stokno = int(m_sepet.FieldByName("STOKNO").toLongLong());
    const double kdv = Sayi(m_sepet, "KDV");
    dialog.kdvoran = kdv;
    dialog.ind1 = Sayi(m_sepet, "INDIRIMORANI1");
    dialog.ind2 = Sayi(m_sepet, "INDIRIMORANI2");
    dialog.ind3 = Sayi(m_sepet, "INDIRIMORANI3");
    dialog.ind4 = Sayi(m_sepet, "INDIRIMORANI4");
    dialog.birimfiyat->setValue(Sayi(m_sepet, "BIRIMFIYAT"));
    dialog.adet->setValue(TamSayi(Sayi(m_sepet, "MIKTAR")));
    dialog.kdvlifiyat = Yuvarla2(Sayi(m_sepet, "NETBIRIMFIYAT") * (kdv / 100 + 1));
    dialog.indirimoran->setText(QStringLiteral("İndirim: %") + Metin(m_sepet, "INDIRIMYAZI"));
    dialog.Label2->setText(QStringLiteral("Fiyat:"));
    dialog.SetBirimFiyatYazilabilir(birimFiyatYazilabilir());

    if (dialogGoster(dialog))
        SepetSatirGuncelle(sirano, dialog.Miktar(), dialog.birimfiyat->value());
}

bool StokSatiriAcici::dialogGoster(Tstokayarinti &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void StokSatiriAcici::SepeteEkle(const MemTable &kaynak, int miktar)
{
    sepeteEkle(SatirOku(kaynak), miktar);
}

void StokSatiriAcici::sepeteEkle(const EklenecekSatir &satir, int miktar)
{
    TSonucBilgisi kopya;
    kopya.Kopyala(m_sbilgi);
    if (!BaglantiAc(m_bagc, true))
        return;
    qint32 cevap = 0;
    try {
        TServerMethods1Client proxy(m_bagc);
        cevap = proxy.SepetEkle2(kopya, m_sbilgi.FCARINO, satir.stokno, satir.barkod, satir.adi, miktar,
                                 TamSayi(satir.kdv), satir.fiyat, satir.ind1, m_sbilgi.FSirano, TamSayi(satir.k),
                                 satir.ind2, satir.ind3, satir.ind4);
    } catch (const wire::Error &hata) {
        CagriHatasiGoster(hata);
    }
    m_bagc.Close();
    if (cevap == 1)
        m_sepetAl();
}

void StokSatiriAcici::SepetSatirGuncelle(int sirano, int miktar, double fiyat)
{
    TSonucBilgisi kopya;
    kopya.Kopyala(m_sbilgi);
    // The line's own values, read before the connection can take its time.
    const bool satirVar = m_sepet.IsOpen() && m_sepet.Locate("SIRANO", sirano);
    if (satirVar && BaglantiAc(m_bagc, true)) {
        try {
            TServerMethods1Client proxy(m_bagc);
            proxy.SepetGuncelle2(kopya, m_sbilgi.FCARINO, 0, Metin(m_sepet, "BARKOD"), Metin(m_sepet, "STOKADI"),
                                 miktar, TamSayi(Sayi(m_sepet, "KDV")), fiyat, Sayi(m_sepet, "INDIRIMORANI1"),
                                 m_sbilgi.FSirano, sirano, Sayi(m_sepet, "INDIRIMORANI2"),
                                 Sayi(m_sepet, "INDIRIMORANI3"), Sayi(m_sepet, "INDIRIMORANI4"));
        } catch (const wire::Error &hata) {
            CagriHatasiGoster(hata);
        }
        m_bagc.Close();
    }
    // Reloaded whatever the answer, so the grid shows what the server now holds.
    m_sepetAl();
}

void StokSatiriAcici::ResimGetir(int stokno, Tstokayarinti &dialog)
{
    if (!BaglantiAc(m_bagc, true))
        return;
    try {
        TServerMethods1Client proxy(m_bagc);
        qint64 boy = 0;
        const QByteArray veri = proxy.ResimVer5(stokno, boy);
        if (boy != 0 && veri.size() == boy)
            dialog.ResimYukle(veri);
    } catch (const std::exception &hata) {
        DuzMesaj(HataTuruVeMetni(hata));
    }
    m_bagc.Close();
}
