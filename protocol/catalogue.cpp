/*
 * Holds the fixed catalogue of server methods, each with a number, a name, ordered parameters and
 * a result kind, and checks argument arrays against it before a call. Methods() builds the list
 * once, and Find() looks names up through a hash of pointers into that same list. CheckArguments()
 * compares the count first, then passes each value by position to CheckArgument, which dispatches
 * on the parameter kind to the Check helpers. Every refusal goes through Reject and is then
 * prefixed with the command text. Object parameters that name a record must carry the type string
 * that RecordWireType derives from the record types.
 */
#include "protocol/catalogue.h"

#include "platform/wire/errors.h"
#include "protocol/recordjson.h"
#include "protocol/records.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace catalogue {

namespace {

using enum Kind;

Param In(const char *name, Kind kind)
{
    // Param is filled in declaration order: name, kind, whether it is an out parameter, and the
    // record name, which In leaves empty.
    return {QString::fromLatin1(name), kind, false, {}};
}

Param Out(const char *name, Kind kind)
{
    // Out parameters still take a slot in the argument array, and CheckArgument lets them be null.
    return {QString::fromLatin1(name), kind, true, {}};
}

Param Rec(const char *name, const char *record)
{
    // A record parameter is an in parameter of kind Object; CheckObject later turns its record
    // name into the expected wire type.
    return {QString::fromLatin1(name), Object, false, QString::fromLatin1(record)};
}

Method M(int number, const char *name, QList<Param> params, Kind result, const char *resultRecord = "")
{
    // resultRecord names the record that an Object result carries; methods with other result kinds
    // pass nothing and get an empty name.
    return {number, QString::fromLatin1(name), std::move(params), result, QString::fromLatin1(resultRecord)};
}

QList<Method> BuildMethods()
{
    // Parameter order here is the order of each call's arguments, because CheckArguments matches
    // value i to params[i]; reordering an entry changes which arrays are accepted. The numbers run
    // from 1 to 102 in list order.
    return {
        M(1, "DSServerModuleCreate", {In("Sender", Object)}, None),
        M(2, "EchoString", {In("Value", Text)}, Text),
        M(3, "ReverseString", {In("Value", Text)}, Text),
        M(4, "StokAra", {In("kod", Text), In("carino", Text), In("satici", Int32)}, Table),
        M(5, "SepetVer", {In("carino", Int32)}, Table),
        M(6, "SepetVer2", {In("carino", Int32)}, Packet),
        M(7, "OncekiSiparisler", {In("carino", Int32)}, Table),
        M(8, "OncekiSiparisler2", {In("carino", Int32)}, Table),
        M(9, "CariEkstreVer", {In("carino", Int32)}, Table),
        M(10, "CariEkstreVer2", {
            In("carino", Int32), In("TARIH1", Double), In("TARIH2", Double)}, Table),
        M(11, "CariEkstreVer2Baslik", {In("carino", Int32), In("tarih1", Double)}, Table),
        M(12, "YenilerVer", {In("carino", Int32)}, Table),
        M(13, "RimsaYenilerVer", {In("carino", Int32)}, Table),
        M(14, "YenilerVerMobile", {In("carino", Int32)}, Table),
        M(15, "KampanyaliVer", {In("cario", Int32), In("satici", Int32)}, Table),
        M(16, "KampanyaliVer2", {In("cario", Int32), In("satici", Int32)}, Packet),
        M(17, "RimsaKampanyaliVer", {In("cario", Int32), In("satici", Int32)}, Table),
        M(18, "KampanyaliVermMobil", {In("cario", Int32), In("satici", Int32)}, Table),
        M(19, "DuyuruVer", {}, Table),
        M(20, "DuyuruVer2", {}, Table),
        M(21, "BakiyelerVer", {In("carino", Int32)}, Table),
        M(22, "BakiyelerVer2", {In("carino", Int32)}, Table),
        M(23, "BuyukGetir", {In("idsi", Text)}, Object, "TSonucBilgisi"),
        M(24, "ResimVer5", {In("stokno", Int32), Out("boy", Int64)}, Stream),
        M(25, "SAnalPosPdfVer", {In("sirano", Int32), Out("boy", Int64)}, Stream),
        M(26, "ResimVer6", {In("stokno", Int32), Out("boy", Int64)}, JsonArray),
        M(27, "StokAraQuenda", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Table),
        M(28, "StokAraGetir", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Packet),
        M(29, "StokAraPelvo2", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Packet),
        M(30, "YenilerVer2", {In("carino", Int32)}, Packet),
        M(31, "Kovrek", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Table),
        M(32, "StokAraRimsa", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Table),
        M(33, "StokAraPelvo", {In("kod", Text), Rec("bilgi", "TSonucBilgisi")}, Table),
        M(34, "TeslimVer", {}, Table),
        M(35, "KargoVer", {}, Table),
        M(36, "KargolarVer", {In("gn", Int32)}, Table),
        M(37, "SepetEkle", {
            Rec("bilgim", "TSonucBilgisi"), In("carino", Int32), In("stokno", Int32),
            In("barkod", Text), In("stokadi", Text), In("miktar", Double), In("kdv", Double),
            In("fiyat", Double), In("indirim", Double), In("verenid", Int32), In("k", Int32)}, Int32),
        M(38, "SepetEkle2", {
            Rec("bilgim", "TSonucBilgisi"), In("carino", Int32), In("stokno", Int32),
            In("barkod", Text), In("stokadi", Text), In("miktar", Double), In("kdv", Double),
            In("fiyat", Double), In("ind1", Double), In("verenid", Int32), In("k", Int32),
            In("ind2", Double), In("ind3", Double), In("ind4", Double)}, Int32),
        M(39, "SepetGuncelle", {
            Rec("bilgim", "TSonucBilgisi"), In("carino", Int32), In("stokno", Int32),
            In("barkod", Text), In("stokadi", Text), In("miktar", Double), In("kdv", Double),
            In("fiyat", Double), In("indirim", Double), In("verenid", Int32),
            In("_sepetsirano", Int32)}, Int32),
        M(40, "SepetGuncelle2", {
            Rec("bilgim", "TSonucBilgisi"), In("carino", Int32), In("stokno", Int32),
            In("barkod", Text), In("stokadi", Text), In("miktar", Double), In("kdv", Double),
            In("fiyat", Double), In("ind1", Double), In("verenid", Int32),
            In("_sepetsirano", Int32), In("ind2", Double), In("ind3", Double), In("ind4", Double)}, Int32),
        M(41, "SepetHepsiniSil", {Rec("bilgi", "TSonucBilgisi")}, Int32),
        M(42, "CikisGonder", {Rec("bilgi", "TSonucBilgisi")}, None),
        M(43, "SepetSatirSil", {
            Rec("bilgi", "TSonucBilgisi"), In("satirno", Int32), In("aciklamam", Text)}, Int32),
        M(44, "SiparisKaydet", {
            Rec("BB", "TSonucBilgisi"), In("_carino", Int32), In("_teslim", Int32),
            In("_kargo", Int32), In("_aciklama", Text), In("_verenid", Int32),
            In("_kargoyeni", Int32)}, Bool),
        M(45, "Oncekiler", {In("carino", Int32)}, Table),
        M(46, "SiparisAyrintisi", {In("carino", Int32), In("idnosu", Int32)}, Table),
        M(47, "SiparisAyrintisi2", {In("carino", Int32), In("idnosu", Int32)}, Table),
        M(48, "FaturaGetir", {In("carino", Int32), In("idnosu", Int32)}, Table),
        M(49, "FaturaAltGetir", {In("idnosu", Int32)}, Table),
        M(50, "Tahsilat", {In("idnosu", Int32)}, Table),
        M(51, "SanalposSiranoVer", {In("idnosu", Int32)}, Int32),
        M(52, "BakiyeDuzenle", {
            Rec("k", "TSonucBilgisi"), In("stokno", Int32), In("sepetsirano", Int32),
            In("siparissirano", Int32), In("Adet", Double), In("Bakiye", Double), In("barkod", Text)}, Int32),
        M(53, "BakiyeDegistir", {
            Rec("k", "TSonucBilgisi"), In("stokno", Int32), In("sepetsirano", Int32),
            In("siparissirano", Int32), In("Adet", Double), In("Bakiye", Double), In("barkod", Text)}, Int32),
        M(54, "BakiyeFiyatDegistir", {
            Rec("k", "TSonucBilgisi"), In("stokno", Int32), In("sepetsirano", Int32),
            In("siparissirano", Int32), In("Adet", Double), In("Bakiye", Double),
            In("barkod", Text), In("fiyat", Double), In("ind", Double)}, Int32),
        M(55, "SiparisAytintisiDip", {
            In("carino", Int32), In("siranosu", Int32)}, Object, "TSiparisDipAyrinti"),
        M(56, "CariAra", {Rec("bil", "TSonucBilgisi"), In("aranan", Text)}, Table),
        M(57, "SepetSayisi", {Rec("bil", "TSonucBilgisi")}, Int32),
        M(58, "TusSonuclariVer", {Rec("bil", "TSonucBilgisi")}, Object, "TTusSonuclari"),
        M(59, "CariSepetVer", {Rec("bil", "TSonucBilgisi"), In("n", Int32)}, Table),
        M(60, "DosyaIndir", {Out("size", Int64)}, Stream),
        M(61, "BelgeIndir", {In("sirano", Int32), Out("size", Int64), Out("adi", Text)}, Stream),
        M(62, "BelgeIndir2", {
            In("sirano", Int32), Out("size", Int64), Out("adi", Text), Rec("bilgi", "TSonucBilgisi")}, Stream),
        M(63, "KayanYaziGetir", {}, Text),
        M(64, "BannerResimVer", {Out("size", Int64)}, Stream),
        M(65, "BannerResimVer2", {Out("size", Int64)}, Stream),
        M(66, "BannerResimVer3", {Out("size", Int64)}, Stream),
        M(67, "RaporGetir", {
            In("raporno", Int32), In("bolum", Int32), In("idno", Int32), In("carino", Int32),
            In("saticiadi", Text), In("tarih1", Double), In("tarih2", Double), Out("size", Int64)}, Stream),
        M(68, "KurlariAl", {Out("usd", Double), Out("eur", Double)}, Int32),
        M(69, "BalonGetir", {Rec("bil", "TSonucBilgisi")}, Table),
        M(70, "TumSiparislerVer", {In("carino", Int32), In("stokno", Int32)}, Table),
        M(71, "SepetSecimGuncelle", {In("sirano", Int32), In("secim", Int32)}, None),
        M(72, "MobilStokara", {
            In("kod", Text), Rec("bilgi", "TSonucBilgisi"), In("neresi", Int32),
            In("nekadar", Int32)}, Object, "TMobilStoklar"),
        M(73, "MobilStokNoAra", {
            In("stokno", Int32), Rec("bilgi", "TSonucBilgisi")}, Object, "TMobilStok"),
        M(74, "SepetMobilVer", {In("carino", Int32)}, Object, "TMobilSepetler"),
        M(75, "MailGonserCari", {
            In("idsi", Text), In("baslik", Text), In("firmaadi", Text), In("adres1", Text),
            In("adres2", Text), In("ilce", Text), In("sehir", Text), In("telefon", Text),
            In("fax", Text), In("vd", Text), In("vn", Text), In("yetkili", Text),
            In("kullaniciadi", Text), In("sifre", Text), In("mail", Text), In("kargoambar", Text)}, Int32),
        M(76, "MailGonserCariNormal", {
            In("idsi", Text), In("baslik", Text), In("firmaadi", Text), In("adres1", Text),
            In("adres2", Text), In("ilce", Text), In("sehir", Text), In("telefon", Text),
            In("fax", Text), In("vd", Text), In("vn", Text), In("yetkili", Text),
            In("kullaniciadi", Text), In("sifre", Text), In("mail", Text), In("kargoambar", Text),
            In("konu", Text)}, Int32),
        M(77, "MobilCariBilgisiGetir", {
            In("sirano", Int32), In("_idsi", Text)}, Object, "TMobilCariBilgisi"),
        M(78, "AcilisReklamAdet", {}, Int32),
        M(79, "AcilisREklamVer", {In("sira", Int32)}, Object, "TAcilisEkran"),
        M(80, "AcilisEkranlarVer", {}, Object, "TAcilisEkranlar"),
        M(81, "AcilisEkranlarVer2", {}, Object, "TAcilisEkranlariki"),
        M(82, "MobilStokaraGeri", {
            In("kod", Text), Rec("bilgi", "TSonucBilgisi"), In("neresi", Int32),
            In("nekadar", Int32), In("geri", Callback)}, Int32),
        M(83, "MobilStokaraAdimli", {
            In("kod", Text), Rec("bilgi", "TSonucBilgisi"), In("neresi", Int32),
            In("nekadar", Int32), In("ilk", Int32), In("Adet", Int32), Out("kalan", Bool),
            Out("toplam", Int32)}, Object, "TMobilStoklar"),
        M(84, "DepartmanlariGetir", {}, Table),
        M(85, "RimsadeAra", {In("s", Text)}, Table),
        M(86, "DosyaListesi", {}, Table),
        M(87, "DosyaListesi2", {}, Table),
        M(88, "AcilisEkranlariVerData", {}, Table),
        M(89, "BuyukResimVer", {In("stokno", Int32), Out("boy", Int32)}, Text),
        M(90, "HttpResimVer", {In("stokno", Int32)}, None),
        M(91, "KucukResimVer", {In("stokno", Int32)}, Text),
        M(92, "SifremiUnuttum", {In("idsi", Text), Out("mailvarmi", Int32)}, Bool),
        M(93, "BalonGetir2", {
            In("carino", Int32), Out("sepet", Int32), Out("yenistok", Int32),
            Out("kampnayali", Int32), Out("duyuru", Int32), Out("Bakiye", Int32),
            Out("dosya", Int32)}, Int32),
        M(94, "MobilSiparisKaydet", {In("idnosu", Int32)}, Int32),
        M(95, "RaporAlinanSiparisler", {
            Rec("bilgi", "TSonucBilgisi"), In("tarih1", Double), In("tarih2", Double)}, Table),
        M(96, "RaporEnCokSatilanStoklar", {
            Rec("bilgi", "TSonucBilgisi"), In("tarih1", Double), In("tarih2", Double)}, Table),
        M(97, "CariDurumVer", {In("carino", Int32)}, Text),
        M(98, "AramaGonderAl", {
            Rec("b", "TSonucBilgisi"), In("kod", Text), In("Adet", Int32)}, None),
        M(99, "CarileriVer", {}, JsonArray),
        M(100, "LomtraVer", {}, Stream),
        M(101, "SiparisAlinirmi", {In("carino", Int32)}, Text),
        M(102, "CariVadeGunGecmismiBul", {In("carino", Int32)}, Text),
    };
}

QHash<QString, const Method *> BuildIndex()
{
    // The pointers target elements of the static list that Methods() returns, which is never
    // changed, so they stay valid for the whole program. If a name repeated, only the later entry
    // would remain, because QHash::insert replaces.
    QHash<QString, const Method *> index;
    for (const Method &method : Methods())
        index.insert(method.name, &method);
    return index;
}

template<class... R>
QHash<QString, QString> BuildRecordTypes()
{
    // The pack expands once per record type into a pair from RecordTraits<R>::Name to
    // recordjson::TypeName<R>(), so the keys are exactly the types listed in RecordWireType.
    return {{QLatin1String(RecordTraits<R>::Name), recordjson::TypeName<R>()}...};
}

[[noreturn]] void Reject(const Param &param, const QString &problem)
{
    // Every refusal has the same shape, such as: parameter "carino" (int32): expected an integer,
    // got the number 2.5.
    throw wire::ProtocolError(QStringLiteral("parameter \"%1\" (%2): %3")
                                  .arg(param.name, KindName(param.kind), problem));
}

QString Got(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("got null");
    case QJsonValue::Bool: return QStringLiteral("got a Boolean");
    // Seventeen significant digits keep a value just outside a range, such as 2147483648, from
    // being shown rounded to the limit.
    case QJsonValue::Double: return QStringLiteral("got the number %1").arg(value.toDouble(), 0, 'g', 17);
    case QJsonValue::String: return QStringLiteral("got a string");
    case QJsonValue::Array: return QStringLiteral("got an array");
    case QJsonValue::Object: return QStringLiteral("got an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("got nothing");
}

void CheckInteger(const Param &param, const QJsonValue &value, double min, double max)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number) || number < min || number > max)
        Reject(param, QStringLiteral("expected an integer, %1").arg(Got(value)));
}

