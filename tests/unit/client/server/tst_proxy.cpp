/*
 * Drives TServerMethods1Client through a real wire::Connection to a ProtocolTestServer on the
 * loopback address, and checks both what each proxy call sends and how it reads the reply. The
 * server answers with the reply set by Answer or, when none is set, with one built from the called
 * method's catalogue row, so every method can be called with placeholder arguments. ParamsError
 * holds each recorded request up to the catalogue's parameter list. The remaining tests use
 * hand-made replies to check out parameters, record results, server errors and malformed replies.
 */
#include "client/server/tservermethods1client.h"
#include "platform/wire/connection.h"
#include "platform/wire/errors.h"
#include "platform/wire/values.h"
#include "protocol/catalogue.h"
#include "protocol/recordjson.h"
#include "protocol/records.h"
#include "tests/support/protocoltestserver.h"

#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <functional>
#include <limits>
#include <stdexcept>
#include <memory>

using catalogue::Kind;

namespace {

using ProxyCall = std::function<void(TServerMethods1Client &)>;

// One call of every proxy method with plain arguments; the test checks what arrived at the server.
const QHash<QString, ProxyCall> &ProxyCalls()
{
    // Built once on first use. Its keys must equal the catalogue's method names, which
    // everyCatalogueMethodHasAProxyCall checks. The arguments are placeholders ("a", 1, 1.5, a
    // default TSonucBilgisi), and the out parameters are locals whose values are never read.
    static const QHash<QString, ProxyCall> calls{
        {"DSServerModuleCreate",
         [](TServerMethods1Client &c) {
             c.DSServerModuleCreate(QJsonValue());
         }},
        {"EchoString", [](TServerMethods1Client &c) { c.EchoString(QStringLiteral("a")); }},
        {"ReverseString", [](TServerMethods1Client &c) { c.ReverseString(QStringLiteral("a")); }},
        {"StokAra",
         [](TServerMethods1Client &c) {
             c.StokAra(QStringLiteral("a"), QStringLiteral("a"), 1);
         }},
        {"SepetVer", [](TServerMethods1Client &c) { c.SepetVer(1); }},
        {"SepetVer2", [](TServerMethods1Client &c) { c.SepetVer2(1); }},
        {"OncekiSiparisler", [](TServerMethods1Client &c) { c.OncekiSiparisler(1); }},
        {"OncekiSiparisler2", [](TServerMethods1Client &c) { c.OncekiSiparisler2(1); }},
        {"CariEkstreVer", [](TServerMethods1Client &c) { c.CariEkstreVer(1); }},
        {"CariEkstreVer2", [](TServerMethods1Client &c) { c.CariEkstreVer2(1, 1.5, 1.5); }},
        {"CariEkstreVer2Baslik", [](TServerMethods1Client &c) { c.CariEkstreVer2Baslik(1, 1.5); }},
        {"YenilerVer", [](TServerMethods1Client &c) { c.YenilerVer(1); }},
        {"RimsaYenilerVer", [](TServerMethods1Client &c) { c.RimsaYenilerVer(1); }},
        {"YenilerVerMobile", [](TServerMethods1Client &c) { c.YenilerVerMobile(1); }},
        {"KampanyaliVer", [](TServerMethods1Client &c) { c.KampanyaliVer(1, 1); }},
        {"KampanyaliVer2", [](TServerMethods1Client &c) { c.KampanyaliVer2(1, 1); }},
        {"RimsaKampanyaliVer", [](TServerMethods1Client &c) { c.RimsaKampanyaliVer(1, 1); }},
        {"KampanyaliVermMobil", [](TServerMethods1Client &c) { c.KampanyaliVermMobil(1, 1); }},
        {"DuyuruVer", [](TServerMethods1Client &c) { c.DuyuruVer(); }},
        {"DuyuruVer2", [](TServerMethods1Client &c) { c.DuyuruVer2(); }},
        {"BakiyelerVer", [](TServerMethods1Client &c) { c.BakiyelerVer(1); }},
        {"BakiyelerVer2", [](TServerMethods1Client &c) { c.BakiyelerVer2(1); }},
        {"BuyukGetir", [](TServerMethods1Client &c) { c.BuyukGetir(QStringLiteral("a")); }},
        {"ResimVer5", [](TServerMethods1Client &c) { qint64 boy{}; c.ResimVer5(1, boy); }},
        {"SAnalPosPdfVer",
         [](TServerMethods1Client &c) {
             // Out parameters need an lvalue, so each lambda that has them declares throwaway
             // locals.
             qint64 boy{};
             c.SAnalPosPdfVer(1, boy);
         }},
        {"ResimVer6", [](TServerMethods1Client &c) { qint64 boy{}; c.ResimVer6(1, boy); }},
        {"StokAraQuenda",
         [](TServerMethods1Client &c) {
             c.StokAraQuenda(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"StokAraGetir",
         [](TServerMethods1Client &c) {
             c.StokAraGetir(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"StokAraPelvo2",
         [](TServerMethods1Client &c) {
             c.StokAraPelvo2(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"YenilerVer2", [](TServerMethods1Client &c) { c.YenilerVer2(1); }},
        {"Kovrek",
         [](TServerMethods1Client &c) {
             c.Kovrek(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"StokAraRimsa",
         [](TServerMethods1Client &c) {
             c.StokAraRimsa(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"StokAraPelvo",
         [](TServerMethods1Client &c) {
             c.StokAraPelvo(QStringLiteral("a"), TSonucBilgisi());
         }},
        {"TeslimVer", [](TServerMethods1Client &c) { c.TeslimVer(); }},
        {"KargoVer", [](TServerMethods1Client &c) { c.KargoVer(); }},
        {"KargolarVer", [](TServerMethods1Client &c) { c.KargolarVer(1); }},
        {"SepetEkle",
         [](TServerMethods1Client &c) {
             // The argument count here must match the catalogue row, or ParamsError reports how
             // many were sent.
             c.SepetEkle(TSonucBilgisi(), 1, 1, QStringLiteral("a"), QStringLiteral("a"), 1.5, 1.5,
                 1.5, 1.5, 1, 1);
         }},
        {"SepetEkle2",
         [](TServerMethods1Client &c) {
             c.SepetEkle2(TSonucBilgisi(), 1, 1, QStringLiteral("a"), QStringLiteral("a"), 1.5, 1.5,
                 1.5, 1.5, 1, 1, 1.5, 1.5, 1.5);
         }},
        {"SepetGuncelle",
         [](TServerMethods1Client &c) {
             c.SepetGuncelle(TSonucBilgisi(), 1, 1, QStringLiteral("a"), QStringLiteral("a"), 1.5,
                 1.5, 1.5, 1.5, 1, 1);
         }},
        {"SepetGuncelle2",
         [](TServerMethods1Client &c) {
             c.SepetGuncelle2(TSonucBilgisi(), 1, 1, QStringLiteral("a"), QStringLiteral("a"), 1.5,
                 1.5, 1.5, 1.5, 1, 1, 1.5, 1.5, 1.5);
         }},
        {"SepetHepsiniSil", [](TServerMethods1Client &c) { c.SepetHepsiniSil(TSonucBilgisi()); }},
        {"CikisGonder", [](TServerMethods1Client &c) { c.CikisGonder(TSonucBilgisi()); }},
        {"SepetSatirSil",
         [](TServerMethods1Client &c) {
             c.SepetSatirSil(TSonucBilgisi(), 1, QStringLiteral("a"));
         }},
        {"SiparisKaydet",
         [](TServerMethods1Client &c) {
             c.SiparisKaydet(TSonucBilgisi(), 1, 1, 1, QStringLiteral("a"), 1, 1);
         }},
        {"Oncekiler", [](TServerMethods1Client &c) { c.Oncekiler(1); }},
        {"SiparisAyrintisi", [](TServerMethods1Client &c) { c.SiparisAyrintisi(1, 1); }},
        {"SiparisAyrintisi2", [](TServerMethods1Client &c) { c.SiparisAyrintisi2(1, 1); }},
        {"FaturaGetir", [](TServerMethods1Client &c) { c.FaturaGetir(1, 1); }},
        {"FaturaAltGetir", [](TServerMethods1Client &c) { c.FaturaAltGetir(1); }},
        {"Tahsilat", [](TServerMethods1Client &c) { c.Tahsilat(1); }},
        {"SanalposSiranoVer", [](TServerMethods1Client &c) { c.SanalposSiranoVer(1); }},
        {"BakiyeDuzenle",
         [](TServerMethods1Client &c) {
             c.BakiyeDuzenle(TSonucBilgisi(), 1, 1, 1, 1.5, 1.5, QStringLiteral("a"));
         }},
        {"BakiyeDegistir",
         [](TServerMethods1Client &c) {
             c.BakiyeDegistir(TSonucBilgisi(), 1, 1, 1, 1.5, 1.5, QStringLiteral("a"));
         }},
        {"BakiyeFiyatDegistir",
         [](TServerMethods1Client &c) {
             c.BakiyeFiyatDegistir(TSonucBilgisi(), 1, 1, 1, 1.5, 1.5, QStringLiteral("a"), 1.5,
                 1.5);
         }},
        {"SiparisAytintisiDip", [](TServerMethods1Client &c) { c.SiparisAytintisiDip(1, 1); }},
        {"CariAra",
         [](TServerMethods1Client &c) {
             c.CariAra(TSonucBilgisi(), QStringLiteral("a"));
         }},
        {"SepetSayisi", [](TServerMethods1Client &c) { c.SepetSayisi(TSonucBilgisi()); }},
        {"TusSonuclariVer", [](TServerMethods1Client &c) { c.TusSonuclariVer(TSonucBilgisi()); }},
        {"CariSepetVer", [](TServerMethods1Client &c) { c.CariSepetVer(TSonucBilgisi(), 1); }},
        {"DosyaIndir", [](TServerMethods1Client &c) { qint64 size{}; c.DosyaIndir(size); }},
        {"BelgeIndir",
         [](TServerMethods1Client &c) {
             qint64 size{};
             QString adi{};
             c.BelgeIndir(1, size, adi);
         }},
        {"BelgeIndir2",
         [](TServerMethods1Client &c) {
             qint64 size{};
             QString adi{};
             c.BelgeIndir2(1, size, adi, TSonucBilgisi());
         }},
        {"KayanYaziGetir", [](TServerMethods1Client &c) { c.KayanYaziGetir(); }},
        {"BannerResimVer", [](TServerMethods1Client &c) { qint64 size{}; c.BannerResimVer(size); }},
        {"BannerResimVer2",
         [](TServerMethods1Client &c) {
             qint64 size{};
             c.BannerResimVer2(size);
         }},
        {"BannerResimVer3",
         [](TServerMethods1Client &c) {
             qint64 size{};
             c.BannerResimVer3(size);
         }},
        {"RaporGetir",
         [](TServerMethods1Client &c) {
             qint64 size{};
             c.RaporGetir(1, 1, 1, 1, QStringLiteral("a"), 1.5, 1.5, size);
         }},
        {"KurlariAl",
         [](TServerMethods1Client &c) {
             double usd{};
             double eur{};
             c.KurlariAl(usd, eur);
         }},
        {"BalonGetir", [](TServerMethods1Client &c) { c.BalonGetir(TSonucBilgisi()); }},
        {"TumSiparislerVer", [](TServerMethods1Client &c) { c.TumSiparislerVer(1, 1); }},
        {"SepetSecimGuncelle", [](TServerMethods1Client &c) { c.SepetSecimGuncelle(1, 1); }},
        {"MobilStokara",
         [](TServerMethods1Client &c) {
             c.MobilStokara(QStringLiteral("a"), TSonucBilgisi(), 1, 1);
         }},
        {"MobilStokNoAra", [](TServerMethods1Client &c) { c.MobilStokNoAra(1, TSonucBilgisi()); }},
        {"SepetMobilVer", [](TServerMethods1Client &c) { c.SepetMobilVer(1); }},
        {"MailGonserCari",
         [](TServerMethods1Client &c) {
             c.MailGonserCari(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"));
         }},
        {"MailGonserCariNormal",
         [](TServerMethods1Client &c) {
             c.MailGonserCariNormal(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                 QStringLiteral("a"), QStringLiteral("a"));
         }},
        {"MobilCariBilgisiGetir",
         [](TServerMethods1Client &c) {
             c.MobilCariBilgisiGetir(1, QStringLiteral("a"));
         }},
        {"AcilisReklamAdet", [](TServerMethods1Client &c) { c.AcilisReklamAdet(); }},
        {"AcilisREklamVer", [](TServerMethods1Client &c) { c.AcilisREklamVer(1); }},
        {"AcilisEkranlarVer", [](TServerMethods1Client &c) { c.AcilisEkranlarVer(); }},
        {"AcilisEkranlarVer2", [](TServerMethods1Client &c) { c.AcilisEkranlarVer2(); }},
        {"MobilStokaraGeri",
         [](TServerMethods1Client &c) {
             // A string is passed here because ParamsError rejects a null in-argument unless its
             // kind is Object and it has no record.
             c.MobilStokaraGeri(QStringLiteral("a"), TSonucBilgisi(), 1, 1, QJsonValue("geri"));
         }},
        {"MobilStokaraAdimli",
         [](TServerMethods1Client &c) {
             bool kalan{};
             qint32 toplam{};
             c.MobilStokaraAdimli(QStringLiteral("a"), TSonucBilgisi(), 1, 1, 1, 1, kalan, toplam);
         }},
        {"DepartmanlariGetir", [](TServerMethods1Client &c) { c.DepartmanlariGetir(); }},
        {"RimsadeAra", [](TServerMethods1Client &c) { c.RimsadeAra(QStringLiteral("a")); }},
        {"DosyaListesi", [](TServerMethods1Client &c) { c.DosyaListesi(); }},
        {"DosyaListesi2", [](TServerMethods1Client &c) { c.DosyaListesi2(); }},
        {"AcilisEkranlariVerData", [](TServerMethods1Client &c) { c.AcilisEkranlariVerData(); }},
        {"BuyukResimVer", [](TServerMethods1Client &c) { qint32 boy{}; c.BuyukResimVer(1, boy); }},
        {"HttpResimVer", [](TServerMethods1Client &c) { c.HttpResimVer(1); }},
        {"KucukResimVer", [](TServerMethods1Client &c) { c.KucukResimVer(1); }},
        {"SifremiUnuttum",
         [](TServerMethods1Client &c) {
             qint32 mailvarmi{};
             c.SifremiUnuttum(QStringLiteral("a"), mailvarmi);
         }},
        {"BalonGetir2",
         [](TServerMethods1Client &c) {
             qint32 sepet{};
             qint32 yenistok{};
             qint32 kampnayali{};
             qint32 duyuru{};
             qint32 Bakiye{};
             qint32 dosya{};
             c.BalonGetir2(1, sepet, yenistok, kampnayali, duyuru, Bakiye, dosya);
         }},
        {"MobilSiparisKaydet", [](TServerMethods1Client &c) { c.MobilSiparisKaydet(1); }},
        {"RaporAlinanSiparisler",
         [](TServerMethods1Client &c) {
             c.RaporAlinanSiparisler(TSonucBilgisi(), 1.5, 1.5);
         }},
        {"RaporEnCokSatilanStoklar",
         [](TServerMethods1Client &c) {
             c.RaporEnCokSatilanStoklar(TSonucBilgisi(), 1.5, 1.5);
         }},
        {"CariDurumVer", [](TServerMethods1Client &c) { c.CariDurumVer(1); }},
        {"AramaGonderAl",
         [](TServerMethods1Client &c) {
             c.AramaGonderAl(TSonucBilgisi(), QStringLiteral("a"), 1);
         }},
        {"CarileriVer", [](TServerMethods1Client &c) { c.CarileriVer(); }},
        {"LomtraVer", [](TServerMethods1Client &c) { c.LomtraVer(); }},
        {"SiparisAlinirmi", [](TServerMethods1Client &c) { c.SiparisAlinirmi(1); }},
        {"CariVadeGunGecmismiBul", [](TServerMethods1Client &c) { c.CariVadeGunGecmismiBul(1); }},
    };
    return calls;
}

// Returns sample JSON for a record-typed value, chosen by record name. The login record carries a
// non-ASCII name, so the reply holds more than ASCII text. The list records hold one default
// element so that they are not empty. An unknown name falls back to an empty object.
QJsonValue SampleRecord(const QString &record)
{
    TSonucBilgisi bilgi;
    bilgi.FADI = QStringLiteral("Ayşe");
    if (record == QLatin1String("TSonucBilgisi")) return RecordToJson(bilgi);
    if (record == QLatin1String("TSiparisDipAyrinti")) return RecordToJson(TSiparisDipAyrinti());
    if (record == QLatin1String("TTusSonuclari")) return RecordToJson(TTusSonuclari());
    if (record == QLatin1String("TMobilStok")) return RecordToJson(TMobilStok());
    if (record == QLatin1String("TMobilStoklar")) return RecordToJson(TMobilStoklar{{TMobilStok()}});
    if (record == QLatin1String("TMobilSepetler")) return RecordToJson(TMobilSepetler{{TMobilSepet()}});
    if (record == QLatin1String("TMobilCariBilgisi")) return RecordToJson(TMobilCariBilgisi());
    if (record == QLatin1String("TAcilisEkran")) return RecordToJson(TAcilisEkran());
    if (record == QLatin1String("TAcilisEkranlar")) return RecordToJson(TAcilisEkranlar());
    if (record == QLatin1String("TAcilisEkranlariki")) return RecordToJson(TAcilisEkranlariki{{TAcilisEkran()}});
    return QJsonObject();
}

// Gives one valid sample per value kind; these fill the out values and results of a generated
// reply.
QJsonValue SampleValue(Kind kind, const QString &record)
{
    switch (kind) {
    case Kind::Text: return QStringLiteral("metin");
    case Kind::Int32: return 7;
    case Kind::Int64: return 3;
    case Kind::Double: return 2.5;
    case Kind::Bool: return true;
    case Kind::Table:
    case Kind::Packet:
        // A table travels as an object with a column list and rows of values: here one integer
        // column, STOKNO, and a single row holding 1.
        return QJsonObject{{"columns", QJsonArray{QJsonObject{{"name", "STOKNO"}, {"type", "integer"}}}},
                           {"rows", QJsonArray{QJsonArray{1}}}};
    // Stream samples use the wire's own byte encoding, the same helper the tests use for canned
    // stream replies.
    case Kind::Stream: return wire::StreamToJson("abc");
    case Kind::JsonArray: return QJsonArray{1, 2};
    case Kind::Object: return SampleRecord(record);
    // None and Callback have no sample, so they fall through to a null JSON value.
    case Kind::None:
    case Kind::Callback: break;
    }
    return QJsonValue();
}

// A well-formed reply for the called method, built from its catalogue row.
QJsonObject WellFormedReply(const QJsonObject &call)
{
    // The request names the method as "TServerMethods1.Name". section(u'.', 1) keeps the part
    // after the first dot, so "TServerMethods1.EchoString" looks up "EchoString".
    const catalogue::Method *method =
        catalogue::Find(call.value("method").toString().section(u'.', 1));
    // An unknown method throws instead of getting a reply built for it.
    if (!method)
        throw std::runtime_error("unknown method");
    QJsonArray out;
    // Out values are appended in parameter order and in-parameters are skipped, so the i-th entry
    // of "out" belongs to the i-th out parameter.
    for (const catalogue::Param &param : method->params)
        if (param.out)
            out.append(SampleValue(param.kind, param.record));
    QJsonObject reply{{"out", out}};
    // A method with no result gets no "result" key at all.
    if (method->result != Kind::None)
        reply.insert("result", SampleValue(method->result, method->resultRecord));
    return reply;
}

// Returns an empty string when the sent parameters fit the catalogue row, and otherwise the text
// of the first mismatch. It checks the count first, then each position in order.
QString ParamsError(const catalogue::Method &method, const QJsonArray &params)
{
    // Every parameter takes a slot, out ones included: a method with three parameters that
    // received two gives "2 parameters sent".
    if (params.size() != method.params.size())
        return QStringLiteral("%1 parameters sent").arg(params.size());
    for (qsizetype i = 0; i < params.size(); ++i) {
        const catalogue::Param &param = method.params[i];
        // Out parameters must arrive as null and in-parameters with a value. Object parameters
        // skip this test; the next check instead requires any parameter with a record to be sent
        // non-null, whether it is out or not.
        if (param.out != params[i].isNull() && param.kind != Kind::Object)
            return param.name + QStringLiteral(": out parameters go as null, others not");
        if (!param.record.isEmpty() && params[i].isNull())
            return param.name + QStringLiteral(": the record was not sent");
        try {
            // A ProtocolError from CheckArgument becomes the returned text, so a rejected value
            // reads like any other mismatch.
            catalogue::CheckArgument(param, params[i]);
        } catch (const wire::ProtocolError &error) {
            return error.Text();
        }
    }
    return {};
}

} // namespace

// All test functions share one server and one connection; only the reply slot changes between
// them.
class tst_proxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyCatalogueMethodHasAProxyCall();
    void sendsWhatTheCatalogueSays_data();
    void sendsWhatTheCatalogueSays();
    void loginRecordTravelsWhole();
    void outsAreFilledInOrder();
    void streamLengthMismatchReturnsBoth();
    void recordResult();
    void nullRecordResultIsAnError();
    void serverErrorCarriesItsText();
    void replyOfTheWrongShape_data();
    void replyOfTheWrongShape();
    void badArgumentIsNotSent();

private:
    // Sets the reply the server gives to every following call until init clears it.
    void Answer(const QJsonObject &reply) { *m_reply = reply; }
    // The server records each request it receives, so the last one is the call just made.
    QJsonObject LastCall() const { return m_server->Calls().last(); }

    // The server's handler holds this same pointer, so Answer changes the reply without restarting
    // the server.
    std::shared_ptr<QJsonObject> m_reply = std::make_shared<QJsonObject>(); // empty: well-formed
    std::unique_ptr<ProtocolTestServer> m_server;
    wire::Connection m_connection;
};

void tst_proxy::initTestCase()
{
    // The handler keeps its own copy of the shared pointer and reads the reply afresh on each
    // call, so later Answer calls take effect.
    m_server = std::make_unique<ProtocolTestServer>([reply = m_reply](const QJsonObject &call) {
        return reply->isEmpty() ? WellFormedReply(call) : *reply;
    });
    // The connection only gets its parameters here; it is opened in init.
    m_connection.SetParam("HostName", "127.0.0.1");
    m_connection.SetParam("Port", QString::number(m_server->Port()));
}

// Runs before each test function. It clears the canned reply so the server builds replies from the
// catalogue again, and a reply set by one test cannot reach the next.
void tst_proxy::init()
{
    *m_reply = QJsonObject();
    // The connection is opened on first use and reopened whenever a test leaves it closed.
    if (!m_connection.IsOpen())
        m_connection.Open();
}

void tst_proxy::everyCatalogueMethodHasAProxyCall()
{
    QSet<QString> names;
    for (const catalogue::Method &method : catalogue::Methods())
        names.insert(method.name);
    const QList<QString> proxied = ProxyCalls().keys();
    // Comparing sets fails both for a catalogue method with no proxy call and for a proxy call
    // with no catalogue method.
    QCOMPARE(QSet<QString>(proxied.cbegin(), proxied.cend()), names);
}

void tst_proxy::sendsWhatTheCatalogueSays_data()
{
    QTest::addColumn<QString>("name");
    // Adds one data row per catalogue method, named after it.
    for (const catalogue::Method &method : catalogue::Methods())
        QTest::newRow(qPrintable(method.name)) << method.name;
}

void tst_proxy::sendsWhatTheCatalogueSays()
{
    QFETCH(QString, name);
    // Every row's name comes from Methods(), so Find is not expected to return null here.
    const catalogue::Method &method = *catalogue::Find(name);
    TServerMethods1Client proxy(m_connection);
    // Counting requests before and after shows that the proxy call sent exactly one.
    const qsizetype before = m_server->Calls().size();

    try {
        ProxyCalls().value(name)(proxy);
    } catch (const std::logic_error &drift) {
        QFAIL(drift.what());
    }

    QCOMPARE(m_server->Calls().size(), before + 1);
    const QJsonObject call = LastCall();
    // The request carries the interface name, a dot and the method name.
    QCOMPARE(call.value("method").toString(), QStringLiteral("TServerMethods1.") + name);
    // The recorded params are checked against the same catalogue row the generated reply came
    // from.
    const QString error = ParamsError(method, call.value("params").toArray());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_proxy::loginRecordTravelsWhole()
{
    // The password holds non-ASCII text and the record is sent through a Kopyala copy. Comparing
    // the decoded first parameter with the original therefore checks both the copy and the
    // encoding of the whole record.
    TSonucBilgisi sbilgi;
    sbilgi.FSIFRE = QStringLiteral("şifre");
    sbilgi.FCARINO = 120;
    sbilgi.FMusteriTipi = 3;
    TSonucBilgisi kopya;
    kopya.Kopyala(sbilgi);
    TServerMethods1Client(m_connection).SiparisKaydet(kopya, 120, 1, 2, QStringLiteral("not"), 9, 0);

    const QJsonArray params = LastCall().value("params").toArray();
    QCOMPARE(RecordFromJson<TSonucBilgisi>(params[0]), sbilgi);
    // Params keep argument order, so index 4 is the fifth argument, the note "not".
    QCOMPARE(params[4].toString(), QStringLiteral("not"));
}

void tst_proxy::outsAreFilledInOrder()
{
    // Six out values land in the six out arguments in the order they are declared.
    Answer({{"result", 0}, {"out", QJsonArray{1, 2, 3, 4, 5, 6}}});
    qint32 sepet = 0, yenistok = 0, kampanyali = 0, duyuru = 0, bakiye = 0, dosya = 0;
    TServerMethods1Client proxy(m_connection);
    QCOMPARE(proxy.BalonGetir2(5, sepet, yenistok, kampanyali, duyuru, bakiye, dosya), 0);
    QCOMPARE(QList<qint32>({sepet, yenistok, kampanyali, duyuru, bakiye, dosya}),
             QList<qint32>({1, 2, 3, 4, 5, 6}));

    // A stream result comes back as bytes, while the out values fill size and name: 4 bytes and
    // "belge.pdf".
    Answer({{"result", wire::StreamToJson("%PDF")}, {"out", QJsonArray{4, "belge.pdf"}}});
    qint64 size = 0;
    QString adi;
    QCOMPARE(proxy.BelgeIndir2(8, size, adi, TSonucBilgisi()), QByteArray("%PDF"));
    QCOMPARE(size, 4);
    QCOMPARE(adi, QStringLiteral("belge.pdf"));

    // Double outs keep their fractions: 38.25 and 41.5.
    Answer({{"result", 1}, {"out", QJsonArray{38.25, 41.5}}});
    double usd = 0, eur = 0;
    QCOMPARE(proxy.KurlariAl(usd, eur), 1);
    QCOMPARE(usd, 38.25);
    QCOMPARE(eur, 41.5);
}

void tst_proxy::streamLengthMismatchReturnsBoth()
{
    // The stream has 3 bytes but the length out says 10. The proxy returns the 3 bytes and sets
    // boy to 10 without raising an error.
    Answer({{"result", wire::StreamToJson("abc")}, {"out", QJsonArray{10}}});
    qint64 boy = 0;
    QCOMPARE(TServerMethods1Client(m_connection).ResimVer5(77, boy), QByteArray("abc"));
    QCOMPARE(boy, 10);
}

void tst_proxy::recordResult()
{
    TSonucBilgisi fromServer;
    fromServer.FBILGISAYARID = QStringLiteral("WD-123");
    fromServer.FVarmi = true;
    fromServer.FVersion = 7;
    // A record result is decoded back into TSonucBilgisi and must compare equal to the one the
    // server sent.
    Answer({{"result", RecordToJson(fromServer)}, {"out", QJsonArray()}});
    QCOMPARE(TServerMethods1Client(m_connection).BuyukGetir(QStringLiteral("WD-123")), fromServer);
}

void tst_proxy::nullRecordResultIsAnError()
{
    // A null where a record result is expected raises a ProtocolError whose text names the method
    // and the missing record type.
    Answer({{"result", QJsonValue()}, {"out", QJsonArray()}});
    try {
        TServerMethods1Client(m_connection).TusSonuclariVer(TSonucBilgisi());
        // Reaching this line means the null record was accepted.
        QFAIL("no error for a missing record");
    } catch (const wire::ProtocolError &error) {
        QVERIFY2(error.Text().contains("TServerMethods1.TusSonuclariVer"), qPrintable(error.Text()));
        QVERIFY2(error.Text().contains("no TTusSonuclari object"), qPrintable(error.Text()));
    }
}

void tst_proxy::serverErrorCarriesItsText()
{
    // An "error" object stands in place of result and out, and its message reaches the caller
    // through wire::ServerError::Message.
    Answer({{"error", QJsonObject{{"class", "EServerError"}, {"message", "Sepet bulunamadı"}}}});
    try {
        TServerMethods1Client(m_connection).SepetHepsiniSil(TSonucBilgisi());
        QFAIL("no error");
    } catch (const wire::ServerError &error) {
        QCOMPARE(error.Message(), QStringLiteral("Sepet bulunamadı"));
    }
}

void tst_proxy::replyOfTheWrongShape_data()
{
    QTest::addColumn<QJsonObject>("reply");
    // Each row differs in a single way from a reply with a string result and one integer out: 7 as
    // the result, no result, an empty or two-element out list, or a string out.
    QTest::newRow("result of another kind") << QJsonObject{{"result", 7}, {"out", QJsonArray{1}}};
    QTest::newRow("result missing") << QJsonObject{{"out", QJsonArray{1}}};
    QTest::newRow("out missing") << QJsonObject{{"result", "resim"}, {"out", QJsonArray()}};
    QTest::newRow("out of another kind") << QJsonObject{{"result", "resim"}, {"out", QJsonArray{"x"}}};
    QTest::newRow("extra out") << QJsonObject{{"result", "resim"}, {"out", QJsonArray{1, 2}}};
}

void tst_proxy::replyOfTheWrongShape()
{
    QFETCH(QJsonObject, reply);
    Answer(reply);
    qint32 boy = 0;
    try {
        TServerMethods1Client(m_connection).BuyukResimVer(1, boy);
        QFAIL("accepted a reply of the wrong shape");
    } catch (const wire::ProtocolError &error) {
        // Every shape error is reported with the qualified method name and a colon in front.
        QVERIFY2(error.Text().startsWith("TServerMethods1.BuyukResimVer: "), qPrintable(error.Text()));
    }
}

void tst_proxy::badArgumentIsNotSent()
{
    const qsizetype before = m_server->Calls().size();
    try {
        // A NaN date is refused on the client: the error names TARIH1 and the server's request
        // count does not change.
        TServerMethods1Client(m_connection).CariEkstreVer2(1, std::numeric_limits<double>::quiet_NaN(), 2);
        QFAIL("sent a NaN date");
    } catch (const wire::ProtocolError &error) {
        QVERIFY2(error.Text().contains("TARIH1"), qPrintable(error.Text()));
    }
    QCOMPARE(m_server->Calls().size(), before);
}

// Creates a QCoreApplication without any GUI before running the test functions.
QTEST_GUILESS_MAIN(tst_proxy)
#include "tst_proxy.moc"
