/*
 * Exercises the application server's remote methods end to end through the generated client,
 * against a fixture server loaded with demo data. Two connections stay open for the whole run: one
 * signed in as the type 3 dealer of customer 1 and one bound and signed in as the type 4 dealer of
 * customer 2. Each test starts from empty baskets for both dealers. Basket and order results are
 * checked through the client, and order counts are also read straight from the server's SQLite
 * file. A few tests start their own server or run the server binary to check start-up options.
 */
#include "client/server/tservermethods1client.h"
#include "platform/wire/errors.h"
#include "tests/support/serverfixture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using FT = MemTable::FieldType;

// The demo data set's fixed rows: user 1 is the type 3 dealer of customer 1 (chain 10+5),
// user 2 the type 4 dealer of customer 2, item 1 costs 100.00 with 20 % VAT.
TSonucBilgisi Dealer(int sirano = 1, int carino = 1, int tip = 3)
{
    TSonucBilgisi bilgi;
    bilgi.FSirano = sirano;
    bilgi.FCARINO = carino;
    bilgi.FMusteriTipi = tip;
    return bilgi;
}

// Scans rows in order and returns the first whose value in the named column equals the given
// variant, or -1 when none does. Tests use -1 both to assert absence and, through ">= 0",
// presence.
int Row(const MemTable &table, const QString &field, const QVariant &value)
{
    const int column = table.FieldIndex(field);
    for (int row = 0; row < table.RecordCount(); ++row)
        if (table.Value(row, column) == value)
            return row;
    return -1;
}

} // namespace

// Slots run in declaration order. initTestCase must succeed before anything else, because every
// helper uses the two shared connections it opens.
class TestAppServerMethods : public QObject
{
    Q_OBJECT

    ServerFixture m_server;
    wire::Connection m_connection; // the type 3 dealer of customer 1
    wire::Connection m_other;      // the type 4 dealer of customer 2

    // Without an argument the call goes out on the customer 1 dealer's connection, as do most
    // calls in the tests.
    TServerMethods1Client Client() { return TServerMethods1Client(m_connection); }
    // The connection of the dealer the record names.
    TServerMethods1Client Client(const TSonucBilgisi &who)
    {
        // Only sequence number 2 picks the second connection, so a forged record that keeps
        // sequence number 1 still goes out as the customer 1 dealer.
        return TServerMethods1Client(who.FSirano == 2 ? m_other : m_connection);
    }

    // Adds a basket line for the dealer in the record, on that dealer's own connection, with 20 %
    // VAT and the fixed 5 after the first discount that yields the 10+5 chain. The tests expect 1
    // for a stored line and 0 for an unknown item; out-of-range values raise wire::ServerError.
    int Add(int stokno, double miktar, const TSonucBilgisi &who = Dealer(), double fiyat = 100, double ind1 = 10)
    {
        // The customer number and sequence number come from the record itself, so passing a forged
        // record forges both.
        return Client(who).SepetEkle2(who, who.FCARINO, stokno, "", "", miktar, 20, fiyat, ind1, who.FSirano, 0, 5, 0,
                                      0);
    }

    // Counts orders for a customer by reading the server's database file directly, so the check
    // does not depend on any client method.
    int OrderCount(int carino)
    {
        // A separately named connection keeps this check apart from any default connection in the
        // process.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(m_server.DatabasePath());
        db.open();
        int count = 0;
        {
            QSqlQuery query(db);
            query.prepare("SELECT COUNT(*) FROM siparisler WHERE carino = ?");
            query.addBindValue(carino);
            query.exec();
            query.next();
            count = query.value(0).toInt();
        }
        db.close();
        // Dropping the last handle before removeDatabase stops Qt from warning that the connection
        // is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("check");
        return count;
    }

private slots:
    // Bind must come before SignedIn so the second dealer's computer is known when it signs in.
    void initTestCase()
    {
        QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
        m_connection = m_server.OpenConnection();
        QVERIFY2(m_server.Bind("BAYI4", "PC-BAYI4"), qPrintable(m_server.Error()));
        m_other = m_server.SignedIn("BAYI4", "PC-BAYI4");
        m_other.Open();
    }