void CheckTable(const Param &param, const QJsonValue &value)
{
    // Only the shape is checked here. Column definitions and row values are not examined;
    // TableFromJson checks them when the table is read.
    const QJsonObject table = value.toObject();
    if (!value.isObject() || !table.value(QLatin1String("columns")).isArray()
        || !table.value(QLatin1String("rows")).isArray())
        Reject(param, QStringLiteral("expected an object with \"columns\" and \"rows\" arrays, %1")
                          .arg(Got(value)));
}

void CheckStream(const Param &param, const QJsonValue &value)
{
    if (!value.isString())
        Reject(param, QStringLiteral("expected base64 text, %1").arg(Got(value)));
    // The text is decoded in full only to confirm that it is valid base64; the bytes are
    // discarded.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        Reject(param, QStringLiteral("the text is not valid base64"));
}

void CheckObject(const Param &param, const QJsonValue &value)
{
    // Null passes for every Object parameter. Without a record name any object passes; with one,
    // the object's "type" member must equal RecordWireType(record), and a missing type reads as an
    // empty string.
    if (value.isNull())
        return;
    if (!value.isObject())
        Reject(param, QStringLiteral("expected an object or null, %1").arg(Got(value)));
    if (param.record.isEmpty())
        return;
    const QString expected = RecordWireType(param.record);
    const QString type = value.toObject().value(QLatin1String("type")).toString();
    if (type != expected)
        Reject(param, QStringLiteral("expected an object of type %1, got type \"%2\"").arg(expected, type));
}

} // namespace

