/*
 * Client-side proxy for a remote method set: every public method passes its arguments, under its
 * own name, to the single Invoke template. Invoke looks the name up in the catalogue, checks the
 * C++ signature against that entry, encodes the arguments into a JSON array, sends it through the
 * connection, and decodes the reply's out values and result. Out parameters are wrapped in OutArg,
 * so they travel as null and are filled from the reply afterwards. A wrapper that disagrees with
 * the catalogue throws std::logic_error before anything is sent. A reply that does not fit throws
 * wire::ProtocolError, prefixed with the command text.
 */
#include "client/server/tservermethods1client.h"

#include "client/server/callvalue.h"
#include "platform/wire/errors.h"
#include "protocol/catalogue.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

using callvalue::OutArg;

TServerMethods1Client::TServerMethods1Client(wire::Connection &connection)
    : m_connection(connection)
{
}

// Every wrapper below goes through this template. R is the result type, and void stands for a
// catalogue result of Kind::None. A are the argument types exactly as passed, with OutArg marking
// out parameters. The catalogue lookup and the signature check run again on every call, with
// nothing cached, before any argument is encoded.
template<class R, class... A>
R TServerMethods1Client::Invoke(QStringView name, const A &...args)
{
    // A name missing from the catalogue is a mistake in the wrapper rather than in the reply, so
    // it throws std::logic_error and nothing is sent.
    const catalogue::Method *method = catalogue::Find(name);
    if (!method)
        throw std::logic_error("proxy method missing from the catalogue: "
                               + name.toString().toStdString());
    // Compares the argument count, each parameter's direction and kind, and the result kind. For
    // example, SepetVer passes one qint32, so its catalogue entry must list exactly one
    // in-parameter of Kind::Int32 and a Table or Packet result.
    callvalue::VerifySignature<R, A...>(*method, std::index_sequence_for<A...>());

    // Arguments are appended in declaration order, so a wrapper's order must equal the
    // catalogue's. Each OutArg keeps its slot as null, so BelgeIndir(7, size, adi) sends [7, null,
    // null].
    QJsonArray params;
    (params.append(callvalue::EncodeArg(args)), ...);
    // The encoded array is checked against the catalogue entry before sending; a non-finite double
    // argument is reported here, by parameter name.
    catalogue::CheckArguments(*method, params);

    // The command text comes from the catalogue entry rather than from the name argument, and it
    // also prefixes reply errors below.
    const QString command = catalogue::CommandText(*method);
    // The call is outside the try block, so exceptions raised by the connection itself reach the
    // caller unchanged, without the command prefix.
    const wire::CallReply reply = m_connection.Call(command, params);
    // Only wire::ProtocolError raised while decoding the reply is caught. It is rethrown with the
    // command text in front and the original field kept, so the caller learns which remote method
    // sent the ill-fitting reply.
    try {
        // The out array must hold one value per OutArg, counted over all arguments wherever they
        // sit; BelgeIndir2 expects two, even though bilgi follows them. OutArg arrives by const
        // reference, but its target is a reference, so assigning through it still writes the
        // caller's variable. Outs are written before the result is decoded, so if the result then
        // fails, the out variables already hold new values.
        callvalue::DecodeOuts(reply.out, args...);
        // For a void R, reply.result is never looked at. For a record R, a null result throws
        // ProtocolError instead of yielding an empty record.
        if constexpr (!std::is_void_v<R>)
            return callvalue::CallValue<R>::Decode(reply.result);
    } catch (const wire::ProtocolError &error) {
        throw wire::ProtocolError(command + QStringLiteral(": the reply does not fit: ") + error.Text(),
                                  error.Field());
    }
}

void TServerMethods1Client::DSServerModuleCreate(const QJsonValue &Sender)
{
    // Sender fits only a Callback parameter or an Object parameter with no record name. The void
    // result requires the catalogue to list no result kind.
    Invoke<void>(u"DSServerModuleCreate", Sender);
}

QString TServerMethods1Client::EchoString(const QString &Value)
{
    return Invoke<QString>(u"EchoString", Value);
}

