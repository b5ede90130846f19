/*
 * Answers the calls a client makes around sign-in. BuyukGetir describes a registered computer and
 * its bound user. BalonGetir gives the counters the client shows once signed in. BuyukGetir runs
 * before sign-in and reveals the user's details only to a connection signed in as that user.
 * BalonGetir counts for the customer taken from the login record.
 */
#include "appserver/methods/loginmethods.h"

#include "appserver/db/query.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"
#include "protocol/recordjson.h"

namespace loginmethods {

TSonucBilgisi BuyukGetir(const QSqlDatabase &db, const QString &idsi, int clientVersion,
                         const ConnectionIdentity &identity)
{
    TSonucBilgisi record;
    // The expected client version goes to unknown computers too: the client checks the
    // version before it looks at whether the computer is registered.
    record.FVersion = clientVersion;
    // Joins the computer's bound user to its customer and salesperson. The salesperson is the
    // user's own saticino or, when that is null, the customer's. COALESCE turns a missing customer
    // or salesperson into 0 or empty text, so the reads below never meet a null.
    QSqlQuery query = Run(db,
                          "SELECT k.sirano, k.adi, k.mail, k.musteritipi, k.aktif, "
                          "COALESCE(c.carino, 0), COALESCE(c.cariadi, ''), COALESCE(c.carikod, ''), "
                          "COALESCE(s.sirano, 0), COALESCE(s.adi, ''), COALESCE(s.mail, ''), "
                          "COALESCE(s.telefon, '') "
                          "FROM bilgisayarlar b JOIN kullanicilar k ON k.sirano = b.kullanici "
                          "LEFT JOIN cariler c ON c.carino = k.carino "
                          "LEFT JOIN saticilar s ON s.sirano = COALESCE(k.saticino, c.saticino) "
                          "WHERE b.bilgisayarid = ?",
                          {idsi});
    // With no row, FVarmi keeps its default and only FVersion is set.
    if (!query.next())
        return record;
    record.FBILGISAYARID = idsi;
    record.FVarmi = true;
    // Only the user bound to the computer, signed in on this connection, sees the record; anyone
    // else learns that the computer is registered and nothing more, so the client's comparison
    // of name and password fails as for a wrong password.
    const int sirano = query.value(0).toInt();
    // A connection that has not signed in, or one signed in as another user, stops here.
    if (!identity.user || identity.user->sirano != sirano)
        return record;
    record.FSirano = sirano;
    record.FADI = query.value(1).toString();
    // The password is echoed from the connection, not read from the database.
    record.FSIFRE = identity.password;
    record.FKullanicimail = query.value(2).toString();
    record.FMusteriTipi = query.value(3).toInt();
    record.FAKTIF = query.value(4).toInt();
    record.FCARINO = query.value(5).toInt();
    record.FCariAdi = query.value(6).toString();
    record.Fcarikod = query.value(7).toString();
    record.FSaticiNo = query.value(8).toInt();
    record.FSaticiAdi = query.value(9).toString();
    record.FSaticiMail = query.value(10).toString();
    record.FSaticiTelefon = query.value(11).toString();
    return record;
}

MemTable BalonGetir(const QSqlDatabase &db, int carino)
{
    MemTable table = TableBuilder()
                         .Integer("SEPET").Integer("YENISTOK").Integer("KAMPANYALI").Integer("DUYURU")
                         .Float("BAKIYE")
                         .Build();
    // Only the basket count and the open-line count are per customer. New items, campaign items
    // and announcements are counted over all rows.
    const int sepet = Scalar(db, "SELECT COUNT(*) FROM sepet WHERE carino = ?", {carino}).toInt();
    const int yeni = Scalar(db, "SELECT COUNT(*) FROM stoklar WHERE yeni = 1").toInt();
    const int kampanyali = Scalar(db, "SELECT COUNT(*) FROM stoklar WHERE kampanyali = 1").toInt();
    const int duyuru = Scalar(db, "SELECT COUNT(*) FROM duyurular").toInt();
    // Counts the customer's order lines with more ordered than delivered, and converts the count
    // to a double for the BAKIYE column.
    const double bakiye = Scalar(db,
                                 "SELECT COUNT(*) FROM siparissatirlari l JOIN siparisler o ON o.sirano = l.siparis "
                                 "WHERE o.carino = ? AND l.miktar > l.teslimedilen",
                                 {carino})
                              .toDouble();
    AppendValues(table, {sepet, yeni, kampanyali, duyuru, bakiye});
    return table;
}

} // namespace loginmethods

namespace loginmethods {

void AddHandlers(MethodRegistry &registry)
{
    // Open to connections that have not signed in; BuyukGetir itself limits what they see.
    registry.Add("BuyukGetir", AccessRule::BeforeSignIn(), [](CallContext &c, const QJsonArray &p) {
        return MethodReply{RecordToJson(BuyukGetir(c.db, wire::ToText(p[0]), c.clientVersion, c.identity)), {}};
    });
    registry.Add("BalonGetir", AccessRule::LoginRecord(0), [](CallContext &c, const QJsonArray &) {
        return MethodReply{wire::TableToJson(BalonGetir(c.db, c.carino)), {}};
    });
}

} // namespace loginmethods
