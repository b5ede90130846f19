/*
 * Answers the stock search. The typed text is normalised into keys, item numbers are found through
 * range scans on the stokanahtarlari key table, and those items are read from stoklar and priced
 * with the customer's discount chain. MatchingItems chooses the plan by how many words there are.
 * MatchCollector merges the hits in order, without duplicates, up to SearchLimit. StokAraGetir
 * fills a table whose column order must match the values appended for each row. ResimVer5 reads an
 * item's picture through its resimno.
 */
#include "appserver/methods/stockmethods.h"

#include "appserver/db/query.h"
#include "appserver/db/searchkey.h"
#include "appserver/methods/customers.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/pricing.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace stockmethods {
namespace {

MemTable EmptyStockTable()
{
    // This column order is the order of the values AppendValues writes in StokAraGetir, so adding
    // or moving a column means changing both places.
    return TableBuilder()
        .Integer("DURUM").Text("OEM1", 50).Text("OEM2", 50).Text("OEM3", 50).Text("BARKOD", 50)
        .Text("ADI", 100).Text("OEM4", 50).Integer("STOK_STOKNO").Text("FINISHKOD", 50)
        .Text("URETICIKODU", 50).Integer("RESIM").Integer("BARKOD_BARKODNO").Text("DIGERADI", 100)
        .Text("DPKOD", 30).Text("OEMNO", 50).Text("BIRIM", 10).Text("MARKA", 50).Text("MODEL", 50)
        .Text("ANAGRUP", 50).Text("OZELKOD", 30).Float("KALAN").Text("PKOD", 50).Float("KDV")
        .Float("ALINANSIPARIS").Float("VERILENSIPARIS").Float("LISTEFIYAT1").Float("KAMPFIYAT")
        .Float("FIYAT").Integer("Y").Integer("K").Text("INDIRIMYAZI", 30).Float("NETFIYAT")
        .Float("KDVDAHIL").Float("IND1").Float("IND2").Float("IND3").Float("IND4")
        .Build();
}

// The next string after every string that starts with prefix (for an index range).
QString PrefixEnd(const QString &prefix)
{
    // Raising the last UTF-16 unit gives an exclusive upper bound: "ZL" becomes "ZM", so anahtar
    // >= "ZL" AND anahtar < "ZM" covers every key starting with "ZL". The prefix must not be
    // empty, because back() needs a last character.
    QString end = prefix;
    end.back() = QChar(char16_t(end.back().unicode() + 1));
    return end;
}

// Key rows read for one search: an item has several keys that can match the same text.
constexpr int KeyRowLimit = SearchLimit * 4;
// Key rows counted to find the rarest word of a search; more than this is "common".
constexpr int WordCountLimit = 2000;

class MatchCollector
{
public:
    void Collect(QSqlQuery query)
    {
        // Reading stops once SearchLimit distinct items are held, so a later Collect after a full
        // one adds nothing.
        while (query.next() && m_items.size() < SearchLimit) {
            const int stokno = query.value(0).toInt();
            // m_seen drops an item that is met again through another of its keys, while m_items
            // keeps the order in which items were first seen.
            if (!m_seen.contains(stokno)) {
                m_seen.insert(stokno);
                m_items.append(stokno);
            }
        }
    }
    QList<int> Items() const { return m_items; }

private:
    QList<int> m_items;
    QSet<int> m_seen;
};

int KeyRowsStartingWith(const QSqlDatabase &db, const QString &word)
{
    // The inner LIMIT caps the count at WordCountLimit, so a very common word costs at most 2000
    // index rows instead of a full count. Every word above the cap ties at 2000.
    return Scalar(db,
                  "SELECT COUNT(*) FROM (SELECT 1 FROM stokanahtarlari WHERE anahtar >= ? AND anahtar < ? LIMIT ?)",
                  {word, PrefixEnd(word), WordCountLimit})
        .toInt();
}

// Items where every word starts one of their keys (a code or a word of the name). The rarest
// word drives an index range; each other word is checked among the keys of that item only.
QSqlQuery ItemsWithEveryWord(const QSqlDatabase &db, QStringList words)
{
    QList<int> counts;
    for (const QString &word : words)
        counts.append(KeyRowsStartingWith(db, word));
    // min_element takes the first of the smallest counts; for example, counts {2000, 37, 400} make
    // the second word the driver.
    const qsizetype rarest = std::min_element(counts.cbegin(), counts.cend()) - counts.cbegin();
    // Moving the rarest word to the front lets it drive the outer range scan. The other words are
    // only probed through EXISTS for each candidate item.
    words.move(rarest, 0);

    QString sql = QStringLiteral("SELECT k.stokno FROM stokanahtarlari k WHERE k.anahtar >= ? AND k.anahtar < ?");
    QVariantList binds{words.first(), PrefixEnd(words.first())};
    for (qsizetype i = 1; i < words.size(); ++i) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM stokanahtarlari w WHERE w.stokno = k.stokno"
                              " AND w.anahtar >= ? AND w.anahtar < ?)");
        binds << words[i] << PrefixEnd(words[i]);
    }
    // Ordering by key puts the closest keys first. KeyRowLimit leaves room for several key rows
    // per item before MatchCollector stops at SearchLimit items.
    sql += QStringLiteral(" ORDER BY k.anahtar, k.stokno LIMIT ?");
    binds << KeyRowLimit;
    return Run(db, sql, binds);
}

