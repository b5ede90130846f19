/*
 * Reads the promotional content the client shows and registers each piece as a method any user may
 * call. That content is the scrolling-text setting, three banner pictures and an ordered list of
 * opening advertisements. The query functions return plain values, and the handlers in AddHandlers
 * wrap them into MethodReply objects. Pictures go out as streams, with their byte size carried
 * beside the stream.
 */
#include "appserver/methods/promomethods.h"

#include "appserver/db/query.h"
#include "appserver/methods/methodregistry.h"
#include "platform/wire/values.h"
#include "protocol/recordjson.h"

#include <stdexcept>

namespace promomethods {

QString KayanYaziGetir(const QSqlDatabase &db)
{
    // The text is a single row of ayarlar, keyed by KayanYaziAnahtari.
    return Scalar(db, "SELECT deger FROM ayarlar WHERE anahtar = ?", {QString::fromLatin1(KayanYaziAnahtari)}).toString();
}

QByteArray BannerResimVer(const QSqlDatabase &db, BannerYeri yer)
{
    return Scalar(db, "SELECT resim FROM bannerlar WHERE yer = ?", {int(yer)}).toByteArray();
}

int AcilisReklamAdet(const QSqlDatabase &db)
{
    return Scalar(db, "SELECT COUNT(*) FROM acilisreklamlari").toInt();
}

std::optional<TAcilisEkran> AcilisREklamVer(const QSqlDatabase &db, int sira)
{
    // A negative position is answered with nothing instead of being bound into OFFSET.
    if (sira < 0)
        return std::nullopt;
    // sira is zero-based over the list ordered by sira, then sirano. So 0 reads the first
    // advertisement, and a value equal to AcilisReklamAdet reads no row.
    QSqlQuery query = Run(db, "SELECT sirano, jpeg, baslik, arama FROM acilisreklamlari ORDER BY sira, sirano "
                              "LIMIT 1 OFFSET ?",
                          {sira});
    if (!query.next())
        return std::nullopt;
    TAcilisEkran ekran;
    ekran.FSiraNo = query.value(0).toInt();
    // The picture bytes become upper-case hexadecimal text, two characters for each byte.
    ekran.FResim = QString::fromLatin1(query.value(1).toByteArray().toHex().toUpper());
    ekran.FBaslik = query.value(2).toString();
    ekran.FArama = query.value(3).toString();
    return ekran;
}

} // namespace promomethods

namespace promomethods {
namespace {

MethodReply Banner(CallContext &c, BannerYeri yer)
{
    const QByteArray picture = BannerResimVer(c.db, yer);
    // The picture's size in bytes travels as the second part of the reply, beside the stream.
    return MethodReply{wire::StreamToJson(picture), {qint64(picture.size())}};
}

} // namespace

void AddHandlers(MethodRegistry &registry)
{
    registry.Add("KayanYaziGetir", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &) {
        return MethodReply{KayanYaziGetir(c.db), {}};
    });
    registry.Add("BannerResimVer", AccessRule::AnyUser(),
                 [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::UstSag); });
    registry.Add("BannerResimVer2", AccessRule::AnyUser(),
                 [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::Serit); });
    registry.Add("BannerResimVer3", AccessRule::AnyUser(),
                 [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::Alt); });
    registry.Add("AcilisReklamAdet", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &) {
        return MethodReply{AcilisReklamAdet(c.db), {}};
    });
    registry.Add("AcilisREklamVer", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &p) {
        // A position with no advertisement becomes an error reply to the client rather than an
        // empty record.
        const std::optional<TAcilisEkran> ekran = AcilisREklamVer(c.db, wire::ToInt32(p[0]));
        if (!ekran)
            throw std::runtime_error("Bu sırada bir reklam yok.");
        return MethodReply{RecordToJson(*ekran), {}};
    });
}

} // namespace promomethods