QString TServerMethods1Client::ReverseString(const QString &Value)
{
    return Invoke<QString>(u"ReverseString", Value);
}

MemTable TServerMethods1Client::StokAra(const QString &kod, const QString &carino, qint32 satici)
{
    // kod, carino and satici map by position to Text, Text and Int32 parameters; carino is a
    // string here, while most other calls take it as qint32.
    return Invoke<MemTable>(u"StokAra", kod, carino, satici);
}

MemTable TServerMethods1Client::SepetVer(qint32 carino)
{
    return Invoke<MemTable>(u"SepetVer", carino);
}

MemTable TServerMethods1Client::SepetVer2(qint32 carino)
{
    return Invoke<MemTable>(u"SepetVer2", carino);
}

MemTable TServerMethods1Client::OncekiSiparisler(qint32 carino)
{
    return Invoke<MemTable>(u"OncekiSiparisler", carino);
}

MemTable TServerMethods1Client::OncekiSiparisler2(qint32 carino)
{
    return Invoke<MemTable>(u"OncekiSiparisler2", carino);
}

MemTable TServerMethods1Client::CariEkstreVer(qint32 carino)
{
    return Invoke<MemTable>(u"CariEkstreVer", carino);
}

MemTable TServerMethods1Client::CariEkstreVer2(qint32 carino, double TARIH1, double TARIH2)
{
    return Invoke<MemTable>(u"CariEkstreVer2", carino, TARIH1, TARIH2);
}

MemTable TServerMethods1Client::CariEkstreVer2Baslik(qint32 carino, double tarih1)
{
    return Invoke<MemTable>(u"CariEkstreVer2Baslik", carino, tarih1);
}

MemTable TServerMethods1Client::YenilerVer(qint32 carino)
{
    return Invoke<MemTable>(u"YenilerVer", carino);
}

MemTable TServerMethods1Client::RimsaYenilerVer(qint32 carino)
{
    return Invoke<MemTable>(u"RimsaYenilerVer", carino);
}

MemTable TServerMethods1Client::YenilerVerMobile(qint32 carino)
{
    return Invoke<MemTable>(u"YenilerVerMobile", carino);
}

MemTable TServerMethods1Client::KampanyaliVer(qint32 cario, qint32 satici)
{
    return Invoke<MemTable>(u"KampanyaliVer", cario, satici);
}

MemTable TServerMethods1Client::KampanyaliVer2(qint32 cario, qint32 satici)
{
    return Invoke<MemTable>(u"KampanyaliVer2", cario, satici);
}

MemTable TServerMethods1Client::RimsaKampanyaliVer(qint32 cario, qint32 satici)
{
    return Invoke<MemTable>(u"RimsaKampanyaliVer", cario, satici);
}

MemTable TServerMethods1Client::KampanyaliVermMobil(qint32 cario, qint32 satici)
{
    return Invoke<MemTable>(u"KampanyaliVermMobil", cario, satici);
}

MemTable TServerMethods1Client::DuyuruVer()
{
    return Invoke<MemTable>(u"DuyuruVer");
}

MemTable TServerMethods1Client::DuyuruVer2()
{
    return Invoke<MemTable>(u"DuyuruVer2");
}

MemTable TServerMethods1Client::BakiyelerVer(qint32 carino)
{
    return Invoke<MemTable>(u"BakiyelerVer", carino);
}

MemTable TServerMethods1Client::BakiyelerVer2(qint32 carino)
{
    return Invoke<MemTable>(u"BakiyelerVer2", carino);
}

TSonucBilgisi TServerMethods1Client::BuyukGetir(const QString &idsi)
{
    // The result is a transfer record. It fits only if the catalogue names the same record as
    // RecordTraits of TSonucBilgisi, and a null reply is rejected.
    return Invoke<TSonucBilgisi>(u"BuyukGetir", idsi);
}

QByteArray TServerMethods1Client::ResimVer5(qint32 stokno, qint64 &boy)
{
    // boy is filled from the reply's single out value, decoded as Int64. It stays untouched if the
    // call throws before decoding begins.
    return Invoke<QByteArray>(u"ResimVer5", stokno, OutArg<qint64>{boy});
}