const QList<Method> &Methods()
{
    // Built on first use and shared by Find's index; a function-local static is initialised once,
    // even if several threads call this at the same moment.
    static const QList<Method> methods = BuildMethods();
    return methods;
}

const Method *Find(QStringView name)
{
    // Find returns nullptr for a name not in the catalogue. Matching is case-sensitive, and the
    // view is copied to a QString for each lookup.
    static const QHash<QString, const Method *> index = BuildIndex();
    return index.value(name.toString());
}

QString CommandText(const Method &method)
{
    // For the method SepetVer this gives "TServerMethods1.SepetVer".
    return QStringLiteral("TServerMethods1.") + method.name;
}

QString KindName(Kind kind)
{
    // These names appear in parentheses in Reject's messages.
    switch (kind) {
    case None: return QStringLiteral("none");
    case Text: return QStringLiteral("text");
    case Int32: return QStringLiteral("int32");
    case Int64: return QStringLiteral("int64");
    case Double: return QStringLiteral("double");
    case Bool: return QStringLiteral("bool");
    case Table: return QStringLiteral("table");
    case Packet: return QStringLiteral("packet");
    case Stream: return QStringLiteral("stream");
    case JsonArray: return QStringLiteral("JSON array");
    case Callback: return QStringLiteral("callback");
    case Object: return QStringLiteral("object");
    }
    return {};
}