    // Runs before every test. It empties both baskets, each through its own dealer's connection,
    // because a dealer cannot clear another customer's basket.
    void init()
    {
        Client().SepetHepsiniSil(Dealer());
        Client(Dealer(2, 2, 4)).SepetHepsiniSil(Dealer(2, 2, 4));
    }

    void knownAndUnknownComputer()
    {
        // The lookup of a known computer needs this machine's id; without one the test cannot run.
        if (m_server.ComputerId().isEmpty())
            QSKIP("this machine has no computer id to bind");
        wire::Connection withPassword = m_server.SignedIn(m_server.DemoUser(), m_server.ComputerId());
        withPassword.Open();
        const TSonucBilgisi known = TServerMethods1Client(withPassword).BuyukGetir(m_server.ComputerId());
        QVERIFY(known.FVarmi);
        QCOMPARE(known.FVersion, 3);
        QCOMPARE(known.FADI, m_server.DemoUser());
        QCOMPARE(known.FSIFRE, m_server.DemoPassword());
        QCOMPARE(known.FMusteriTipi, 3);
        QCOMPARE(known.FAKTIF, 1);
        QCOMPARE(known.FCARINO, 1);
        QVERIFY(!known.FCariAdi.isEmpty());
        QVERIFY(!known.FSaticiAdi.isEmpty());
        QVERIFY(known.FSaticiNo > 0);

        // An unknown computer gets a record equal to a default one except for the client version,
        // so every other field must stay at its default.
        const TSonucBilgisi unknown = Client().BuyukGetir("NO-SUCH-COMPUTER");
        QVERIFY(!unknown.FVarmi);
        TSonucBilgisi expected;
        expected.FVersion = 3;
        QCOMPARE(unknown, expected);
    }