QByteArray TServerMethods1Client::SAnalPosPdfVer(qint32 sirano, qint64 &boy)
{
    return Invoke<QByteArray>(u"SAnalPosPdfVer", sirano, OutArg<qint64>{boy});
}

QJsonArray TServerMethods1Client::ResimVer6(qint32 stokno, qint64 &boy)
{
    // Takes the same out parameter as ResimVer5, but the result must be a JSON array; any other
    // JSON value fails with a protocol error.
    return Invoke<QJsonArray>(u"ResimVer6", stokno, OutArg<qint64>{boy});
}

MemTable TServerMethods1Client::StokAraQuenda(const QString &kod, TSonucBilgisi bilgi)
{
    // bilgi is taken by value and encoded with RecordToJson, so its catalogue parameter must be an
    // Object naming the TSonucBilgisi record.
    return Invoke<MemTable>(u"StokAraQuenda", kod, bilgi);
}

MemTable TServerMethods1Client::StokAraGetir(const QString &kod, TSonucBilgisi bilgi)
{
    return Invoke<MemTable>(u"StokAraGetir", kod, bilgi);
}

MemTable TServerMethods1Client::StokAraPelvo2(const QString &kod, TSonucBilgisi bilgi)
{
    return Invoke<MemTable>(u"StokAraPelvo2", kod, bilgi);
}

MemTable TServerMethods1Client::YenilerVer2(qint32 carino)
{
    return Invoke<MemTable>(u"YenilerVer2", carino);
}

MemTable TServerMethods1Client::Kovrek(const QString &kod, TSonucBilgisi bilgi)
{
    return Invoke<MemTable>(u"Kovrek", kod, bilgi);
}

MemTable TServerMethods1Client::StokAraRimsa(const QString &kod, TSonucBilgisi bilgi)
{
    return Invoke<MemTable>(u"StokAraRimsa", kod, bilgi);
}

MemTable TServerMethods1Client::StokAraPelvo(const QString &kod, TSonucBilgisi bilgi)
{
    return Invoke<MemTable>(u"StokAraPelvo", kod, bilgi);
}

MemTable TServerMethods1Client::TeslimVer()
{
    return Invoke<MemTable>(u"TeslimVer");
}

MemTable TServerMethods1Client::KargoVer()
{
    return Invoke<MemTable>(u"KargoVer");
}

MemTable TServerMethods1Client::KargolarVer(qint32 gn)
{
    return Invoke<MemTable>(u"KargolarVer", gn);
}

qint32 TServerMethods1Client::SepetEkle(TSonucBilgisi bilgim, qint32 carino, qint32 stokno,
    const QString &barkod, const QString &stokadi, double miktar, double kdv, double fiyat,
    double indirim, qint32 verenid, qint32 k)
{
    // Eleven arguments must line up with eleven catalogue parameters in this exact order. Only
    // kinds and count are compared, so swapping two doubles such as kdv and fiyat would still pass
    // the check.
    return Invoke<qint32>(u"SepetEkle", bilgim, carino, stokno, barkod, stokadi, miktar, kdv, fiyat,
        indirim, verenid, k);
}

qint32 TServerMethods1Client::SepetEkle2(TSonucBilgisi bilgim, qint32 carino, qint32 stokno,
    const QString &barkod, const QString &stokadi, double miktar, double kdv, double fiyat,
    double ind1, qint32 verenid, qint32 k, double ind2, double ind3, double ind4)
{
    // Works like SepetEkle, with three more doubles appended after k, giving fourteen parameters;
    // those extra doubles must follow the catalogue's order.
    return Invoke<qint32>(u"SepetEkle2", bilgim, carino, stokno, barkod, stokadi, miktar, kdv,
        fiyat, ind1, verenid, k, ind2, ind3, ind4);
}

qint32 TServerMethods1Client::SepetGuncelle(TSonucBilgisi bilgim, qint32 carino, qint32 stokno,
    const QString &barkod, const QString &stokadi, double miktar, double kdv, double fiyat,
    double indirim, qint32 verenid, qint32 _sepetsirano)
{
    return Invoke<qint32>(u"SepetGuncelle", bilgim, carino, stokno, barkod, stokadi, miktar, kdv,
        fiyat, indirim, verenid, _sepetsirano);
}

