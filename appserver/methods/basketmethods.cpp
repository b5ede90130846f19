#include "appserver/methods/basketmethods.h"

#include "appserver/db/query.h"
#include "appserver/db/transaction.h"
#include "appserver/methods/customers.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace basketmethods {
namespace {

MemTable EmptyBasketTable()
{
    return TableBuilder()
        .Integer("SEC").DateTime("VERILISTARIHI").Integer("SIRANO").Integer("SIPARISNO").Integer("CARINO")
        .Date("TARIH").Integer("AKTAR").Integer("STOKNO").Text("BARKOD", 50).Text("FINISHKOD", 50)
        .Text("OEMNO", 50).Text("STOKADI", 100).Float("MIKTAR").Float("BIRIMFIYAT").Float("TUTAR")
        .Text("INDIRIMYAZI", 30).Float("INDIRIMORANI1").Float("INDIRIMORANI2").Float("INDIRIMORANI3")
        .Float("INDIRIMTUTAR").Float("NETBIRIMFIYAT").Float("KDV").Float("VERGITUTARI").Float("NETTUTAR")
        .Text("KUR", 5).Float("KURTL").Integer("VERENIDNO").Text("SAAT", 8).Integer("TESLIMID")
        .Integer("KARGOID").Text("ACIKLAMA", 100).Integer("IDNO").Integer("VERENSIRANO").Text("VEREN", 50)
        .Text("CARIKOD", 30).Text("CARIADI", 100).Text("OEM1", 50).Text("OEM2", 50).Text("OEM3", 50)
        .Text("OEM4", 50).Integer("STOK_STOKNO").Text("URETICIKODU", 50).Text("DIGERADI", 100)
        .Text("DPKOD", 30).Text("MARKA", 50).Text("MODEL", 50).Text("ANAGRUP", 50).Text("OZELKOD", 30)
        .Text("PKOD", 50).Integer("DURUM").Float("KALAN").Float("INDIRIMORANI4")
        .Build();
}

bool ValidAmounts(const SatirGirdisi &line)
{
    return std::isfinite(line.miktar) && line.miktar > 0 && std::isfinite(line.fiyat) && line.fiyat >= 0
           && std::all_of(line.indirim.begin(), line.indirim.end(), [](double r) { return std::isfinite(r) && r <= 100; });
}

// The caller, when stored and allowed to change this customer's basket.
std::optional<customers::Caller> ActingCaller(const QSqlDatabase &db, int verenid, int carino)
{
    auto caller = customers::FindCaller(db, verenid);
    if (!caller || !customers::MayActFor(db, *caller, carino))
        return std::nullopt;
    return caller;
}

QString Now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

} // namespace

MemTable SepetVer2(const QSqlDatabase &db, int carino)
{
    MemTable table = EmptyBasketTable();
    QSqlQuery query = Run(db,
                          "SELECT s.sec, s.eklenme, s.sirano, s.carino, s.stokno, s.barkod, t.finishkod, t.oemno, "
                          "s.stokadi, s.miktar, s.birimfiyat, s.ind1, s.ind2, s.ind3, s.ind4, s.kdv, s.verenid, "
                          "k.adi, c.carikod, c.cariadi, t.oem1, t.oem2, t.oem3, t.oem4, t.ureticikodu, "
                          "t.digeradi, t.dpkod, t.marka, t.model, t.anagrup, t.ozelkod, t.kod, t.durum, t.kalan "
                          "FROM sepet s JOIN stoklar t ON t.stokno = s.stokno "
                          "JOIN cariler c ON c.carino = s.carino "
                          "LEFT JOIN kullanicilar k ON k.sirano = s.verenid "
                          "WHERE s.carino = ? ORDER BY s.sirano",
                          {carino});
    while (query.next()) {
        auto v = [&](int i) { return query.value(i); };
        const QDateTime added = QDateTime::fromString(v(1).toString(), Qt::ISODate);
        const IndirimZinciri rates{v(11).toDouble(), v(12).toDouble(), v(13).toDouble(), v(14).toDouble()};
        const double kdv = v(15).toDouble();
        const SatirTutarlari amounts = SepetSatiriHesapla(v(9).toDouble(), v(10).toDouble(), rates, kdv);
        const int sirano = v(2).toInt();
        AppendValues(table, {v(0).toInt(), added, sirano, 0, v(3).toInt(), added.date(), 0, v(4).toInt(),
                             v(5), v(6), v(7), v(8), v(9).toDouble(), v(10).toDouble(), amounts.tutar,
                             IndirimYazi(rates), rates[0], rates[1], rates[2], amounts.indirimTutar,
                             amounts.netBirimFiyat, kdv, amounts.vergiTutari, amounts.netTutar,
                             QStringLiteral("TL"), 1.0, v(16).toInt(), added.toString("HH:mm:ss"), 0, 0,
                             QStringLiteral(""), sirano, v(16).toInt(), v(17), v(18), v(19), v(20), v(21), v(22),
                             v(23), v(4).toInt(), v(24), v(25), v(26), v(27), v(28), v(29), v(30), v(31),
                             v(32).toInt(), v(33).toDouble(), rates[3]});
    }
    return table;
}

