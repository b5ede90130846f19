/*
 * Serves a customer's shopping basket: it lists the lines with computed amounts, adds and changes
 * lines, toggles their selection and deletes them. Each write runs inside a Transaction that is
 * committed only once the statement has succeeded. Every statement on existing lines filters by
 * carino as well as the line number, so a call reaches only lines of the customer Authorise
 * settled. AddHandlers registers the methods with their access rules and builds SatirGirdisi
 * values through LineFrom. The customer always comes from the call context, not from the
 * parameters.
 */
#include "appserver/methods/basketmethods.h"

#include "appserver/db/query.h"
#include "appserver/db/transaction.h"
#include "appserver/methods/customers.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace basketmethods {
namespace {

// The column layout the client expects for a basket listing. SepetVer2 appends values in exactly
// this order, so adding or moving a column here needs the same change there.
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

bool Whole(double value)
{
    // isfinite is needed because floor(inf) equals inf, so infinity would otherwise count as
    // whole; NaN already fails the equality. Example: 3.0 passes, 2.5 fails.
    return std::isfinite(value) && value == std::floor(value);
}

// Every value the client sends for a line, whatever its own form checked already.
void CheckValues(const SatirGirdisi &line)
{
    // With MaxMiktar 10000, the quantities 1 and 10000 pass, while 0, 10000.5 and 10001 throw.
    if (!Whole(line.miktar) || line.miktar < 1 || line.miktar > MaxMiktar)
        throw InvalidValue(QStringLiteral("Miktar 1 ile %1 arasında bir tam sayı olmalıdır.").arg(MaxMiktar));
    // isfinite comes first because NaN compares false with both bounds and would slip past the
    // range test. The upper bound is exclusive, so MaxFiyat itself is refused.
    if (!std::isfinite(line.fiyat) || line.fiyat <= 0 || line.fiyat >= MaxFiyat)
        throw InvalidValue(QStringLiteral("Fiyat sıfırdan büyük ve %1 TL'den küçük olmalıdır.")
                               .arg(QLocale(QLocale::Turkish).toString(MaxFiyat, 'f', 0)));
    // All four rates are tested, including those the client leaves at 0. A rate of 100 passes;
    // 100.5 or a negative rate throws.
    if (!std::all_of(line.indirim.begin(), line.indirim.end(),
                     [](double rate) { return std::isfinite(rate) && rate >= 0 && rate <= 100; }))
        throw InvalidValue(QStringLiteral("İndirim oranları 0 ile 100 arasında olmalıdır."));
}

QString Now()
{
    // Local time as ISO text; SepetVer2 parses eklenme back with Qt::ISODate.
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

} // namespace

MemTable SepetVer2(const QSqlDatabase &db, int carino)
{
    MemTable table = EmptyBasketTable();
    // The inner joins drop any line whose stock item or customer row is missing. The LEFT JOIN
    // keeps lines whose verenid matches no user, leaving their name null.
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
        // eklenme feeds three columns: VERILISTARIHI, the date-only TARIH and the SAAT time text.
        const QDateTime added = QDateTime::fromString(v(1).toString(), Qt::ISODate);
        const IndirimZinciri rates{v(11).toDouble(), v(12).toDouble(), v(13).toDouble(), v(14).toDouble()};
        const double kdv = v(15).toDouble();
        // The amounts are recomputed on every listing from quantity, unit price, the four rates
        // and KDV.
        const SatirTutarlari amounts = SepetSatiriHesapla(v(9).toDouble(), v(10).toDouble(), rates, kdv);
        const int sirano = v(2).toInt();
        // Columns with no source in the basket get fixed values: SIPARISNO, AKTAR, TESLIMID and
        // KARGOID are 0, the currency is TL at rate 1.0 and ACIKLAMA is empty. sirano doubles as
        // IDNO and verenid as VERENSIRANO, and the fourth rate goes last to match INDIRIMORANI4.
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

int SepetEkle2(const QSqlDatabase &db, const Caller &caller, const SatirGirdisi &line)
{
    // Validation runs before the transaction opens, so a refused value touches nothing.
    CheckValues(line);
    Transaction transaction(db);
    QSqlQuery item = Run(db, "SELECT barkod, adi, kdv, listefiyat, kampfiyat, kampanyali FROM stoklar WHERE stokno = ?",
                         {line.stokno});
    // An unknown stokno returns 0 before Commit, so nothing is inserted.
    if (!item.next())
        return 0;
    const bool kampanyali = item.value(5).toInt() == 1;
    // The server's own price and discount chain are built from the item's list and campaign prices
    // and from the customer's chain.
    const StokFiyati price = StokFiyatiHesapla(item.value(3).toDouble(), item.value(4).toDouble(), kampanyali,
                                               item.value(2).toDouble(), customers::Zincir(db, line.carino));
    // Only a salesperson's sent price and rates are stored. Anyone else's are replaced, although
    // CheckValues still range-checked them above.
    const double fiyat = caller.IsSalesperson() ? line.fiyat : price.fiyat;
    const IndirimZinciri rates = caller.IsSalesperson() ? line.indirim : price.indirim;
    Run(db,
        "INSERT INTO sepet (carino, stokno, barkod, stokadi, miktar, birimfiyat, kdv, ind1, ind2, ind3, ind4, "
        "kampanyali, verenid, sec, eklenme) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
        {line.carino, line.stokno, item.value(0), item.value(1), line.miktar, fiyat, item.value(2), rates[0], rates[1],
         rates[2], rates[3], kampanyali ? 1 : 0, caller.sirano, Now()});
    transaction.Commit();
    return 1;
}

int SepetGuncelle2(const QSqlDatabase &db, const Caller &caller, const SatirGirdisi &line)
{
    CheckValues(line);
    Transaction transaction(db);
    QSqlQuery query;
    // A salesperson may change the price and rates, anyone else only the quantity. Both paths
    // record the caller as verenid.
    if (caller.IsSalesperson()) {
        query = Run(db,
                    "UPDATE sepet SET miktar = ?, birimfiyat = ?, ind1 = ?, ind2 = ?, ind3 = ?, ind4 = ?, "
                    "verenid = ? WHERE sirano = ? AND carino = ?",
                    {line.miktar, line.fiyat, line.indirim[0], line.indirim[1], line.indirim[2], line.indirim[3],
                     caller.sirano, line.sepetSirano, line.carino});
    } else {
        query = Run(db, "UPDATE sepet SET miktar = ?, verenid = ? WHERE sirano = ? AND carino = ?",
                    {line.miktar, caller.sirano, line.sepetSirano, line.carino});
    }
    // The WHERE pairs the line number with carino, so a line of another customer or an unknown
    // number changes no row. The call then returns 0 without committing.
    if (query.numRowsAffected() != 1)
        return 0;
    transaction.Commit();
    return 1;
}

void SepetSecimGuncelle(const QSqlDatabase &db, int carino, int sirano, int secim)
{
    Transaction transaction(db);
    // Any secim other than 1 clears the selection; for example, 2 or -1 store 0. SiparisKaydet
    // orders only lines with sec = 1.
    Run(db, "UPDATE sepet SET sec = ? WHERE sirano = ? AND carino = ?", {secim == 1 ? 1 : 0, sirano, carino});
    transaction.Commit();
}

int SepetSatirSil(const QSqlDatabase &db, int carino, int satirno)
{
    Transaction transaction(db);
    // Returns the number of rows removed: 0 when the line is unknown or belongs to another
    // customer.
    const int deleted = Run(db, "DELETE FROM sepet WHERE sirano = ? AND carino = ?", {satirno, carino}).numRowsAffected();
    transaction.Commit();
    return deleted;
}

int SepetHepsiniSil(const QSqlDatabase &db, int carino)
{
    Transaction transaction(db);
    // Removes every line of the customer, selected or not; an empty basket gives 0.
    const int deleted = Run(db, "DELETE FROM sepet WHERE carino = ?", {carino}).numRowsAffected();
    transaction.Commit();
    return deleted;
}

} // namespace basketmethods

namespace basketmethods {
namespace {

// SepetEkle2 and SepetGuncelle2 share their parameter order but for the 11th. The customer is
// the one the access rule checked; the user placing the line is the connection's (verenid, the
// 10th, is not looked at).
SatirGirdisi LineFrom(const CallContext &c, const QJsonArray &p)
{
    // The rates are not adjacent in the parameter list: the first sits at 8 and the rest at 11 to
    // 13, with the positions 9 and 10 between them.
    SatirGirdisi line;
    // Taken from the context rather than from p[1], so the line goes to the customer Authorise
    // agreed on.
    line.carino = c.carino;
    line.stokno = wire::ToInt32(p[2]);
    line.miktar = wire::ToDouble(p[5]);
    line.fiyat = wire::ToDouble(p[7]);
    line.indirim = {wire::ToDouble(p[8]), wire::ToDouble(p[11]), wire::ToDouble(p[12]), wire::ToDouble(p[13])};
    return line;
}

// The login record and the customer number name the customer of a basket change.
AccessRule BasketChange()
{
    // Parameter 0 is the login record and parameter 1 the customer number; Authorise refuses the
    // call unless both name the same customer.
    return AccessRule::LoginRecord(0).AndCustomer(1);
}

} // namespace

void AddHandlers(MethodRegistry &registry)
{
    // The customer to list comes from parameter 0 alone.
    registry.Add("SepetVer2", AccessRule::Customer(0), [](CallContext &c, const QJsonArray &) {
        return MethodReply{wire::TableToJson(SepetVer2(c.db, c.carino)), {}};
    });
    registry.Add("SepetEkle2", BasketChange(), [](CallContext &c, const QJsonArray &p) {
        return MethodReply{SepetEkle2(c.db, c.User(), LineFrom(c, p)), {}};
    });
    // The document at position 10 must be a basket line of the same customer that the login record
    // and parameter 1 name.
    registry.Add("SepetGuncelle2", BasketChange().AndDocument(10, Belge::SepetSatiri),
                 [](CallContext &c, const QJsonArray &p) {
                     SatirGirdisi line = LineFrom(c, p);
                     line.sepetSirano = wire::ToInt32(p[10]);
                     return MethodReply{SepetGuncelle2(c.db, c.User(), line), {}};
                 });
    // Only the line number names the customer here. Authorise looks up the line's owner and
    // c.carino becomes that owner, and a missing line is answered like another customer's.
    registry.Add("SepetSecimGuncelle", AccessRule::Document(0, Belge::SepetSatiri),
                 [](CallContext &c, const QJsonArray &p) {
                     SepetSecimGuncelle(c.db, c.carino, wire::ToInt32(p[0]), wire::ToInt32(p[1]));
                     return MethodReply{};
                 });
    // The login record fixes the customer, and the line at position 1 must belong to it.
    registry.Add("SepetSatirSil", AccessRule::LoginRecord(0).AndDocument(1, Belge::SepetSatiri),
                 [](CallContext &c, const QJsonArray &p) {
                     return MethodReply{SepetSatirSil(c.db, c.carino, wire::ToInt32(p[1])), {}};
                 });
    // No line is named, so the whole basket of the login record's customer is cleared.
    registry.Add("SepetHepsiniSil", AccessRule::LoginRecord(0), [](CallContext &c, const QJsonArray &) {
        return MethodReply{SepetHepsiniSil(c.db, c.carino), {}};
    });
}

} // namespace basketmethods