qint32 TServerMethods1Client::SepetGuncelle2(TSonucBilgisi bilgim, qint32 carino, qint32 stokno,
    const QString &barkod, const QString &stokadi, double miktar, double kdv, double fiyat,
    double ind1, qint32 verenid, qint32 _sepetsirano, double ind2, double ind3, double ind4)
{
    return Invoke<qint32>(u"SepetGuncelle2", bilgim, carino, stokno, barkod, stokadi, miktar, kdv,
        fiyat, ind1, verenid, _sepetsirano, ind2, ind3, ind4);
}

qint32 TServerMethods1Client::SepetHepsiniSil(TSonucBilgisi bilgi)
{
    return Invoke<qint32>(u"SepetHepsiniSil", bilgi);
}

void TServerMethods1Client::CikisGonder(TSonucBilgisi bilgi)
{
    // The void result requires the catalogue to list no result kind, and whatever the reply
    // carries as its result is ignored.
    Invoke<void>(u"CikisGonder", bilgi);
}

qint32 TServerMethods1Client::SepetSatirSil(TSonucBilgisi bilgi, qint32 satirno,
    const QString &aciklamam)
{
    return Invoke<qint32>(u"SepetSatirSil", bilgi, satirno, aciklamam);
}

bool TServerMethods1Client::SiparisKaydet(TSonucBilgisi BB, qint32 _carino, qint32 _teslim,
    qint32 _kargo, const QString &_aciklama, qint32 _verenid, qint32 _kargoyeni)
{
    // The bool result is decoded with wire::ToBool and needs a Kind::Bool result in the catalogue.
    return Invoke<bool>(u"SiparisKaydet", BB, _carino, _teslim, _kargo, _aciklama, _verenid,
        _kargoyeni);
}

MemTable TServerMethods1Client::Oncekiler(qint32 carino)
{
    return Invoke<MemTable>(u"Oncekiler", carino);
}

MemTable TServerMethods1Client::SiparisAyrintisi(qint32 carino, qint32 idnosu)
{
    return Invoke<MemTable>(u"SiparisAyrintisi", carino, idnosu);
}

MemTable TServerMethods1Client::SiparisAyrintisi2(qint32 carino, qint32 idnosu)
{
    return Invoke<MemTable>(u"SiparisAyrintisi2", carino, idnosu);
}

MemTable TServerMethods1Client::FaturaGetir(qint32 carino, qint32 idnosu)
{
    return Invoke<MemTable>(u"FaturaGetir", carino, idnosu);
}

MemTable TServerMethods1Client::FaturaAltGetir(qint32 idnosu)
{
    return Invoke<MemTable>(u"FaturaAltGetir", idnosu);
}

MemTable TServerMethods1Client::Tahsilat(qint32 idnosu)
{
    return Invoke<MemTable>(u"Tahsilat", idnosu);
}

qint32 TServerMethods1Client::SanalposSiranoVer(qint32 idnosu)
{
    return Invoke<qint32>(u"SanalposSiranoVer", idnosu);
}

qint32 TServerMethods1Client::BakiyeDuzenle(TSonucBilgisi k, qint32 stokno, qint32 sepetsirano,
    qint32 siparissirano, double Adet, double Bakiye, const QString &barkod)
{
    return Invoke<qint32>(u"BakiyeDuzenle", k, stokno, sepetsirano, siparissirano, Adet, Bakiye,
        barkod);
}

qint32 TServerMethods1Client::BakiyeDegistir(TSonucBilgisi k, qint32 stokno, qint32 sepetsirano,
    qint32 siparissirano, double Adet, double Bakiye, const QString &barkod)
{
    return Invoke<qint32>(u"BakiyeDegistir", k, stokno, sepetsirano, siparissirano, Adet, Bakiye,
        barkod);
}

qint32 TServerMethods1Client::BakiyeFiyatDegistir(TSonucBilgisi k, qint32 stokno,
    qint32 sepetsirano, qint32 siparissirano, double Adet, double Bakiye, const QString &barkod,
    double fiyat, double ind)
{
    return Invoke<qint32>(u"BakiyeFiyatDegistir", k, stokno, sepetsirano, siparissirano, Adet,
        Bakiye, barkod, fiyat, ind);
}