QList<int> MatchingItems(const QSqlDatabase &db, const QString &kod)
{
    const QString key = SearchKey(kod);
    MatchCollector found;
    // Text that normalises to nothing lists the first FirstPageSize items by number instead of
    // searching.
    if (key.isEmpty()) {
        found.Collect(Run(db, "SELECT stokno FROM stoklar ORDER BY stokno LIMIT ?", {FirstPageSize}));
        return found.Items();
    }
    const QStringList words = WordKeys(kod);
    if (words.size() == 1) {
        // One word: one index range over every kind of key; the closest keys come first.
        found.Collect(Run(db,
                          "SELECT stokno FROM stokanahtarlari WHERE anahtar >= ? AND anahtar < ? "
                          "ORDER BY anahtar, stokno LIMIT ?",
                          {key, PrefixEnd(key), KeyRowLimit}));
        return found.Items();
    }
    // A code typed with blanks in it ("ZL 0043") comes first, then the items with every word.
    found.Collect(Run(db,
                      "SELECT stokno FROM stokanahtarlari WHERE anahtar >= ? AND anahtar < ? "
                      "AND tur BETWEEN ? AND ? ORDER BY anahtar, stokno LIMIT ?",
                      {key, PrefixEnd(key), FirstCodeKind, LastCodeKind, KeyRowLimit}));
    // Word matches are collected after the whole-code matches, so items found by a code stay at
    // the top and their repeats from the word pass are dropped.
    found.Collect(ItemsWithEveryWord(db, words));
    return found.Items();
}

} // namespace

MemTable StokAraGetir(const QSqlDatabase &db, const QString &kod, int carino)
{
    MemTable table = EmptyStockTable();
    const QList<int> items = MatchingItems(db, kod);
    if (items.isEmpty())
        return table;

    // The customer's chain is read once and used to price every matched item.
    const IndirimZinciri chain = customers::Zincir(db, carino);
    // One placeholder per item is built, so every item number is bound as a value rather than
    // spliced into the SQL text.
    QString placeholders = QStringLiteral("?");
    QVariantList binds{items.first()};
    for (qsizetype i = 1; i < items.size(); ++i) {
        placeholders += QStringLiteral(",?");
        binds << items[i];
    }
    QSqlQuery query = Run(db,
                          "SELECT stokno, durum, oem1, oem2, oem3, barkod, adi, oem4, finishkod, ureticikodu, "
                          "resimno, barkodno, digeradi, dpkod, oemno, birim, marka, model, anagrup, ozelkod, "
                          "kalan, kod, kdv, alinansiparis, verilensiparis, listefiyat, kampfiyat, yeni, "
                          "kampanyali FROM stoklar WHERE stokno IN (" + placeholders + ")",
                          binds);
    // The IN query returns rows in no set order, so they are keyed by stokno and then emitted in
    // the match order of items.
    QHash<int, QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        // 29 is the number of columns in the SELECT above. The indices into r below follow that
        // list; for example, r[25] is listefiyat and r[28] is kampanyali.
        for (int i = 0; i < 29; ++i)
            row << query.value(i);
        rows.insert(query.value(0).toInt(), row);
    }
    for (int stokno : items) {
        const QVariantList r = rows.value(stokno);
        // An item number that has no stoklar row is skipped.
        if (r.isEmpty())
            continue;
        const bool kampanyali = r[28].toInt() == 1;
        const double kdv = r[22].toDouble();
        const StokFiyati price = StokFiyatiHesapla(r[25].toDouble(), r[26].toDouble(), kampanyali, kdv, chain);
        // The values follow the EmptyStockTable columns. RESIM is 1 when resimno is set and 0 when
        // it is null, KAMPFIYAT is 0 for items not on campaign, and K carries the campaign flag.
        AppendValues(table, {r[1].toInt(), r[2], r[3], r[4], r[5], r[6], r[7], stokno, r[8], r[9],
                             r[10].isNull() ? 0 : 1, r[11].toInt(), r[12], r[13], r[14], r[15], r[16], r[17],
                             r[18], r[19], r[20].toDouble(), r[21], kdv, r[23].toDouble(), r[24].toDouble(),
                             r[25].toDouble(), kampanyali ? r[26].toDouble() : 0.0, price.fiyat,
                             r[27].toInt(), kampanyali ? 1 : 0, IndirimYazi(price.indirim), price.netFiyat,
                             price.kdvDahil, price.indirim[0], price.indirim[1], price.indirim[2],
                             price.indirim[3]});
    }
    return table;
}

QByteArray ResimVer5(const QSqlDatabase &db, int stokno)
{
    return Scalar(db,
                  "SELECT r.jpeg FROM stoklar s JOIN resimler r ON r.resimno = s.resimno WHERE s.stokno = ?",
                  {stokno})
        .toByteArray();
}

} // namespace stockmethods

namespace stockmethods {

void AddHandlers(MethodRegistry &registry)
{
    registry.Add("StokAraGetir", AccessRule::LoginRecord(1), [](CallContext &c, const QJsonArray &p) {
        // Prices use c.carino, the customer number that Authorise settled for this call under the
        // LoginRecord(1) rule.
        return MethodReply{wire::TableToJson(StokAraGetir(c.db, wire::ToText(p[0]), c.carino)), {}};
    });
    registry.Add("ResimVer5", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &p) {
        const QByteArray jpeg = ResimVer5(c.db, wire::ToInt32(p[0]));
        return MethodReply{wire::StreamToJson(jpeg), {qint64(jpeg.size())}};
    });
}

} // namespace stockmethods
