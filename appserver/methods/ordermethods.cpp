/*
 * Turns the selected lines of a customer's basket into an order. SiparisKaydet checks the note
 * length and the delivery and cargo choices. Then, within one transaction, it inserts the order
 * header, copies the lines with sec = 1 into it and removes them from the basket. A call that
 * finds no selected line is taken as a possible resend of the order just placed, so a repeated
 * request reports success without creating a second order. The handler notifies the customer's
 * channels only when a new order number was produced.
 */
#include "appserver/methods/ordermethods.h"
#include "appserver/methods/orderstate.h"

#include "appserver/db/query.h"
#include "appserver/db/transaction.h"
#include "appserver/methods/invalidvalue.h"
#include "appserver/methods/methodregistry.h"
#include "platform/wire/values.h"

#include <QDateTime>
#include <QJsonObject>

namespace ordermethods {
namespace {

bool ValidChoices(const QSqlDatabase &db, const SiparisIstegi &request)
{
    // The delivery option must exist, and the cargo firm must belong to the chosen cargo type.
    return Scalar(db, "SELECT 1 FROM teslimsecenekleri WHERE id = ?", {request.teslimId}).isValid()
           && Scalar(db, "SELECT 1 FROM kargofirmalari WHERE sirano = ? AND kargotur = ?",
                     {request.kargoFirmaId, request.kargoTurId})
                  .isValid();
}

bool IsRetryOfLatestOrder(const QSqlDatabase &db, const SiparisIstegi &request)
{
    QSqlQuery latest = Run(db,
                           "SELECT tarih, teslimid, kargoturid, kargofirmaid, aciklama, verenid FROM siparisler "
                           "WHERE carino = ? ORDER BY sirano DESC LIMIT 1",
                           {request.carino});
    if (!latest.next())
        return false;
    const QDateTime placed = QDateTime::fromString(latest.value(0).toString(), Qt::ISODate);
    // A resend counts only if the customer's latest order is at most RetryWindowSeconds old and
    // matches every choice, the note and the placing user. Example: the same request sent again 5
    // seconds after a success matches and reports saved.
    return placed.secsTo(QDateTime::currentDateTime()) <= RetryWindowSeconds
           && latest.value(1).toInt() == request.teslimId && latest.value(2).toInt() == request.kargoTurId
           && latest.value(3).toInt() == request.kargoFirmaId && latest.value(4).toString() == request.aciklama
           && latest.value(5).toInt() == request.verenid;
}

} // namespace

SiparisSonucu SiparisKaydet(const QSqlDatabase &db, const SiparisIstegi &request)
{
    if (request.aciklama.size() > MaxAciklama)
        throw InvalidValue(QStringLiteral("Sipariş notu en fazla %1 karakter olabilir.").arg(MaxAciklama));
    Transaction transaction(db);
    // Unknown choices return the default result before anything is written.
    if (!ValidChoices(db, request))
        return {};

    const QVariant selected = Scalar(db, "SELECT COUNT(*) FROM sepet WHERE carino = ? AND sec = 1", {request.carino});
    if (selected.toInt() == 0)
        return {IsRetryOfLatestOrder(db, request), 0};

    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
    Run(db,
        "INSERT INTO siparisler (carino, tarih, durum, teslimid, kargoturid, kargofirmaid, aciklama, verenid) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {request.carino, now, OrderStateText(OrderState::Received), request.teslimId, request.kargoTurId,
         request.kargoFirmaId, request.aciklama, request.verenid});
    // Read inside the same transaction right after the insert; the customer's highest sirano is
    // taken as the new order's number.
    const int siparisNo = Scalar(db, "SELECT MAX(sirano) FROM siparisler WHERE carino = ?", {request.carino}).toInt();
    Run(db,
        "INSERT INTO siparissatirlari (siparis, sepetsirano, stokno, barkod, stokadi, miktar, birimfiyat, kdv, "
        "ind1, ind2, ind3, ind4, kampanyali, eklenme) "
        "SELECT ?, sirano, stokno, barkod, stokadi, miktar, birimfiyat, kdv, ind1, ind2, ind3, ind4, kampanyali, "
        "eklenme FROM sepet WHERE carino = ? AND sec = 1 ORDER BY sirano",
        {siparisNo, request.carino});
    // Uses the same filter right after the copy, so the copied lines leave the basket and
    // unselected lines stay.
    Run(db, "DELETE FROM sepet WHERE carino = ? AND sec = 1", {request.carino});
    transaction.Commit();
    return {true, siparisNo};
}

} // namespace ordermethods

namespace ordermethods {

void AddHandlers(MethodRegistry &registry)
{
    // _verenid (the 6th) is not looked at: the order is placed by the connection's user.
    registry.Add("SiparisKaydet", AccessRule::LoginRecord(0).AndCustomer(1), [](CallContext &c, const QJsonArray &p) {
        SiparisIstegi request;
        request.carino = c.carino;
        request.teslimId = wire::ToInt32(p[2]);
        request.kargoTurId = wire::ToInt32(p[3]);
        request.aciklama = wire::ToText(p[4]);
        request.verenid = c.User().sirano;
        request.kargoFirmaId = wire::ToInt32(p[6]);
        const SiparisSonucu result = SiparisKaydet(c.db, request);
        // A resend has siparisNo 0, so it sends no second notification. notify is checked because
        // it may be empty.
        if (result.siparisNo != 0 && c.notify)
            c.notify(request.carino, QJsonObject{{"siparis", result.siparisNo},
                                                 {"durum", OrderStateText(OrderState::Received)}});
        return MethodReply{result.kaydedildi, {}};
    });
}

} // namespace ordermethods
