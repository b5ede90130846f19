#include "appserver/methods/promomethods.h"

#include "appserver/db/query.h"
#include "appserver/methods/methodregistry.h"
#include "platform/wire/values.h"

namespace promomethods {

QString KayanYaziGetir(const QSqlDatabase &db)
{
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

} // namespace promomethods

namespace promomethods {
namespace {

MethodReply Banner(CallContext &c, BannerYeri yer)
{
    const QByteArray picture = BannerResimVer(c.db, yer);
    return MethodReply{wire::StreamToJson(picture), {qint64(picture.size())}};
}

} // namespace

void AddHandlers(MethodRegistry &registry)
{
    registry.Add("KayanYaziGetir", [](CallContext &c, const QJsonArray &) {
        return MethodReply{KayanYaziGetir(c.db), {}};
    });
    registry.Add("BannerResimVer", [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::UstSag); });
    registry.Add("BannerResimVer2", [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::Serit); });
    registry.Add("BannerResimVer3", [](CallContext &c, const QJsonArray &) { return Banner(c, BannerYeri::Alt); });
    registry.Add("AcilisReklamAdet", [](CallContext &c, const QJsonArray &) {
        return MethodReply{AcilisReklamAdet(c.db), {}};
    });
}

} // namespace promomethods