TSiparisDipAyrinti TServerMethods1Client::SiparisAytintisiDip(qint32 carino, qint32 siranosu)
{
    return Invoke<TSiparisDipAyrinti>(u"SiparisAytintisiDip", carino, siranosu);
}

MemTable TServerMethods1Client::CariAra(TSonucBilgisi bil, const QString &aranan)
{
    return Invoke<MemTable>(u"CariAra", bil, aranan);
}

qint32 TServerMethods1Client::SepetSayisi(TSonucBilgisi bil)
{
    return Invoke<qint32>(u"SepetSayisi", bil);
}

TTusSonuclari TServerMethods1Client::TusSonuclariVer(TSonucBilgisi bil)
{
    return Invoke<TTusSonuclari>(u"TusSonuclariVer", bil);
}

MemTable TServerMethods1Client::CariSepetVer(TSonucBilgisi bil, qint32 n)
{
    return Invoke<MemTable>(u"CariSepetVer", bil, n);
}

QByteArray TServerMethods1Client::DosyaIndir(qint64 &size)
{
    // The only parameter is an out, so the call sends [null] and expects exactly one out value
    // back, decoded as Int64 into size.
    return Invoke<QByteArray>(u"DosyaIndir", OutArg<qint64>{size});
}

QByteArray TServerMethods1Client::BelgeIndir(qint32 sirano, qint64 &size, QString &adi)
{
    // There are two outs, in order: the first out value goes to size and the second to adi. An out
    // array of any other length throws ProtocolError before either is written.
    return Invoke<QByteArray>(u"BelgeIndir", sirano, OutArg<qint64>{size}, OutArg<QString>{adi});
}

QByteArray TServerMethods1Client::BelgeIndir2(qint32 sirano, qint64 &size, QString &adi,
    TSonucBilgisi bilgi)
{
    // The record argument after the outs still takes the fourth slot of the params array, while
    // the reply's out array holds only the two out values.
    return Invoke<QByteArray>(u"BelgeIndir2", sirano, OutArg<qint64>{size}, OutArg<QString>{adi},
        bilgi);
}

QString TServerMethods1Client::KayanYaziGetir()
{
    return Invoke<QString>(u"KayanYaziGetir");
}

QByteArray TServerMethods1Client::BannerResimVer(qint64 &size)
{
    return Invoke<QByteArray>(u"BannerResimVer", OutArg<qint64>{size});
}

QByteArray TServerMethods1Client::BannerResimVer2(qint64 &size)
{
    return Invoke<QByteArray>(u"BannerResimVer2", OutArg<qint64>{size});
}

QByteArray TServerMethods1Client::BannerResimVer3(qint64 &size)
{
    return Invoke<QByteArray>(u"BannerResimVer3", OutArg<qint64>{size});
}

QByteArray TServerMethods1Client::RaporGetir(qint32 raporno, qint32 bolum, qint32 idno,
    qint32 carino, const QString &saticiadi, double tarih1, double tarih2, qint64 &size)
{
    // tarih1 and tarih2 travel as plain doubles and must be finite to pass the argument check.
    // size is the only out.
    return Invoke<QByteArray>(u"RaporGetir", raporno, bolum, idno, carino, saticiadi, tarih1,
        tarih2, OutArg<qint64>{size});
}

qint32 TServerMethods1Client::KurlariAl(double &usd, double &eur)
{
    // Both arguments are outs, so the params are [null, null]; the reply's first out value becomes
    // usd and the second becomes eur.
    return Invoke<qint32>(u"KurlariAl", OutArg<double>{usd}, OutArg<double>{eur});
}

MemTable TServerMethods1Client::BalonGetir(TSonucBilgisi bil)
{
    return Invoke<MemTable>(u"BalonGetir", bil);
}

MemTable TServerMethods1Client::TumSiparislerVer(qint32 carino, qint32 stokno)
{
    return Invoke<MemTable>(u"TumSiparislerVer", carino, stokno);
}

