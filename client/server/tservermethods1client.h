/*
 * Exposes the server's remote methods as ordinary C++ calls over a wire::Connection that it
 * references but does not own. Its only state is that reference, so it is cheap to build for a
 * single call. SunucuCagrisiYap builds one after opening the connection and closes the connection
 * once the call function returns. The private Invoke template, which takes a method name and the
 * arguments and yields R, is the one declared way a call and the connection meet.
 */
#pragma once

#include "platform/data/memtable.h"
#include "platform/wire/connection.h"
#include "protocol/records.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

// Client proxy of the server class TServerMethods1: one method per catalogue row, parameters in
// catalogue order, out parameters by reference, results by value. A record passed by value is the
// call's own copy. Server errors surface as wire::ServerError with the server's text; a stream
// result comes back as it arrived, with the announced length in its out parameter, and the
// caller decides what a mismatch means.
class TServerMethods1Client
{
public:
    // Keeps only a reference. The connection must outlive this proxy, and a proxy built on a clone
    // talks over that clone alone.
    explicit TServerMethods1Client(wire::Connection &connection);

    // Sender goes to the server as a JSON value. MobilStokaraGeri's geri is the only other
    // argument of that kind.
    void DSServerModuleCreate(const QJsonValue &Sender);
    QString EchoString(const QString &Value);
    QString ReverseString(const QString &Value);
    MemTable StokAra(const QString &kod, const QString &carino, qint32 satici);
    MemTable SepetVer(qint32 carino);
    MemTable SepetVer2(qint32 carino);
    MemTable OncekiSiparisler(qint32 carino);
    MemTable OncekiSiparisler2(qint32 carino);
    MemTable CariEkstreVer(qint32 carino);
    // Both doubles are passed exactly as given. Nothing in this declaration fixes their meaning or
    // range.
    MemTable CariEkstreVer2(qint32 carino, double TARIH1, double TARIH2);
    MemTable CariEkstreVer2Baslik(qint32 carino, double tarih1);
    MemTable YenilerVer(qint32 carino);
    MemTable RimsaYenilerVer(qint32 carino);
    MemTable YenilerVerMobile(qint32 carino);
    MemTable KampanyaliVer(qint32 cario, qint32 satici);
    MemTable KampanyaliVer2(qint32 cario, qint32 satici);
    MemTable RimsaKampanyaliVer(qint32 cario, qint32 satici);
    MemTable KampanyaliVermMobil(qint32 cario, qint32 satici);
    MemTable DuyuruVer();
    MemTable DuyuruVer2();
    MemTable BakiyelerVer(qint32 carino);
    MemTable BakiyelerVer2(qint32 carino);
    TSonucBilgisi BuyukGetir(const QString &idsi);
    // boy is filled by the call. The returned bytes and boy can differ, and only the caller judges
    // that.
    QByteArray ResimVer5(qint32 stokno, qint64 &boy);
    QByteArray SAnalPosPdfVer(qint32 sirano, qint64 &boy);
    // ResimVer6 has the same out parameter as ResimVer5, but its result is a JSON array rather
    // than raw bytes.
    QJsonArray ResimVer6(qint32 stokno, qint64 &boy);
    // bilgi is the call's own value, so the caller's record is left unchanged whatever the server
    // does with it.
    MemTable StokAraQuenda(const QString &kod, TSonucBilgisi bilgi);
    MemTable StokAraGetir(const QString &kod, TSonucBilgisi bilgi);
    MemTable StokAraPelvo2(const QString &kod, TSonucBilgisi bilgi);
    MemTable YenilerVer2(qint32 carino);
    MemTable Kovrek(const QString &kod, TSonucBilgisi bilgi);
    MemTable StokAraRimsa(const QString &kod, TSonucBilgisi bilgi);
    MemTable StokAraPelvo(const QString &kod, TSonucBilgisi bilgi);
    MemTable TeslimVer();
    MemTable KargoVer();
    MemTable KargolarVer(qint32 gn);
    // Arguments travel in the declared order. Swapping two parameters of the same type still
    // compiles but sends each value to the wrong server parameter.
    qint32 SepetEkle(TSonucBilgisi bilgim, qint32 carino, qint32 stokno, const QString &barkod,
        const QString &stokadi, double miktar, double kdv, double fiyat, double indirim,
        qint32 verenid, qint32 k);
    // Keeps SepetEkle's parameters in the same places (ind1 where SepetEkle has indirim), then
    // appends ind2, ind3 and ind4 after k.
    qint32 SepetEkle2(TSonucBilgisi bilgim, qint32 carino, qint32 stokno, const QString &barkod,
        const QString &stokadi, double miktar, double kdv, double fiyat, double ind1,
        qint32 verenid, qint32 k, double ind2, double ind3, double ind4);
    qint32 SepetGuncelle(TSonucBilgisi bilgim, qint32 carino, qint32 stokno, const QString &barkod,
        const QString &stokadi, double miktar, double kdv, double fiyat, double indirim,
        qint32 verenid, qint32 _sepetsirano);
    // Mirrors SepetGuncelle the way SepetEkle2 mirrors SepetEkle: three extra doubles follow
    // _sepetsirano.
    qint32 SepetGuncelle2(TSonucBilgisi bilgim, qint32 carino, qint32 stokno, const QString &barkod,
        const QString &stokadi, double miktar, double kdv, double fiyat, double ind1,
        qint32 verenid, qint32 _sepetsirano, double ind2, double ind3, double ind4);
    qint32 SepetHepsiniSil(TSonucBilgisi bilgi);
    void CikisGonder(TSonucBilgisi bilgi);
    qint32 SepetSatirSil(TSonucBilgisi bilgi, qint32 satirno, const QString &aciklamam);
    bool SiparisKaydet(TSonucBilgisi BB, qint32 _carino, qint32 _teslim, qint32 _kargo,
        const QString &_aciklama, qint32 _verenid, qint32 _kargoyeni);
    MemTable Oncekiler(qint32 carino);
    MemTable SiparisAyrintisi(qint32 carino, qint32 idnosu);
    MemTable SiparisAyrintisi2(qint32 carino, qint32 idnosu);
    MemTable FaturaGetir(qint32 carino, qint32 idnosu);
    MemTable FaturaAltGetir(qint32 idnosu);
    MemTable Tahsilat(qint32 idnosu);
    qint32 SanalposSiranoVer(qint32 idnosu);
    qint32 BakiyeDuzenle(TSonucBilgisi k, qint32 stokno, qint32 sepetsirano, qint32 siparissirano,
        double Adet, double Bakiye, const QString &barkod);
    qint32 BakiyeDegistir(TSonucBilgisi k, qint32 stokno, qint32 sepetsirano, qint32 siparissirano,
        double Adet, double Bakiye, const QString &barkod);
    qint32 BakiyeFiyatDegistir(TSonucBilgisi k, qint32 stokno, qint32 sepetsirano,
        qint32 siparissirano, double Adet, double Bakiye, const QString &barkod, double fiyat,
        double ind);
    TSiparisDipAyrinti SiparisAytintisiDip(qint32 carino, qint32 siranosu);
    MemTable CariAra(TSonucBilgisi bil, const QString &aranan);
    qint32 SepetSayisi(TSonucBilgisi bil);
    TTusSonuclari TusSonuclariVer(TSonucBilgisi bil);
    MemTable CariSepetVer(TSonucBilgisi bil, qint32 n);
    QByteArray DosyaIndir(qint64 &size);
    // Two out parameters: size gets the announced length and adi a string, both written by the
    // call.
    QByteArray BelgeIndir(qint32 sirano, qint64 &size, QString &adi);
    QByteArray BelgeIndir2(qint32 sirano, qint64 &size, QString &adi, TSonucBilgisi bilgi);
    QString KayanYaziGetir();
    QByteArray BannerResimVer(qint64 &size);
    QByteArray BannerResimVer2(qint64 &size);
    QByteArray BannerResimVer3(qint64 &size);
    QByteArray RaporGetir(qint32 raporno, qint32 bolum, qint32 idno, qint32 carino,
        const QString &saticiadi, double tarih1, double tarih2, qint64 &size);
    // The qint32 result comes back alongside the two rates written into usd and eur.
    qint32 KurlariAl(double &usd, double &eur);
    MemTable BalonGetir(TSonucBilgisi bil);
    MemTable TumSiparislerVer(qint32 carino, qint32 stokno);
    void SepetSecimGuncelle(qint32 sirano, qint32 secim);
    TMobilStoklar MobilStokara(const QString &kod, TSonucBilgisi bilgi, qint32 neresi,
        qint32 nekadar);
    TMobilStok MobilStokNoAra(qint32 stokno, TSonucBilgisi bilgi);
    TMobilSepetler SepetMobilVer(qint32 carino);
    qint32 MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi,
        const QString &adres1, const QString &adres2, const QString &ilce, const QString &sehir,
        const QString &telefon, const QString &fax, const QString &vd, const QString &vn,
        const QString &yetkili, const QString &kullaniciadi, const QString &sifre,
        const QString &mail, const QString &kargoambar);
    qint32 MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
        const QString &adres1, const QString &adres2, const QString &ilce, const QString &sehir,
        const QString &telefon, const QString &fax, const QString &vd, const QString &vn,
        const QString &yetkili, const QString &kullaniciadi, const QString &sifre,
        const QString &mail, const QString &kargoambar, const QString &konu);
    TMobilCariBilgisi MobilCariBilgisiGetir(qint32 sirano, const QString &_idsi);
    qint32 AcilisReklamAdet();
    TAcilisEkran AcilisREklamVer(qint32 sira);
    TAcilisEkranlar AcilisEkranlarVer();
    TAcilisEkranlariki AcilisEkranlarVer2();
    qint32 MobilStokaraGeri(const QString &kod, TSonucBilgisi bilgi, qint32 neresi, qint32 nekadar,
        const QJsonValue &geri);
    // kalan and toplam are extra outputs next to the returned record.
    TMobilStoklar MobilStokaraAdimli(const QString &kod, TSonucBilgisi bilgi, qint32 neresi,
        qint32 nekadar, qint32 ilk, qint32 Adet, bool &kalan, qint32 &toplam);
    MemTable DepartmanlariGetir();
    MemTable RimsadeAra(const QString &s);
    MemTable DosyaListesi();
    MemTable DosyaListesi2();
    MemTable AcilisEkranlariVerData();
    // boy here is qint32, unlike the qint64 length parameters of the stream methods.
    QString BuyukResimVer(qint32 stokno, qint32 &boy);
    void HttpResimVer(qint32 stokno);
    QString KucukResimVer(qint32 stokno);
    bool SifremiUnuttum(const QString &idsi, qint32 &mailvarmi);
    // Six counters come back through references, in addition to the qint32 result.
    qint32 BalonGetir2(qint32 carino, qint32 &sepet, qint32 &yenistok, qint32 &kampnayali,
        qint32 &duyuru, qint32 &Bakiye, qint32 &dosya);
    qint32 MobilSiparisKaydet(qint32 idnosu);
    MemTable RaporAlinanSiparisler(TSonucBilgisi bilgi, double tarih1, double tarih2);
    MemTable RaporEnCokSatilanStoklar(TSonucBilgisi bilgi, double tarih1, double tarih2);
    QString CariDurumVer(qint32 carino);
    void AramaGonderAl(TSonucBilgisi b, const QString &kod, qint32 Adet);
    QJsonArray CarileriVer();
    QByteArray LomtraVer();
    QString SiparisAlinirmi(qint32 carino);
    QString CariVadeGunGecmismiBul(qint32 carino);

private:
    // A and R are fixed per method by its declaration, so the arguments' C++ types are what
    // reaches the connection.
    template<class R, class... A>
    R Invoke(QStringView name, const A &...args);

    // A reference member makes the class non-assignable, and the connection's lifetime is the
    // caller's concern.
    wire::Connection &m_connection;
};
