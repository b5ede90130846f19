/*
 * Checks that the catalogue window keeps what it already shows when a server answer has one
 * expected column dropped or mistyped, and that it reports one Turkish error naming that field.
 * initTestCase fetches real answers once from the catalogue server through the proxy. init starts
 * a CevapSunucusu seeded with those answers and points a fresh window at its port through the
 * "Port" parameter. Each data row then spoils one column of one answer with Boz, at the place
 * KolonSirasi finds, and reloads through Yukle so the counts before and after can be compared.
 * m_iyiCevaplar is filled once and read by every test; the answer server and window are rebuilt
 * per test.
 */
#include "katalogortami.h"

#include "client/catalogue/secenekgrubu.h"
#include "client/catalogue/siparispaneli.h"
#include "client/catalogue/tablobicimleri.h"
#include "platform/wire/values.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/protocoltestserver.h"

#include <QComboBox>
#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

namespace {

// The loads whose answers the catalogue reads, and the server method behind each.
enum class Yukleme { StokListesi, Sepet, Teslim, KargoTuru, KargoFirmasi };

// Maps each load to the method name that CevapSunucusu keys its stored answers by; a value outside
// the enum gives an empty name.
const char *Yontem(Yukleme yukleme)
{
    switch (yukleme) {
    case Yukleme::StokListesi:
        return "TServerMethods1.StokAraGetir";
    case Yukleme::Sepet:
        return "TServerMethods1.SepetVer2";
    case Yukleme::Teslim:
        return "TServerMethods1.TeslimVer";
    case Yukleme::KargoTuru:
        return "TServerMethods1.KargoVer";
    case Yukleme::KargoFirmasi:
        return "TServerMethods1.KargolarVer";
    }
    return "";
}

// Gives the table format whose fields the data function walks. Delivery and cargo-type loads share
// SecenekBicimi, so they get the same field list; a value outside the enum falls back to the
// basket format.
const TabloBicimi &Bicim(Yukleme yukleme)
{
    switch (yukleme) {
    case Yukleme::StokListesi:
        return StokListesiBicimi();
    case Yukleme::Sepet:
        return SepetBicimi();
    case Yukleme::Teslim:
    case Yukleme::KargoTuru:
        return SecenekBicimi();
    case Yukleme::KargoFirmasi:
        return KargoFirmasiBicimi();
    }
    return SepetBicimi();
}

// How a column of a good answer is spoilt: left out, declared as another type, or declared
// as it should be with cells of another type.
enum class Bozma { Eksik, BaskaTur, BaskaHucre };

// A column counts as text only when its declared type is exactly "text"; any other type, or none,
// makes Boz treat it as non-text.
bool MetinKolonu(const QJsonObject &kolon)
{
    return kolon.value("type").toString() == QLatin1String("text");
}

// Takes the table by value, so the good answer held in m_iyiCevaplar is never changed and each
// call starts from it.
QJsonObject Boz(QJsonObject tablo, int kolon, Bozma bozma)
{
    QJsonArray kolonlar = tablo.value("columns").toArray();
    QJsonArray satirlar = tablo.value("rows").toArray();
    QJsonObject tanim = kolonlar.at(kolon).toObject();
    const bool metin = MetinKolonu(tanim);
    // BaskaTur flips the declared type: a text column becomes float, and anything else becomes
    // text with size 20.
    if (bozma == Bozma::BaskaTur) {
        tanim.insert("type", metin ? "float" : "text");
        if (!metin)
            tanim.insert("size", 20);
        kolonlar.replace(kolon, tanim);
    } else if (bozma == Bozma::Eksik) {
        kolonlar.removeAt(kolon);
    }
    // Eksik drops the matching cell from every row so that rows stay aligned with the shortened
    // column list. The other two kinds put the opposite kind of cell in every row: 1.5 for a text
    // column, "bir" otherwise. For BaskaTur the cells therefore fit the new declared type, while
    // for BaskaHucre they clash with the unchanged one. For example, BaskaHucre on a text column
    // at index 2 keeps "type":"text" but sets each row's third cell to 1.5.
    for (qsizetype s = 0; s < satirlar.size(); ++s) {
        QJsonArray satir = satirlar.at(s).toArray();
        if (bozma == Bozma::Eksik)
            satir.removeAt(kolon);
        else
            satir.replace(kolon, metin ? QJsonValue(1.5) : QJsonValue("bir"));
        satirlar.replace(s, satir);
    }
    tablo.insert("columns", kolonlar);
    tablo.insert("rows", satirlar);
    return tablo;
}

// A field without a name is read by position, so its sira is returned unchanged. A named field is
// matched against column names ignoring case, and the first match wins. -1 means no column has
// that name, and the test fails on it.
int KolonSirasi(const QJsonObject &tablo, const TabloBicimi::Alan &alan)
{
    if (alan.ad.isEmpty())
        return alan.sira;
    const QJsonArray kolonlar = tablo.value("columns").toArray();
    for (qsizetype i = 0; i < kolonlar.size(); ++i)
        if (kolonlar.at(i).toObject().value("name").toString().compare(alan.ad, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

// These types travel through QTest data columns, and addColumn and QFETCH need them registered as
// metatypes.
Q_DECLARE_METATYPE(Yukleme)
Q_DECLARE_METATYPE(Bozma)
Q_DECLARE_METATYPE(TabloBicimi::Alan)

// Answers the catalogue's calls with the tables the test sets, by method.
class CevapSunucusu
{
public:
    // The handler answers each call with the value stored for its method under "result" and an
    // empty "out" array. A method never set gives QHash's default, an undefined QJsonValue. It
    // reads under the same mutex that Cevapla writes under.
    CevapSunucusu()
        : m_sunucu([this](const QJsonObject &cagri) {
            const QMutexLocker kilit(&m_kilit);
            return QJsonObject{{"result", m_cevaplar.value(cagri.value("method").toString())}, {"out", QJsonArray()}};
        })
    {}

    // Replaces any answer already stored for that method, so a reload after this call gets the new
    // table.
    void Cevapla(Yukleme yukleme, const QJsonValue &cevap)
    {
        const QMutexLocker kilit(&m_kilit);
        m_cevaplar.insert(QString::fromLatin1(Yontem(yukleme)), cevap);
    }
    quint16 Port() const { return m_sunucu.Port(); }

private:
    QMutex m_kilit;
    QHash<QString, QJsonValue> m_cevaplar;
    // Declared last, so it is constructed after the mutex and hash that its handler reaches
    // through this, and destroyed before them.
    ProtocolTestServer m_sunucu;
};

class TstSunucuCevaplari : public QObject
{
    Q_OBJECT

    KatalogSunucusu m_ortam;
    QMap<Yukleme, QJsonObject> m_iyiCevaplar; // what the real server answered
    std::unique_ptr<KatalogPenceresi> m_pencere;
    std::unique_ptr<CevapSunucusu> m_cevaplar;

    SiparisPaneli &Panel() { return m_pencere->sepetSekmesi->Siparis(); }

    // The spy is created before Ara is called, so an AramaBitti emitted during the call is still
    // caught. A ten-second timeout returns false, which Yukle turns into -1.
    bool Ara()
    {
        m_pencere->araedit->setText(QStringLiteral("ZL"));
        QSignalSpy bitti(m_pencere->stokSekmesi, &StokListesiSekmesi::AramaBitti);
        m_pencere->stokSekmesi->Ara();
        return bitti.wait(10000);
    }

    // Loads through the window and says how many rows or choices it shows afterwards.
    int Yukle(Yukleme yukleme)
    {
        switch (yukleme) {
        case Yukleme::StokListesi:
            if (!Ara())
                return -1;
            return m_pencere->stokSekmesi->cxGrid1->RowCount();
        case Yukleme::Sepet:
            m_pencere->sepetSekmesi->SepetAl();
            return m_pencere->sepetSekmesi->cxGrid2->RowCount();
        case Yukleme::Teslim:
        case Yukleme::KargoTuru:
            Panel().TeslimKargoAl();
            // Delivery choices and cargo types come from one call, so both counts are packed into
            // one number as teslim*100 + kargo. For example, 3 delivery choices and 2 cargo types
            // give 302, and either list changing alters the value compared before and after.
            return Panel().teslimbox->Adet() * 100 + Panel().boxkargo->Adet();
        case Yukleme::KargoFirmasi:
            Panel().KargolarAl(1);
            return Panel().kargocombo->count();
        }
        return -1;
    }

    QString Baslik(int sekme) const { return m_pencere->sekmeler->tabText(sekme); }

private Q_SLOTS:
    // Empties the basket before SepeteKoy(2), so the basket answer holds the two rows that
    // selectAllAfterABasketWithoutSelectionFlags expects. Every recorded answer must have rows,
    // because the spoilt-answer test needs a positive first count and cells to spoil.
    void initTestCase()
    {
        QVERIFY2(m_ortam.Baslat(), qPrintable(m_ortam.sunucu.Error()));
        m_ortam.SepetiBosalt();
        m_ortam.SepeteKoy(2);
        wire::Connection baglanti = m_ortam.sunucu.OpenConnection();
        TServerMethods1Client proxy(baglanti);
        const auto tablo = [](const MemTable &t) { return wire::TableToJson(t).toObject(); };
        m_iyiCevaplar.insert(Yukleme::StokListesi, tablo(proxy.StokAraGetir("ZL-00001", m_ortam.bayi)));
        m_iyiCevaplar.insert(Yukleme::Sepet, tablo(proxy.SepetVer2(m_ortam.bayi.FCARINO)));
        m_iyiCevaplar.insert(Yukleme::Teslim, tablo(proxy.TeslimVer()));
        m_iyiCevaplar.insert(Yukleme::KargoTuru, tablo(proxy.KargoVer()));
        m_iyiCevaplar.insert(Yukleme::KargoFirmasi, tablo(proxy.KargolarVer(1)));
        for (const QJsonObject &cevap : std::as_const(m_iyiCevaplar))
            QVERIFY(!cevap.value("rows").toArray().isEmpty());
    }

    void init()
    {
        // A fresh answer server per test, seeded with every good answer, so a table spoilt by one
        // test never reaches the next.
        m_cevaplar = std::make_unique<CevapSunucusu>();
        for (auto it = m_iyiCevaplar.cbegin(); it != m_iyiCevaplar.cend(); ++it)
            m_cevaplar->Cevapla(it.key(), it.value());
        m_pencere = std::make_unique<KatalogPenceresi>(m_ortam.sunucu.Connection(), m_ortam.bayi);
        // The window is built on the real server's connection, and its Port parameter is then set
        // to the answer server's port.
        m_pencere->bagc.SetParam("Port", QString::number(m_cevaplar->Port()));
        m_pencere->ust.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_pencere->ust));
    }

    void cleanup()
    {
        // The window is destroyed before the answer server it talks to.
        m_pencere.reset();
        m_cevaplar.reset();
    }

    // Every field a load reads, left out or of another type: a Turkish error that names it,
    // and the rows shown before stay.
    void spoiltAnswerKeepsWhatIsShown_data()
    {
        QTest::addColumn<Yukleme>("yukleme");
        QTest::addColumn<TabloBicimi::Alan>("alan");
        QTest::addColumn<Bozma>("bozma");
        const std::pair<Yukleme, const char *> yuklemeler[] = {{Yukleme::StokListesi, "stock list"},
                                                               {Yukleme::Sepet, "basket"},
                                                               {Yukleme::Teslim, "delivery"},
                                                               {Yukleme::KargoTuru, "cargo type"},
                                                               {Yukleme::KargoFirmasi, "cargo firm"}};
        const std::pair<Bozma, const char *> bozmalar[] = {
            {Bozma::Eksik, "missing"}, {Bozma::BaskaTur, "column type"}, {Bozma::BaskaHucre, "cell type"}};
        // Adds one row per load, per field of that load's format and per kind of spoiling, named
        // for example "basket SEC missing". Unnamed fields use their position number in the row
        // name.
        for (const auto &[yukleme, yuklemeAdi] : yuklemeler) {
            for (const TabloBicimi::Alan &alan : Bicim(yukleme).Alanlar()) {
                const QString alanAdi = alan.ad.isEmpty() ? QString::number(alan.sira) : alan.ad;
                for (const auto &[bozma, bozmaAdi] : bozmalar)
                    QTest::addRow("%s %s %s", yuklemeAdi, qPrintable(alanAdi), bozmaAdi) << yukleme << alan << bozma;
            }
        }
    }
    void spoiltAnswerKeepsWhatIsShown()
    {
        QFETCH(Yukleme, yukleme);
        QFETCH(TabloBicimi::Alan, alan);
        QFETCH(Bozma, bozma);

        MessageRecorder mesajlar;
        // The first load runs on the good answers. It must show something and raise no message;
        // its count and both tab titles become the baseline.
        const int once = Yukle(yukleme);
        QVERIFY(once > 0);
        const QString stokBasligi = Baslik(0);
        const QString sepetBasligi = Baslik(1);
        QCOMPARE(mesajlar.Count(), 0);

        const QJsonObject iyi = m_iyiCevaplar.value(yukleme);
        const int kolon = KolonSirasi(iyi, alan);
        QVERIFY(kolon >= 0);
        // Only this load's answer is spoilt; every other method keeps its good table.
        m_cevaplar->Cevapla(yukleme, Boz(iyi, kolon, bozma));
        // An unchanged count means the rows or choices shown before were neither cleared nor
        // replaced by the bad answer.
        QCOMPARE(Yukle(yukleme), once);

        QCOMPARE(mesajlar.Count(), 1);
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Hata);
        // A field read by position is named by its place or, when a cell does not fit, its column.
        const QString metin = mesajlar.Last().text;
        const QString kolonAdi = iyi.value("columns").toArray().at(kolon).toObject().value("name").toString();
        // sira is zero-based while the message counts from one, so sira 0 is expected as "1.
        // sütun".
        const bool adlandi = alan.ad.isEmpty() ? metin.contains(QStringLiteral("%1. sütun").arg(alan.sira + 1)) ||
                                                     metin.contains(u'"' + kolonAdi + u'"')
                                               : metin.contains(u'"' + alan.ad + u'"');
        QVERIFY2(adlandi, qPrintable(metin));
        QVERIFY2(metin.startsWith(QStringLiteral("Sunucunun cevab")), qPrintable(metin));
        QCOMPARE(Baslik(0), stokBasligi);
        QCOMPARE(Baslik(1), sepetBasligi);
    }

    // The fault first met: a basket answer without SEC, then "Hepsini Seç".
    void selectAllAfterABasketWithoutSelectionFlags()
    {
        MessageRecorder mesajlar;
        QCOMPARE(Yukle(Yukleme::Sepet), 2);
        const QJsonObject iyi = m_iyiCevaplar.value(Yukleme::Sepet);
        // SEC is looked up by name in the good basket answer, and that column is removed from the
        // definitions and from every row.
        m_cevaplar->Cevapla(Yukleme::Sepet, Boz(iyi, KolonSirasi(iyi, TabloBicimi::Sayi("SEC")), Bozma::Eksik));
        QCOMPARE(Yukle(Yukleme::Sepet), 2);
        QCOMPARE(mesajlar.Texts(), QStringList{QStringLiteral("Sunucunun cevabında \"SEC\" alanı yok.")});

        // After Button4 is clicked, both rows must hold SEC 1, so the rows kept from the good load
        // still carry a usable SEC column.
        m_pencere->sepetSekmesi->Button4->click();
        QCOMPARE(m_pencere->sepetSekmesi->sepet.RecordCount(), 2);
        for (int satir = 0; satir < 2; ++satir)
            QCOMPARE(m_pencere->sepetSekmesi->sepet.Value(satir, "SEC").toInt(), 1);
    }
};

QTEST_MAIN(TstSunucuCevaplari)
#include "tst_sunucucevaplari.moc"