void TServerMethods1Client::SepetSecimGuncelle(qint32 sirano, qint32 secim)
{
    Invoke<void>(u"SepetSecimGuncelle", sirano, secim);
}

TMobilStoklar TServerMethods1Client::MobilStokara(const QString &kod, TSonucBilgisi bilgi,
    qint32 neresi, qint32 nekadar)
{
    return Invoke<TMobilStoklar>(u"MobilStokara", kod, bilgi, neresi, nekadar);
}

TMobilStok TServerMethods1Client::MobilStokNoAra(qint32 stokno, TSonucBilgisi bilgi)
{
    return Invoke<TMobilStok>(u"MobilStokNoAra", stokno, bilgi);
}

TMobilSepetler TServerMethods1Client::SepetMobilVer(qint32 carino)
{
    return Invoke<TMobilSepetler>(u"SepetMobilVer", carino);
}

qint32 TServerMethods1Client::MailGonserCari(const QString &idsi, const QString &baslik,
    const QString &firmaadi, const QString &adres1, const QString &adres2, const QString &ilce,
    const QString &sehir, const QString &telefon, const QString &fax, const QString &vd,
    const QString &vn, const QString &yetkili, const QString &kullaniciadi, const QString &sifre,
    const QString &mail, const QString &kargoambar)
{
    return Invoke<qint32>(u"MailGonserCari", idsi, baslik, firmaadi, adres1, adres2, ilce, sehir,
        telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar);
}

qint32 TServerMethods1Client::MailGonserCariNormal(const QString &idsi, const QString &baslik,
    const QString &firmaadi, const QString &adres1, const QString &adres2, const QString &ilce,
    const QString &sehir, const QString &telefon, const QString &fax, const QString &vd,
    const QString &vn, const QString &yetkili, const QString &kullaniciadi, const QString &sifre,
    const QString &mail, const QString &kargoambar, const QString &konu)
{
    return Invoke<qint32>(u"MailGonserCariNormal", idsi, baslik, firmaadi, adres1, adres2, ilce,
        sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar, konu);
}

TMobilCariBilgisi TServerMethods1Client::MobilCariBilgisiGetir(qint32 sirano, const QString &_idsi)
{
    return Invoke<TMobilCariBilgisi>(u"MobilCariBilgisiGetir", sirano, _idsi);
}

qint32 TServerMethods1Client::AcilisReklamAdet()
{
    return Invoke<qint32>(u"AcilisReklamAdet");
}

TAcilisEkran TServerMethods1Client::AcilisREklamVer(qint32 sira)
{
    return Invoke<TAcilisEkran>(u"AcilisREklamVer", sira);
}

TAcilisEkranlar TServerMethods1Client::AcilisEkranlarVer()
{
    return Invoke<TAcilisEkranlar>(u"AcilisEkranlarVer");
}

TAcilisEkranlariki TServerMethods1Client::AcilisEkranlarVer2()
{
    return Invoke<TAcilisEkranlariki>(u"AcilisEkranlarVer2");
}

qint32 TServerMethods1Client::MobilStokaraGeri(const QString &kod, TSonucBilgisi bilgi,
    qint32 neresi, qint32 nekadar, const QJsonValue &geri)
{
    // geri is passed on as given. QJsonValue has no decoder, so it can serve only as an
    // in-parameter, never as an out or a result.
    return Invoke<qint32>(u"MobilStokaraGeri", kod, bilgi, neresi, nekadar, geri);
}

TMobilStoklar TServerMethods1Client::MobilStokaraAdimli(const QString &kod, TSonucBilgisi bilgi,
    qint32 neresi, qint32 nekadar, qint32 ilk, qint32 Adet, bool &kalan, qint32 &toplam)
{
    // Six in-arguments are followed by two outs of different kinds: the first out value is decoded
    // as Bool into kalan, the second as Int32 into toplam.
    return Invoke<TMobilStoklar>(u"MobilStokaraAdimli", kod, bilgi, neresi, nekadar, ilk, Adet,
        OutArg<bool>{kalan}, OutArg<qint32>{toplam});
}