QString RecordWireType(const QString &record)
{
    static const QHash<QString, QString> types =
        BuildRecordTypes<TSonucBilgisi, TSiparisDipAyrinti, TTusSonuclari, TMobilStok, TMobilStoklar,
                         TMobilSepet, TMobilSepetler, TMobilCariBilgisi, TAcilisEkran, TAcilisEkranlar,
                         TAcilisEkranlariki>();
    // An empty string comes back for any record name not among the listed types.
    return types.value(record);
}

void CheckArgument(const Param &param, const QJsonValue &value)
{
    // Out parameters accept null before any kind check; any other value in an out slot is still
    // checked against its kind.
    if (param.out && value.isNull())
        return;
    switch (param.kind) {
    case None:
        // Reject never returns, so this case does not fall through into Text.
        Reject(param, QStringLiteral("the parameter has no kind"));
    case Text:
        if (!value.isString())
            Reject(param, QStringLiteral("expected a string, %1").arg(Got(value)));
        return;
    case Int32:
        // Both int32 limits are exactly representable as doubles, so these bounds are exact.
        CheckInteger(param, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        return;
    case Int64:
        // Beyond 2^53 a JSON number no longer holds every integer exactly.
        CheckInteger(param, value, -9007199254740992.0, 9007199254740992.0);
        return;
    case Double:
        // Whole numbers pass too; only non-numbers and non-finite values are refused.
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            Reject(param, QStringLiteral("expected a finite number, %1").arg(Got(value)));
        return;
    case Bool:
        if (!value.isBool())
            Reject(param, QStringLiteral("expected true or false, %1").arg(Got(value)));
        return;
    case Table:
    case Packet:
        // Table and Packet parameters share the same shape check.
        CheckTable(param, value);
        return;
    case Stream:
        CheckStream(param, value);
        return;
    case JsonArray:
        // Any array passes, whatever its elements.
        if (!value.isArray())
            Reject(param, QStringLiteral("expected an array, %1").arg(Got(value)));
        return;
    case Callback:
        // Callback parameters accept any value.
        return;
    case Object:
        CheckObject(param, value);
        return;
    }
}

void CheckArguments(const Method &method, const QJsonArray &values)
{
    // The count must match exactly, out parameters included; SepetVer given [] fails with
    // "TServerMethods1.SepetVer: expected 1 parameters, got 0".
    if (values.size() != method.params.size())
        throw wire::ProtocolError(QStringLiteral("%1: expected %2 parameters, got %3")
                                      .arg(CommandText(method))
                                      .arg(method.params.size())
                                      .arg(values.size()));
    // Checking stops at the first refused argument, so each call reports at most one problem.
    for (qsizetype i = 0; i < values.size(); ++i) {
        try {
            CheckArgument(method.params[i], values[i]);
        } catch (const wire::ProtocolError &error) {
            // The message for a parameter is rethrown with the command text in front, as in:
            // TServerMethods1.SepetVer: parameter "carino" (int32): expected an integer, got a
            // string.
            throw wire::ProtocolError(CommandText(method) + QStringLiteral(": ") + error.Text());
        }
    }
}

} // namespace catalogue