int SepetEkle2(const QSqlDatabase &db, const SatirGirdisi &line)
{
    if (!ValidAmounts(line))
        return 0;
    Transaction transaction(db);
    const auto caller = ActingCaller(db, line.verenid, line.carino);
    if (!caller)
        return 0;
    QSqlQuery item = Run(db, "SELECT barkod, adi, kdv, listefiyat, kampfiyat, kampanyali FROM stoklar WHERE stokno = ?",
                         {line.stokno});
    if (!item.next())
        return 0;
    const bool kampanyali = item.value(5).toInt() == 1;
    const StokFiyati price = StokFiyatiHesapla(item.value(3).toDouble(), item.value(4).toDouble(), kampanyali,
                                               item.value(2).toDouble(), customers::Zincir(db, line.carino));
    const double fiyat = caller->IsSalesperson() ? line.fiyat : price.fiyat;
    const IndirimZinciri rates = caller->IsSalesperson() ? line.indirim : price.indirim;
    Run(db,
        "INSERT INTO sepet (carino, stokno, barkod, stokadi, miktar, birimfiyat, kdv, ind1, ind2, ind3, ind4, "
        "kampanyali, verenid, sec, eklenme) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
        {line.carino, line.stokno, item.value(0), item.value(1), line.miktar, fiyat, item.value(2), rates[0],
         rates[1], rates[2], rates[3], kampanyali ? 1 : 0, caller->sirano, Now()});
    transaction.Commit();
    return 1;
}

int SepetGuncelle2(const QSqlDatabase &db, const SatirGirdisi &line)
{
    if (!ValidAmounts(line))
        return 0;
    Transaction transaction(db);
    const auto caller = ActingCaller(db, line.verenid, line.carino);
    if (!caller)
        return 0;
    QSqlQuery query;
    if (caller->IsSalesperson()) {
        query = Run(db,
                    "UPDATE sepet SET miktar = ?, birimfiyat = ?, ind1 = ?, ind2 = ?, ind3 = ?, ind4 = ?, "
                    "verenid = ? WHERE sirano = ? AND carino = ?",
                    {line.miktar, line.fiyat, line.indirim[0], line.indirim[1], line.indirim[2], line.indirim[3],
                     caller->sirano, line.sepetSirano, line.carino});
    } else {
        query = Run(db, "UPDATE sepet SET miktar = ?, verenid = ? WHERE sirano = ? AND carino = ?",
                    {line.miktar, caller->sirano, line.sepetSirano, line.carino});
    }
    if (query.numRowsAffected() != 1)
        return 0;
    transaction.Commit();
    return 1;
}

void SepetSecimGuncelle(const QSqlDatabase &db, int sirano, int secim)
{
    Transaction transaction(db);
    Run(db, "UPDATE sepet SET sec = ? WHERE sirano = ?", {secim == 1 ? 1 : 0, sirano});
    transaction.Commit();
}

int SepetSatirSil(const QSqlDatabase &db, int verenid, int carino, int satirno)
{
    Transaction transaction(db);
    if (!ActingCaller(db, verenid, carino))
        return 0;
    const int deleted = Run(db, "DELETE FROM sepet WHERE sirano = ? AND carino = ?", {satirno, carino}).numRowsAffected();
    transaction.Commit();
    return deleted;
}

int SepetHepsiniSil(const QSqlDatabase &db, int verenid, int carino)
{
    Transaction transaction(db);
    if (!ActingCaller(db, verenid, carino))
        return 0;
    const int deleted = Run(db, "DELETE FROM sepet WHERE carino = ?", {carino}).numRowsAffected();
    transaction.Commit();
    return deleted;
}

} // namespace basketmethods

namespace basketmethods {
namespace {

// SepetEkle2 and SepetGuncelle2 share their parameter order but for the 11th.
SatirGirdisi LineFrom(const QJsonArray &p)
{
    SatirGirdisi line;
    line.carino = wire::ToInt32(p[1]);
    line.stokno = wire::ToInt32(p[2]);
    line.miktar = wire::ToDouble(p[5]);
    line.fiyat = wire::ToDouble(p[7]);
    line.indirim = {wire::ToDouble(p[8]), wire::ToDouble(p[11]), wire::ToDouble(p[12]), wire::ToDouble(p[13])};
    line.verenid = wire::ToInt32(p[9]);
    return line;
}

} // namespace

void AddHandlers(MethodRegistry &registry)
{
    registry.Add("SepetVer2", [](CallContext &c, const QJsonArray &p) {
        return MethodReply{wire::TableToJson(SepetVer2(c.db, wire::ToInt32(p[0]))), {}};
    });
    registry.Add("SepetEkle2", [](CallContext &c, const QJsonArray &p) {
        return MethodReply{SepetEkle2(c.db, LineFrom(p)), {}};
    });
    registry.Add("SepetGuncelle2", [](CallContext &c, const QJsonArray &p) {
        SatirGirdisi line = LineFrom(p);
        line.sepetSirano = wire::ToInt32(p[10]);
        return MethodReply{SepetGuncelle2(c.db, line), {}};
    });
    registry.Add("SepetSecimGuncelle", [](CallContext &c, const QJsonArray &p) {
        SepetSecimGuncelle(c.db, wire::ToInt32(p[0]), wire::ToInt32(p[1]));
        return MethodReply{};
    });
    registry.Add("SepetSatirSil", [](CallContext &c, const QJsonArray &p) {
        const auto bilgi = RecordFromJson<TSonucBilgisi>(p[0]);
        return MethodReply{SepetSatirSil(c.db, bilgi.FSirano, bilgi.FCARINO, wire::ToInt32(p[1])), {}};
    });
    registry.Add("SepetHepsiniSil", [](CallContext &c, const QJsonArray &p) {
        const auto bilgi = RecordFromJson<TSonucBilgisi>(p[0]);
        return MethodReply{SepetHepsiniSil(c.db, bilgi.FSirano, bilgi.FCARINO), {}};
    });
}

} // namespace basketmethods