MemTable TServerMethods1Client::DepartmanlariGetir()
{
    return Invoke<MemTable>(u"DepartmanlariGetir");
}

MemTable TServerMethods1Client::RimsadeAra(const QString &s)
{
    return Invoke<MemTable>(u"RimsadeAra", s);
}

MemTable TServerMethods1Client::DosyaListesi()
{
    return Invoke<MemTable>(u"DosyaListesi");
}

MemTable TServerMethods1Client::DosyaListesi2()
{
    return Invoke<MemTable>(u"DosyaListesi2");
}

MemTable TServerMethods1Client::AcilisEkranlariVerData()
{
    return Invoke<MemTable>(u"AcilisEkranlariVerData");
}

QString TServerMethods1Client::BuyukResimVer(qint32 stokno, qint32 &boy)
{
    // The boy out here is an Int32, unlike the Int64 size outs of the stream methods, so the
    // catalogue must mark it as an out of Kind::Int32.
    return Invoke<QString>(u"BuyukResimVer", stokno, OutArg<qint32>{boy});
}

void TServerMethods1Client::HttpResimVer(qint32 stokno)
{
    Invoke<void>(u"HttpResimVer", stokno);
}

QString TServerMethods1Client::KucukResimVer(qint32 stokno)
{
    return Invoke<QString>(u"KucukResimVer", stokno);
}

bool TServerMethods1Client::SifremiUnuttum(const QString &idsi, qint32 &mailvarmi)
{
    return Invoke<bool>(u"SifremiUnuttum", idsi, OutArg<qint32>{mailvarmi});
}

qint32 TServerMethods1Client::BalonGetir2(qint32 carino, qint32 &sepet, qint32 &yenistok,
    qint32 &kampnayali, qint32 &duyuru, qint32 &Bakiye, qint32 &dosya)
{
    // The six outs are filled in argument order, sepet first and dosya last. A reply with five or
    // seven out values throws before any of them is written.
    return Invoke<qint32>(u"BalonGetir2", carino, OutArg<qint32>{sepet}, OutArg<qint32>{yenistok},
        OutArg<qint32>{kampnayali}, OutArg<qint32>{duyuru}, OutArg<qint32>{Bakiye},
        OutArg<qint32>{dosya});
}

qint32 TServerMethods1Client::MobilSiparisKaydet(qint32 idnosu)
{
    return Invoke<qint32>(u"MobilSiparisKaydet", idnosu);
}

MemTable TServerMethods1Client::RaporAlinanSiparisler(TSonucBilgisi bilgi, double tarih1,
    double tarih2)
{
    return Invoke<MemTable>(u"RaporAlinanSiparisler", bilgi, tarih1, tarih2);
}

MemTable TServerMethods1Client::RaporEnCokSatilanStoklar(TSonucBilgisi bilgi, double tarih1,
    double tarih2)
{
    return Invoke<MemTable>(u"RaporEnCokSatilanStoklar", bilgi, tarih1, tarih2);
}

QString TServerMethods1Client::CariDurumVer(qint32 carino)
{
    return Invoke<QString>(u"CariDurumVer", carino);
}

void TServerMethods1Client::AramaGonderAl(TSonucBilgisi b, const QString &kod, qint32 Adet)
{
    Invoke<void>(u"AramaGonderAl", b, kod, Adet);
}

QJsonArray TServerMethods1Client::CarileriVer()
{
    // Takes no arguments, and the result must be a JSON array or the reply is rejected.
    return Invoke<QJsonArray>(u"CarileriVer");
}

QByteArray TServerMethods1Client::LomtraVer()
{
    // The byte result fits only a Kind::Stream result in the catalogue and is decoded with
    // wire::StreamFromJson. Unlike the other stream calls, this one has no out length.
    return Invoke<QByteArray>(u"LomtraVer");
}

QString TServerMethods1Client::SiparisAlinirmi(qint32 carino)
{
    return Invoke<QString>(u"SiparisAlinirmi", carino);
}

QString TServerMethods1Client::CariVadeGunGecmismiBul(qint32 carino)
{
    return Invoke<QString>(u"CariVadeGunGecmismiBul", carino);
}