    void configuredClientVersionReachesEveryComputer_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("lowest") << 1;
        QTest::newRow("older") << 2;
        QTest::newRow("newer") << 4;
        QTest::newRow("highest") << 999;
    }

    // Each data row starts a fresh server with --client-version and checks that the number reaches
    // both an unknown computer's record and, when this machine has an id, a known computer's
    // record.
    void configuredClientVersionReachesEveryComputer()
    {
        QFETCH(int, version);
        // A small item count keeps this extra server quick to start.
        ServerFixture server({true, {"--demo-items", "10", "--client-version", QString::number(version)}, false});
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        wire::Connection connection = server.OpenConnection();
        TServerMethods1Client client(connection);

        TSonucBilgisi expected;
        expected.FVersion = version;
        QCOMPARE(client.BuyukGetir("NO-SUCH-COMPUTER"), expected);
        if (!server.ComputerId().isEmpty()) {
            const TSonucBilgisi known = client.BuyukGetir(server.ComputerId());
            QVERIFY(known.FVarmi);
            QCOMPARE(known.FADI, server.DemoUser());
            QCOMPARE(known.FVersion, version);
        }
        connection.Close();
        // Stop returns the server's exit code, and 0 means a clean shutdown.
        QCOMPARE(server.Stop(), 0);
    }

    // Rows cover values below 1, above 999, not a number and empty.
    void clientVersionOutOfRangeStopsTheStart_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("four digits") << "1000";
        QTest::newRow("not a number") << "3a";
        QTest::newRow("empty") << "";
    }

    // The server binary is started directly, with every port set to 0. The value must be refused
    // with exit code 2 before the server listens and before the database file is created.
    void clientVersionOutOfRangeStopsTheStart()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        QProcess process;
        process.start(ZELVAN_APPSERVER_PATH, {"--client-version", value, "--listen", "127.0.0.1:0", "--db",
                                              dir.filePath("refused.sqlite"), "--web-port", "0", "--tls-port", "0"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(!process.readAllStandardOutput().contains("listening"));
        const QString error = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(error.contains("--client-version wants a number from 1 to 999"), qPrintable(error));
        // A missing file shows the option was checked before the database was opened.
        QVERIFY(!QFile::exists(dir.filePath("refused.sqlite")));
    }

    void helpListsTheClientVersion()
    {
        QProcess process;
        process.start(ZELVAN_APPSERVER_PATH, {"--help"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("--client-version <N>"));
    }

    // Checks the field names and types of the stock search result, then item 1's customer price.
    // With the chain 10+5, 100.00 becomes 90.00 and then 85.50, and 85.50 plus 20 % VAT is 102.60.
    // K 0 marks an item outside any campaign.
    void stockColumnsAndCustomerPrice()
    {
        const MemTable stok = Client().StokAraGetir("ZL-000001", Dealer());
        const QList<QPair<QString, FT>> columns = {
            {"DURUM", FT::Integer}, {"OEM1", FT::Text}, {"OEM2", FT::Text}, {"OEM3", FT::Text}, {"BARKOD", FT::Text},
            {"ADI", FT::Text}, {"OEM4", FT::Text}, {"STOK_STOKNO", FT::Integer}, {"FINISHKOD", FT::Text},
            {"URETICIKODU", FT::Text}, {"RESIM", FT::Integer}, {"BARKOD_BARKODNO", FT::Integer},
            {"DIGERADI", FT::Text}, {"DPKOD", FT::Text}, {"OEMNO", FT::Text}, {"BIRIM", FT::Text},
            {"MARKA", FT::Text}, {"MODEL", FT::Text}, {"ANAGRUP", FT::Text}, {"OZELKOD", FT::Text},
            {"KALAN", FT::Float}, {"PKOD", FT::Text}, {"KDV", FT::Float}, {"ALINANSIPARIS", FT::Float},
            {"VERILENSIPARIS", FT::Float}, {"LISTEFIYAT1", FT::Float}, {"KAMPFIYAT", FT::Float},
            {"FIYAT", FT::Float}, {"Y", FT::Integer}, {"K", FT::Integer}, {"INDIRIMYAZI", FT::Text},
            {"NETFIYAT", FT::Float}, {"KDVDAHIL", FT::Float}, {"IND1", FT::Float}, {"IND2", FT::Float},
            {"IND3", FT::Float}, {"IND4", FT::Float}};
        for (const auto &[name, type] : columns) {
            const int index = stok.FieldIndex(name);
            QVERIFY2(index >= 0, qPrintable(name));
            QVERIFY2(stok.FieldAt(index).type == type, qPrintable(name));
        }
        const int row = Row(stok, "STOK_STOKNO", 1);
        QVERIFY(row >= 0);
        QCOMPARE(stok.Value(row, "FIYAT").toDouble(), 100.0);
        QCOMPARE(stok.Value(row, "IND1").toDouble(), 10.0);
        QCOMPARE(stok.Value(row, "IND2").toDouble(), 5.0);
        QCOMPARE(stok.Value(row, "INDIRIMYAZI").toString(), QString("10+5"));
        QCOMPARE(stok.Value(row, "NETFIYAT").toDouble(), 85.50);
        QCOMPARE(stok.Value(row, "KDVDAHIL").toDouble(), 102.60);
        QCOMPARE(stok.Value(row, "K").toInt(), 0);
    }

    // An empty search returns between 1 and 100 rows. Rows with K 1 are priced at their campaign
    // price with no discount, so the net price equals the price. Other rows use the first list
    // price and the customer's 10+5 chain. At least one campaign row must appear.
    void campaignItemsHaveNoChain()
    {
        const MemTable stok = Client().StokAraGetir("", Dealer());
        QVERIFY(stok.RecordCount() > 0);
        QVERIFY(stok.RecordCount() <= 100);
        int campaigns = 0;
        for (int row = 0; row < stok.RecordCount(); ++row) {
            const double fiyat = stok.Value(row, "FIYAT").toDouble();
            if (stok.Value(row, "K").toInt() == 1) {
                ++campaigns;
                QCOMPARE(fiyat, stok.Value(row, "KAMPFIYAT").toDouble());
                QCOMPARE(stok.Value(row, "IND1").toDouble(), 0.0);
                QCOMPARE(stok.Value(row, "NETFIYAT").toDouble(), fiyat);
            } else {
                QCOMPARE(fiyat, stok.Value(row, "LISTEFIYAT1").toDouble());
                QCOMPARE(stok.Value(row, "INDIRIMYAZI").toString(), QString("10+5"));
            }
        }
        QVERIFY(campaigns > 0);
    }

    // Case, dashes, blanks, dots and slashes are ignored, and a barcode also finds item 1. Quote
    // and comment text and percent signs must match literally rather than change the query.
    void searchIgnoresCaseTurkishLettersAndSeparators_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("findsItem1");
        QTest::newRow("code as written") << "ZL-000001" << true;
        QTest::newRow("lower case, blank instead of dash") << "zl 000001" << true;
        QTest::newRow("dots and slashes") << "z.l/000.001" << true;
        QTest::newRow("barcode") << "8690000000012" << true;
        QTest::newRow("other code") << "ZL-000002" << false;
        QTest::newRow("injection text is a plain search") << "' OR 1=1 --" << false;
        QTest::newRow("like wildcards are plain letters") << "%%%" << false;
    }

    void searchIgnoresCaseTurkishLettersAndSeparators()
    {
        QFETCH(QString, kod);
        QFETCH(bool, findsItem1);
        const MemTable stok = Client().StokAraGetir(kod, Dealer());
        QCOMPARE(Row(stok, "STOK_STOKNO", 1) >= 0, findsItem1);
        // When item 1 is absent, fewer than 100 rows shows the text did not act as a match-all.
        if (!findsItem1)
            QVERIFY(stok.RecordCount() < 100);
    }

    // "fren balatası" written with a dotless ı must find exactly the rows the upper-case form
    // finds. The last search shows a match may sit inside the name rather than at its start.
    void searchByNameWithTurkishLetters()
    {
        const MemTable folded = Client().StokAraGetir("FREN BALATASI", Dealer());
        const MemTable typed = Client().StokAraGetir("fren balatası", Dealer());
        QVERIFY(folded.RecordCount() > 0);
        QCOMPARE(typed.RecordCount(), folded.RecordCount());
        for (int row = 0; row < folded.RecordCount(); ++row)
            QVERIFY(folded.Value(row, "ADI").toString().contains(QString::fromUtf8("FREN BALATASI")));
        QVERIFY(Client().StokAraGetir("BALATASI", Dealer()).RecordCount() > 0); // inside the name
    }

    // Takes one item with a picture and one without from the empty search. ResimVer5 returns the
    // picture bytes and writes their count into boy, which starts at -1 so the write is visible.
    void itemPicture()
    {
        const MemTable stok = Client().StokAraGetir("", Dealer());
        const int with = Row(stok, "RESIM", 1);
        const int without = Row(stok, "RESIM", 0);
        QVERIFY(with >= 0 && without >= 0);
        qint64 boy = -1;
        const QByteArray jpeg = Client().ResimVer5(stok.Value(with, "STOK_STOKNO").toInt(), boy);
        QCOMPARE(boy, qint64(jpeg.size()));
        QVERIFY(jpeg.size() >= 1200);
        // The first two bytes are the JPEG start-of-image marker.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QVERIFY(Client().ResimVer5(stok.Value(without, "STOK_STOKNO").toInt(), boy).isEmpty());
        // An item without a picture gives no bytes and a size of 0.
        QCOMPARE(boy, qint64(0));
    }

    // Adds 3 of item 1 at 100.00 and checks the basket fields and amounts. The gross amount is
    // 300.00; the net unit price is 85.50, so the net amount is 256.50 and the discount 43.50. VAT
    // at 20 % of 256.50 is 51.30. A new line starts selected.
    void basketLineAmounts()
    {
        QCOMPARE(Add(1, 3), 1);
        const MemTable sepet = Client().SepetVer2(1);
        const QList<QPair<QString, FT>> columns = {
            {"SEC", FT::Integer}, {"VERILISTARIHI", FT::DateTime}, {"SIRANO", FT::Integer}, {"TARIH", FT::Date},
            {"STOKNO", FT::Integer}, {"BARKOD", FT::Text}, {"STOKADI", FT::Text}, {"MIKTAR", FT::Float},
            {"BIRIMFIYAT", FT::Float}, {"TUTAR", FT::Float}, {"INDIRIMYAZI", FT::Text},
            {"INDIRIMORANI1", FT::Float}, {"INDIRIMORANI4", FT::Float}, {"INDIRIMTUTAR", FT::Float},
            {"NETBIRIMFIYAT", FT::Float}, {"KDV", FT::Float}, {"VERGITUTARI", FT::Float}, {"NETTUTAR", FT::Float},
            {"SAAT", FT::Text}, {"VEREN", FT::Text}, {"MARKA", FT::Text}, {"FINISHKOD", FT::Text},
            {"MODEL", FT::Text}, {"DURUM", FT::Integer}, {"KALAN", FT::Float}};
        for (const auto &[name, type] : columns) {
            const int index = sepet.FieldIndex(name);
            QVERIFY2(index >= 0, qPrintable(name));
            QVERIFY2(sepet.FieldAt(index).type == type, qPrintable(name));
        }
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(sepet.Value(0, "SEC").toInt(), 1);
        QCOMPARE(sepet.Value(0, "STOKNO").toInt(), 1);
        QCOMPARE(sepet.Value(0, "MIKTAR").toDouble(), 3.0);
        QCOMPARE(sepet.Value(0, "TUTAR").toDouble(), 300.0);
        QCOMPARE(sepet.Value(0, "INDIRIMTUTAR").toDouble(), 43.50);
        QCOMPARE(sepet.Value(0, "NETTUTAR").toDouble(), 256.50);
        QCOMPARE(sepet.Value(0, "NETBIRIMFIYAT").toDouble(), 85.50);
        QCOMPARE(sepet.Value(0, "VERGITUTARI").toDouble(), 51.30);
        QCOMPARE(sepet.Value(0, "INDIRIMYAZI").toString(), QString("10+5"));
        QCOMPARE(sepet.Value(0, "VEREN").toString(), QString("BAYI3"));
    }

    // SIRANO of a basket row is the line id that later update, select and delete calls take.
    void basketChangeSelectDelete()
    {
        QCOMPARE(Add(1, 3), 1);
        QCOMPARE(Add(2, 1), 1);
        MemTable sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.RecordCount(), 2);
        const int first = sepet.Value(Row(sepet, "STOKNO", 1), "SIRANO").toInt();

        // Rewrites the line to 5 at 100.00, so its gross amount becomes 500.00.
        QCOMPARE(Client().SepetGuncelle2(Dealer(), 1, 0, "", "", 5, 20, 100, 10, 1, first, 5, 0, 0), 1);
        sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.Value(Row(sepet, "SIRANO", first), "TUTAR").toDouble(), 500.0);

        // Selection is stored per line and can be switched off and back on.
        Client().SepetSecimGuncelle(first, 0);
        sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.Value(Row(sepet, "SIRANO", first), "SEC").toInt(), 0);
        Client().SepetSecimGuncelle(first, 1);
        sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.Value(Row(sepet, "SIRANO", first), "SEC").toInt(), 1);

        // Deleting one line leaves the other in place; the SepetHepsiniSil call below then empties
        // the basket.
        Client().SepetSatirSil(Dealer(), first, "x-y");
        sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(Row(sepet, "SIRANO", first), -1);

        Client().SepetHepsiniSil(Dealer());
        QCOMPARE(Client().SepetVer2(1).RecordCount(), 0);
    }

    void unknownItemStoresNothing()
    {
        // An item number that does not exist gives 0 and stores no line.
        QCOMPARE(Add(99999999, 1), 0);
        QCOMPARE(Client().SepetVer2(1).RecordCount(), 0);
    }

    // Each row holds one value the server refuses: a quantity that overflows, is fractional, above
    // 10000, zero or negative; a discount above 100 or negative; or a price that is negative, zero
    // or ten million.
    void refusedValuesStoreNothingAndTheBasketStaysReadable_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("ind1");
        QTest::newRow("quantity 1e308") << 1e308 << 100.0 << 10.0;
        QTest::newRow("quantity 0.5") << 0.5 << 100.0 << 10.0;
        QTest::newRow("quantity 10001") << 10001.0 << 100.0 << 10.0;
        QTest::newRow("quantity 0") << 0.0 << 100.0 << 10.0;
        QTest::newRow("negative quantity") << -2.0 << 100.0 << 10.0;
        QTest::newRow("discount 150") << 1.0 << 100.0 << 150.0;
        QTest::newRow("negative discount") << 1.0 << 100.0 << -5.0;
        QTest::newRow("price -1") << 1.0 << -1.0 << 10.0;
        QTest::newRow("price 0") << 1.0 << 0.0 << 10.0;
        QTest::newRow("price of ten million") << 1.0 << 1e7 << 10.0;
    }

    // Both adding and updating with the refused value must raise wire::ServerError and leave the
    // existing line at quantity 1.
    void refusedValuesStoreNothingAndTheBasketStaysReadable()
    {
        QFETCH(double, miktar);
        QFETCH(double, fiyat);
        QFETCH(double, ind1);
        QCOMPARE(Add(1, 1), 1);
        const int sirano = Client().SepetVer2(1).Value(0, "SIRANO").toInt();

        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Add(2, miktar, Dealer(), fiyat, ind1));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().SepetGuncelle2(Dealer(), 1, 1, "", "", miktar, 20, fiyat,
                                                                            ind1, 1, sirano, 0, 0, 0));
        const MemTable sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(sepet.Value(0, "MIKTAR").toDouble(), 1.0);
        // SepetHepsiniSil returns the number of lines it removed: 1 here, 2 in the next test.
        QCOMPARE(Client().SepetHepsiniSil(Dealer()), 1);
    }

    // Writes an extreme quantity and price into the table directly. 1e308 times 1e308 overflows a
    // double, so that line's gross amount comes back null while the other line still reads
    // normally.
    void storedRowWithoutAWireFormLeavesTheBasketReadable()
    {
        QCOMPARE(Add(1, 1), 1);
        QCOMPARE(Add(2, 1), 1);
        // data written before the server checked its values
        QVERIFY(
            m_server.Execute("UPDATE sepet SET miktar = 1e308, birimfiyat = 1e308 WHERE stokno = 1 AND carino = 1") == 1);
        const MemTable sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.RecordCount(), 2);
        const int row = Row(sepet, "STOKNO", 1);
        QVERIFY(sepet.IsNull(row, sepet.FieldIndex("TUTAR")));
        QCOMPARE(sepet.Value(Row(sepet, "STOKNO", 2), "MIKTAR").toDouble(), 1.0);
        QCOMPARE(Client().SepetHepsiniSil(Dealer()), 2);
    }

    // Customer 2's dealer adds a line. Every attempt by customer 1's dealer to change, select,
    // delete, clear, add to or read customer 2's basket must raise wire::ServerError.
    void customerCannotTouchAnotherCustomersLine()
    {
        const TSonucBilgisi other = Dealer(2, 2, 4);
        QCOMPARE(Add(1, 2, other), 1);
        const int foreign = Client(other).SepetVer2(2).Value(0, "SIRANO").toInt();

        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().SepetSatirSil(Dealer(), foreign, "x-y"));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError,
                                 Client().SepetGuncelle2(Dealer(), 1, 0, "", "", 9, 20, 100, 0, 1, foreign, 0, 0, 0));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().SepetSecimGuncelle(foreign, 0));
        // The forged record keeps sequence number 1, so it still goes out on customer 1's
        // connection while naming customer 2. The server must reject the mismatch rather than
        // trust the record.
        TSonucBilgisi forged = Dealer();
        forged.FCARINO = 2;
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().SepetHepsiniSil(forged));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Add(1, 1, forged));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().SepetVer2(2));

        // Customer 2's line is left exactly as added: quantity 2 and still selected.
        const MemTable sepet = Client(other).SepetVer2(2);
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(sepet.Value(0, "MIKTAR").toDouble(), 2.0);
        QCOMPARE(sepet.Value(0, "SEC").toInt(), 1);
    }

    // With item 2 unselected, the order takes only the selected line. It adds exactly one order
    // row and leaves the unselected line in the basket.
    void orderTakesSelectedLinesOnce()
    {
        QCOMPARE(Add(1, 3), 1);
        QCOMPARE(Add(2, 1), 1);
        MemTable sepet = Client().SepetVer2(1);
        const int unselected = sepet.Value(Row(sepet, "STOKNO", 2), "SIRANO").toInt();
        Client().SepetSecimGuncelle(unselected, 0);
        const int before = OrderCount(1);

        QVERIFY(Client().SiparisKaydet(Dealer(), 1, 2, 1, "Öğleden önce", 1, 1));
        QCOMPARE(OrderCount(1), before + 1);
        sepet = Client().SepetVer2(1);
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(sepet.Value(0, "SIRANO").toInt(), unselected);

        // the reply got lost and the client sends the same order again
        QVERIFY(Client().SiparisKaydet(Dealer(), 1, 2, 1, "Öğleden önce", 1, 1));
        QCOMPARE(OrderCount(1), before + 1);
        QCOMPARE(Client().SepetVer2(1).RecordCount(), 1);
        QVERIFY(!Client().SiparisKaydet(Dealer(), 1, 2, 1, "başka bir not", 1, 1));

        // After the order, BalonGetir returns one row with five fields: the first is 1 and the
        // last is a float.
        const MemTable balon = Client().BalonGetir(Dealer());
        QCOMPARE(balon.RecordCount(), 1);
        QCOMPARE(balon.FieldCount(), 5);
        QCOMPARE(balon.Value(0, 0).toInt(), 1);
        QVERIFY(balon.FieldAt(4).type == FT::Float);
    }

    // Both an empty basket and a basket whose only line is unselected give false. No order is
    // stored, and the unselected line stays.
    void orderWithNothingSelected()
    {
        const TSonucBilgisi other = Dealer(2, 2, 4);
        const int before = OrderCount(2);
        QVERIFY(!Client(other).SiparisKaydet(other, 2, 2, 1, "", 2, 1));
        QCOMPARE(Add(1, 1, other), 1);
        Client(other).SepetSecimGuncelle(Client(other).SepetVer2(2).Value(0, "SIRANO").toInt(), 0);
        QVERIFY(!Client(other).SiparisKaydet(other, 2, 2, 1, "", 2, 1));
        QCOMPARE(OrderCount(2), before);
        QCOMPARE(Client(other).SepetVer2(2).RecordCount(), 1);
    }

    // A 1001-character note is longer than the order table's column. The call raises
    // wire::ServerError before any order is stored or the basket is emptied.
    void orderNoteLongerThanItsColumnIsRefused()
    {
        QCOMPARE(Add(1, 1), 1);
        const int before = OrderCount(1);
        QVERIFY_THROWS_EXCEPTION(wire::ServerError,
                                 Client().SiparisKaydet(Dealer(), 1, 2, 1, QString(1001, u'x'), 1, 1));
        QCOMPARE(OrderCount(1), before);
        QCOMPARE(Client().SepetVer2(1).RecordCount(), 1);
    }

    // The cargo firm comes from the list for cargo type 2, which does not match the type the order
    // names. The order gives false and the line stays in the basket.
    void orderWithAFirmOfAnotherCargoType()
    {
        QCOMPARE(Add(1, 1), 1);
        const MemTable firms = Client().KargolarVer(2);
        QVERIFY(!Client().SiparisKaydet(Dealer(), 1, 2, 1, "", 1, firms.Value(0, "SIRANO").toInt()));
        QCOMPARE(Client().SepetVer2(1).RecordCount(), 1);
    }

    // Delivery choices have at least three rows, with an integer first field and a text second
    // field. Each cargo type lists at least one firm with name, id and warning fields. An unknown
    // type gives an empty table rather than an error.
    void deliveryAndCargoChoices()
    {
        const MemTable teslim = Client().TeslimVer();
        QVERIFY(teslim.RecordCount() >= 3);
        QVERIFY(teslim.FieldAt(0).type == FT::Integer);
        QVERIFY(teslim.FieldAt(1).type == FT::Text);
        const MemTable kargo = Client().KargoVer();
        QVERIFY(kargo.RecordCount() >= 2);
        for (int row = 0; row < kargo.RecordCount(); ++row) {
            const MemTable firms = Client().KargolarVer(kargo.Value(row, 0).toInt());
            QVERIFY(firms.RecordCount() > 0);
            QVERIFY(firms.HasField("ADI") && firms.HasField("SIRANO") && firms.HasField("UYARI"));
        }
        QCOMPARE(Client().KargolarVer(999).RecordCount(), 0);
    }

    // The ticker text carries HTML bold tags. Each banner call writes its byte count into size.
    // The top banner is PNG or JPEG, the strip is a GIF with more than one frame that Qt can read,
    // and the bottom one is a BMP.
    void tickerBannersAndAdvertisements()
    {
        QVERIFY(Client().KayanYaziGetir().contains("<b>"));
        qint64 size = 0;
        const QByteArray top = Client().BannerResimVer(size);
        QCOMPARE(size, qint64(top.size()));
        QVERIFY(top.startsWith("\x89PNG") || top.startsWith("\xFF\xD8"));

        QByteArray strip = Client().BannerResimVer2(size);
        QCOMPARE(size, qint64(strip.size()));
        QVERIFY(strip.startsWith("GIF89a"));
        QBuffer buffer(&strip);
        QImageReader reader(&buffer, "gif");
        QVERIFY(reader.supportsAnimation());
        QVERIFY(reader.imageCount() > 1);
        QVERIFY(!reader.read().isNull());

        const QByteArray bottom = Client().BannerResimVer3(size);
        QCOMPARE(size, qint64(bottom.size()));
        QVERIFY(bottom.startsWith("BM"));
        // Opening advertisements are numbered from 0 to count - 1, so asking for index count must
        // raise wire::ServerError. Each picture arrives hex-encoded in a string.
        const int count = Client().AcilisReklamAdet();
        QVERIFY(count >= 1);
        const TAcilisEkran first = Client().AcilisREklamVer(0);
        QVERIFY(!first.FBaslik.isEmpty());
        QVERIFY(!first.FArama.isEmpty());
        QVERIFY(QByteArray::fromHex(first.FResim.toLatin1()).startsWith("\xFF\xD8"));
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, Client().AcilisREklamVer(count));
    }

    // Echo returns its text unchanged, and reverse works on characters, so "abç" becomes "çba". A
    // method the server does not answer raises wire::ServerError naming the method, and the
    // connection stays open afterwards.
    void diagnosticsAndMissingMethods()
    {
        QCOMPARE(Client().EchoString("Zelvan"), QString("Zelvan"));
        QCOMPARE(Client().ReverseString("abç"), QString("çba"));
        try {
            Client().OncekiSiparisler(1);
            QFAIL("answered");
        } catch (const wire::ServerError &error) {
            QVERIFY(error.Message().contains("OncekiSiparisler"));
        }
        QVERIFY(m_connection.IsOpen());
    }

    // Both connections are closed before the server stops; Stop must report exit code 0.
    void cleanupTestCase()
    {
        m_connection.Close();
        m_other.Close();
        QCOMPARE(m_server.Stop(), 0);
    }
};

// Runs the tests with a core application and no GUI application object.
QTEST_GUILESS_MAIN(TestAppServerMethods)
#include "tst_appservermethods.moc"
