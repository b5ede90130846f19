#include "appserver/methods/loginmethods.h"

#include "appserver/db/query.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"
#include "protocol/recordjson.h"

namespace loginmethods {

TSonucBilgisi BuyukGetir(const QSqlDatabase &db, const QString &idsi, int clientVersion)
{
    TSonucBilgisi record;
    // The expected client version goes to unknown computers too: the client checks the
    // version before it looks at whether the computer is registered.
    record.FVersion = clientVersion;
    QSqlQuery query = Run(db,
                          "SELECT k.sirano, k.adi, k.sifre, k.mail, k.musteritipi, k.aktif, "
                          "COALESCE(c.carino, 0), COALESCE(c.cariadi, ''), COALESCE(c.carikod, ''), "
                          "COALESCE(s.sirano, 0), COALESCE(s.adi, ''), COALESCE(s.mail, ''), "
                          "COALESCE(s.telefon, '') "
                          "FROM bilgisayarlar b JOIN kullanicilar k ON k.sirano = b.kullanici "
                          "LEFT JOIN cariler c ON c.carino = k.carino "
                          "LEFT JOIN saticilar s ON s.sirano = COALESCE(k.saticino, c.saticino) "
                          "WHERE b.bilgisayarid = ?",
                          {idsi});
    if (!query.next())
        return record;
    record.FBILGISAYARID = idsi;
    record.FSirano = query.value(0).toInt();
    record.FADI = query.value(1).toString();
    record.FSIFRE = query.value(2).toString();
    record.FKullanicimail = query.value(3).toString();
    record.FMusteriTipi = query.value(4).toInt();
    record.FAKTIF = query.value(5).toInt();
    record.FCARINO = query.value(6).toInt();
    record.FCariAdi = query.value(7).toString();
    record.Fcarikod = query.value(8).toString();
    record.FSaticiNo = query.value(9).toInt();
    record.FSaticiAdi = query.value(10).toString();
    record.FSaticiMail = query.value(11).toString();
    record.FSaticiTelefon = query.value(12).toString();
    record.FVarmi = true;
    return record;
}

MemTable BalonGetir(const QSqlDatabase &db, int carino)
{
    MemTable table = TableBuilder()
                         .Integer("SEPET").Integer("YENISTOK").Integer("KAMPANYALI").Integer("DUYURU")
                         .Float("BAKIYE")
                         .Build();
    const int sepet = Scalar(db, "SELECT COUNT(*) FROM sepet WHERE carino = ?", {carino}).toInt();
    const int yeni = Scalar(db, "SELECT COUNT(*) FROM stoklar WHERE yeni = 1").toInt();
    const int kampanyali = Scalar(db, "SELECT COUNT(*) FROM stoklar WHERE kampanyali = 1").toInt();
    const int duyuru = Scalar(db, "SELECT COUNT(*) FROM duyurular").toInt();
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
    registry.Add("BuyukGetir", [](CallContext &c, const QJsonArray &p) {
        return MethodReply{RecordToJson(BuyukGetir(c.db, wire::ToText(p[0]), c.clientVersion)), {}};
    });
    registry.Add("BalonGetir", [](CallContext &c, const QJsonArray &p) {
        const auto bilgi = RecordFromJson<TSonucBilgisi>(p[0]);
        return MethodReply{wire::TableToJson(BalonGetir(c.db, bilgi.FCARINO)), {}};
    });
}

} // namespace loginmethods
