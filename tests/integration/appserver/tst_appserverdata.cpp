/*
 * Exercises the server's data rules directly on a temporary SQLite file, with no network.
 * initTestCase migrates the file and fills it with 300 demo items. The slots cover search keys,
 * rounding, basket line amounts, migrations, stock search, per-thread connections, the method
 * registry, demo data, failed writes, password hashing, sign-in, authorisation and LoginLimiter.
 * Most slots share m_database, and some depend on state they leave behind: the BAYI3 binding and
 * the session rows stay in place. Slots that need a different schema or fresh data open their own
 * Database in m_dir.
 */
#include "appserver/auth/loginlimiter.h"
#include "appserver/auth/passwordhash.h"
#include "appserver/auth/signin.h"
#include "appserver/db/database.h"
#include "appserver/db/migrations.h"
#include "appserver/db/query.h"
#include "appserver/db/searchkey.h"
#include "appserver/demo/demodata.h"
#include "appserver/methods/authorisation.h"
#include "appserver/methods/basketmethods.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/ordermethods.h"
#include "appserver/methods/pricing.h"
#include "appserver/methods/stockmethods.h"
#include "protocol/catalogue.h"
#include "protocol/yuvarla.h"

#include <QSqlRecord>

#include <algorithm>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The server's rules over a real SQLite file, without the network.
class TestAppServerData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase and reset in cleanupTestCase, so its connections close before the
    // temporary directory is removed.
    std::unique_ptr<Database> m_database;

private slots:
    void initTestCase()
    {
        // searchIsBoundedAndPlain relies on the 300 items filled here.
        m_database = std::make_unique<Database>(m_dir.filePath("data.sqlite"));
        const QSqlDatabase db = m_database->Connection();
        Migrate(db);
        demodata::Fill(db, 300);
    }

    void cleanupTestCase() { m_database.reset(); }

    void searchKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // Traced: spaces, dashes, dots and the slash are dropped and letters are upper-cased, so
        // "1K0 615-301.aa/B" becomes "1K0615301AAB".
        QTest::newRow("separators dropped") << "1K0 615-301.aa/B" << "1K0615301AAB";
        // Turkish letters fold to plain ASCII upper case, in either case: ğüşöçı becomes GUSOCI.
        QTest::newRow("Turkish lower case") << QString::fromUtf8("ğüşöçı") << "GUSOCI";
        QTest::newRow("Turkish upper case") << QString::fromUtf8("ĞÜŞÖÇİ") << "GUSOCI";
        QTest::newRow("dotted i of other locales") << "iI" << "II";
        // The apostrophe and the equals sign stay in the key, while spaces and dashes are dropped.
        QTest::newRow("quotes kept") << "' OR 1=1 --" << "'OR1=1";
        QTest::newRow("empty") << "" << "";
    }

    void searchKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(SearchKey(text), key);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("two");
        QTest::addColumn<double>("three");
        // As a double, 2.675 lies just below 2.675, so binary rounding would give 2.67. The
        // expected 2.68 shows rounding works on the decimal form.
        QTest::newRow("half up on the decimal form") << 2.675 << 2.68 << 2.675;
        // Halves round away from zero, so -1.005 becomes -1.01 at two decimals.
        QTest::newRow("half away from zero") << -1.005 << -1.01 << -1.005;
        // Traced: 15.7485 becomes 15.75 at two decimals and 15.749 at three.
        QTest::newRow("three decimals") << 15.7485 << 15.75 << 15.749;
        QTest::newRow("whole") << 100.0 << 100.0 << 100.0;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, two);
        QFETCH(double, three);
        QCOMPARE(Yuvarla2(value), two);
        QCOMPARE(Yuvarla3(value), three);
    }

    void lineAmounts_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("ind1");
        QTest::addColumn<double>("ind2");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("netBirim");
        QTest::addColumn<double>("vergi");
        // Traced: 3 × 100 = 300, 10% off gives 270, and a further 5% gives 256.50. The discount is
        // 43.50, the net unit price 85.50, and 20% VAT on 256.50 is 51.30.
        QTest::newRow("chain 10+5") << 3.0 << 100.0 << 10.0 << 5.0 << 20.0 << 43.50 << 256.50 << 85.50 << 51.30;
        // Traced: 3 × 33.33 = 99.99, and 12.5% of that is 12.49875, which rounds to 12.50. The net
        // is 87.49, the net unit price 29.163 rounds to 29.16, and 18% VAT of 87.49 is 15.7482,
        // expected as 15.748.
        QTest::newRow("12.5 on 33.33") << 3.0 << 33.33 << 12.5 << 0.0 << 18.0 << 12.50 << 87.49 << 29.16 << 15.748;
        // A negative discount rate leaves the price untouched, so the net is 50 and the VAT is 10.
        QTest::newRow("negative rate ignored") << 1.0 << 50.0 << -5.0 << 0.0 << 20.0 << 0.0 << 50.0 << 50.0 << 10.0;
    }

    void lineAmounts()
    {
        QFETCH(double, miktar);
        QFETCH(double, fiyat);
        QFETCH(double, ind1);
        QFETCH(double, ind2);
        QFETCH(double, kdv);
        // Only the first two of the four discount rates are used here, and the others are 0.
        const SatirTutarlari line = SepetSatiriHesapla(miktar, fiyat, {ind1, ind2, 0, 0}, kdv);
        QTEST(line.indirimTutar, "indirim");
        QTEST(line.netTutar, "net");
        QTEST(line.netBirimFiyat, "netBirim");
        QTEST(line.vergiTutari, "vergi");
    }

    void migrationsRunOnce()
    {
        const QSqlDatabase db = m_database->Connection();
        QCOMPARE(SchemaVersion(db), LatestSchemaVersion());
        // A second Migrate must add no version row, so schema_version keeps exactly one row per
        // version.
        Migrate(db);
        QCOMPARE(Scalar(db, "SELECT COUNT(*) FROM schema_version").toInt(), LatestSchemaVersion());
        QCOMPARE(Scalar(db, "PRAGMA journal_mode").toString(), QString("wal"));
        QCOMPARE(Scalar(db, "PRAGMA foreign_keys").toInt(), 1);
    }

    // Every word of the text starts a word of the name or a code, in any order; a code typed
    // with blanks is still found whole.
    void searchMatchesEveryWordInAnyOrder_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("bulunur");
        QTest::newRow("model words") << "VELDA 2.0" << true;
        QTest::newRow("model words, other order, lower case") << "2.0 velda" << true;
        QTest::newRow("part and model") << QString::fromUtf8("fren velda") << true;
        QTest::newRow("name words reversed") << QString::fromUtf8("BALATASI FREN") << true;
        QTest::newRow("word starts") << QString::fromUtf8("bal fr") << true;
        QTest::newRow("name word and code") << QString::fromUtf8("ZL velda") << true;
        QTest::newRow("two models never meet") << QString::fromUtf8("VELDA TARSA") << false;
        // ELDA appears only inside VELDA and starts no word or code, so nothing is found.
        QTest::newRow("middle of a word") << QString::fromUtf8("ELDA 2.0") << false;
    }
    void searchMatchesEveryWordInAnyOrder()
    {
        QFETCH(QString, kod);
        QFETCH(bool, bulunur);
        // Besides found or not, every returned row is checked: each word of the text must be the
        // start of a word of ADI or of the search key of one of the code columns.
        const MemTable sonuc = stockmethods::StokAraGetir(m_database->Connection(), kod, 1);
        QCOMPARE(sonuc.RecordCount() > 0, bulunur);
        const QStringList kelimeler = WordKeys(kod);
        const QStringList kodlar = {"PKOD", "OEM1", "OEM2", "OEM3", "OEM4", "URETICIKODU", "BARKOD", "FINISHKOD"};
        for (int satir = 0; satir < sonuc.RecordCount(); ++satir) {
            QStringList anahtarlar = WordKeys(sonuc.Value(satir, "ADI").toString());
            for (const QString &alan : kodlar)
                anahtarlar << SearchKey(sonuc.Value(satir, alan).toString());
            for (const QString &kelime : kelimeler) {
                const bool var = std::any_of(anahtarlar.cbegin(), anahtarlar.cend(),
                                             [&](const QString &a) { return !a.isEmpty() && a.startsWith(kelime); });
                QVERIFY2(var, qPrintable(sonuc.Value(satir, "ADI").toString() + " / " + kelime));
            }
        }
    }

    void searchFindsTheSameInAnyOrder()
    {
        const QSqlDatabase db = m_database->Connection();
        // The stock numbers are sorted, so only the set found counts, not the order of rows.
        const auto stoknolar = [&db](const QString &kod) {
            QList<int> liste;
            const MemTable sonuc = stockmethods::StokAraGetir(db, kod, 1);
            for (int satir = 0; satir < sonuc.RecordCount(); ++satir)
                liste << sonuc.Value(satir, "STOK_STOKNO").toInt();
            std::sort(liste.begin(), liste.end());
            return liste;
        };
        const QList<int> ileri = stoknolar(QString::fromUtf8("hava filtresi velda"));
        QVERIFY(!ileri.isEmpty());
        // Reversed words, upper case and the dotted capital İ must still find exactly the same
        // items.
        QCOMPARE(stoknolar(QString::fromUtf8("VELDA FİLTRESİ HAVA")), ileri);
        // A code typed in pieces is the whole code, found as before.
        QCOMPARE(stoknolar("zl 000 001").first(), 1);
    }

    void searchIsBoundedAndPlain()
    {
        const QSqlDatabase db = m_database->Connection();
        // An empty text returns exactly the first page. The quoted text finds nothing.
        QCOMPARE(stockmethods::StokAraGetir(db, "", 1).RecordCount(), stockmethods::FirstPageSize);
        QCOMPARE(stockmethods::StokAraGetir(db, "' OR 1=1 --", 1).RecordCount(), 0);
        // A lone underscore finds no item.
        QCOMPARE(stockmethods::StokAraGetir(db, "_", 1).RecordCount(), 0);
        // The stock table still holds all 300 items after these searches.
        QCOMPARE(Scalar(db, "SELECT COUNT(*) FROM stoklar").toInt(), 300);
    }

    void eachThreadHasItsOwnConnection()
    {
        QString other;
        // The other thread gets its own named connection from the same Database, and
        // CloseThisThread removes it before the thread ends.
        QThread *thread = QThread::create([&]() {
            other = m_database->Connection().connectionName();
            m_database->CloseThisThread();
        });
        thread->start();
        thread->wait();
        delete thread;
        QVERIFY(!other.isEmpty());
        QVERIFY(other != m_database->Connection().connectionName());
        // After CloseThisThread, the other thread's connection name is no longer registered.
        QVERIFY(!QSqlDatabase::contains(other));
    }

    void everyHandlerIsACatalogueMethod()
    {
        // Every handler name in the registry must have a catalogue entry. The two names checked
        // first show the registry is not empty.
        const QStringList names = ServerMethods().Names();
        QVERIFY(names.contains("StokAraGetir") && names.contains("SiparisKaydet"));
        for (const QString &name : names)
            QVERIFY2(catalogue::Find(name), qPrintable(name));
    }

    void demoDataIsTheSameEveryTime()
    {
        // Builds a fresh database with 50 items and joins every value of six tables, leaving out
        // sifreozeti. Two such builds must produce the same bytes.
        auto digest = [this](const QString &file) {
            Database database(m_dir.filePath(file));
            const QSqlDatabase db = database.Connection();
            Migrate(db);
            demodata::Fill(db, 50);
            QByteArray all;
            for (const char *table : {"cariler", "kullanicilar", "stoklar", "stokanahtarlari", "resimler", "bannerlar"}) {
                QSqlQuery query = Run(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
                while (query.next())
                    for (int i = 0; i < query.record().count(); ++i)
                        if (query.record().fieldName(i) != QLatin1String("sifreozeti")) // salted anew each time
                            all += query.value(i).toByteArray() + '|';
            }
            return all;
        };
        const QByteArray first = digest("demo-a.sqlite");
        // More than 10000 bytes shows the comparison covers real data, not two empty strings.
        QVERIFY(first.size() > 10000);
        QCOMPARE(digest("demo-b.sqlite"), first);
    }

    void failedChangeLeavesNothing()
    {
        const QSqlDatabase db = m_database->Connection();
        // Fields are in the same order as in whoMayActForWhom: user 1, type 3, own customer 1, no
        // salesperson number, active.
        const Caller dealer{1, 3, 1, 0, true, "BAYI3"};
        basketmethods::SatirGirdisi line;
        line.carino = 1;
        line.stokno = 1;
        line.fiyat = 100;
        // An infinite quantity is refused with InvalidValue before anything is written.
        line.miktar = std::numeric_limits<double>::infinity();
        QVERIFY_THROWS_EXCEPTION(InvalidValue, basketmethods::SepetEkle2(db, dealer, line));
        line.miktar = 1;
        line.stokno = 99999999; // no such item
        // An unknown item returns 0. The following count shows neither attempt left a basket row.
        QCOMPARE(basketmethods::SepetEkle2(db, dealer, line), 0);
        QCOMPARE(Scalar(db, "SELECT COUNT(*) FROM sepet").toInt(), 0);
        // An order naming a delivery option that does not exist is not saved, and no order row
        // with that option remains.
        QVERIFY(!ordermethods::SiparisKaydet(db, {1, 999, 1, "", 1, 1}).kaydedildi); // no such delivery option
        QCOMPARE(Scalar(db, "SELECT COUNT(*) FROM siparisler WHERE carino = 1 AND teslimid = 999").toInt(), 0);
    }

    void plainPasswordsAreHashedByTheMigration()
    {
        Database database(m_dir.filePath("version1.sqlite"));
        const QSqlDatabase db = database.Connection();
        // Stops the schema at version 1, where the plain sifre column exists. The full Migrate
        // after the insert must replace it with hashes.
        Migrate(db, 1);
        Run(db, "INSERT INTO kullanicilar (sirano, adi, sifre, musteritipi) VALUES (1, 'ESKI', 'Gizli-1234', 3), "
                "(2, 'BOS', '', 3)");
        Migrate(db);
        QSqlQuery columns = Run(db, "PRAGMA table_info(kullanicilar)");
        while (columns.next())
            QVERIFY2(columns.value(1).toString() != QLatin1String("sifre"), "the plain column is still there");
        const QString hash = Scalar(db, "SELECT sifreozeti FROM kullanicilar WHERE sirano = 1").toString();
        QVERIFY(hash.startsWith("$argon2id$"));
        QVERIFY(!hash.contains("Gizli"));
        QVERIFY(passwordhash::Verify(hash, "Gizli-1234"));
        // Verification is case-sensitive, so a different case fails.
        QVERIFY(!passwordhash::Verify(hash, "gizli-1234"));
        // An empty plain password is hashed as well and verifies against the empty string.
        QVERIFY(
            passwordhash::Verify(Scalar(db, "SELECT sifreozeti FROM kullanicilar WHERE sirano = 2").toString(), ""));
    }

    void demoUsersKeepTheirPassword()
    {
        const QSqlDatabase db = m_database->Connection();
        QSqlQuery users = Run(db, "SELECT adi, sifreozeti FROM kullanicilar");
        int count = 0;
        while (users.next()) {
            ++count;
            QVERIFY2(passwordhash::Verify(users.value(1).toString(), demodata::DemoPassword),
                     qPrintable(users.value(0).toString()));
        }
        // The demo data holds four users, and every one of them verifies against DemoPassword.
        QCOMPARE(count, 4);
    }

    void signInNeedsThePasswordAndTheBoundComputer()
    {
        const QSqlDatabase db = m_database->Connection();
        // The computer must be bound before a password sign-in can succeed from it.
        demodata::BindComputer(db, "BAYI3", "PC-BAYI3");
        const signin::Result accepted = signin::WithPassword(db, "BAYI3", "1234", "PC-BAYI3");
        QVERIFY(accepted.user);
        QCOMPARE(accepted.user->carino, 1);
        QVERIFY(!accepted.token.isEmpty());
        QCOMPARE(signin::WithToken(db, accepted.token, "PC-BAYI3")->sirano, accepted.user->sirano);
        QVERIFY(!signin::WithToken(db, accepted.token, "PC-OTHER"));
        QVERIFY(!signin::WithToken(db, accepted.token + "x", "PC-BAYI3"));
        // Looking up the raw token in the ozet column finds nothing, so the session table does not
        // hold the token as issued.
        QVERIFY(!Scalar(db, "SELECT 1 FROM oturumlar WHERE ozet = ?", {accepted.token}).isValid());

        QVERIFY(!signin::WithPassword(db, "BAYI3", "12345", "PC-BAYI3").user);
        QVERIFY(!signin::WithPassword(db, "BAYI3", "1234", "PC-OTHER").user);
        QVERIFY(!signin::WithPassword(db, "NOBODY", "1234", "PC-BAYI3").user);

        // a token unused for twelve hours has ended
        Run(db, "UPDATE oturumlar SET sonkullanim = sonkullanim - 12 * 3600 - 1");
        // The UPDATE moves the last use back twelve hours and one second, just past the limit.
        QVERIFY(!signin::WithToken(db, accepted.token, "PC-BAYI3"));
    }

    void whoMayActForWhom_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("ownCustomer");
        QTest::addColumn<int>("saticino");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("carino");
        QTest::addColumn<bool>("allowed");
        // demo customers are assigned to salespersons 1, 2, 3, 1, 2, 3, ...
        QTest::newRow("dealer, own customer") << 3 << 1 << 0 << true << 1 << true;
        QTest::newRow("dealer, other customer") << 3 << 1 << 0 << true << 2 << false;
        QTest::newRow("type 4 dealer, own customer") << 4 << 2 << 0 << true << 2 << true;
        QTest::newRow("inactive dealer") << 3 << 1 << 0 << false << 1 << false;
        // With customers assigned to salespersons 1, 2, 3, 1, ..., customer 4 belongs to
        // salesperson 1, while customer 2 belongs to salesperson 2.
        QTest::newRow("type 1, assigned") << 1 << 0 << 1 << true << 4 << true;
        QTest::newRow("type 1, not assigned") << 1 << 0 << 1 << true << 2 << false;
        QTest::newRow("type 1 without a salesperson number") << 1 << 0 << 0 << true << 1 << false;
        // Type 2 is not limited to assigned customers, since customer 3 belongs to salesperson 3.
        // It is still refused a customer that does not exist.
        QTest::newRow("type 2, any customer") << 2 << 0 << 2 << true << 3 << true;
        QTest::newRow("type 2, unknown customer") << 2 << 0 << 2 << true << 99999 << false;
        // An unknown type is refused even for its own customer.
        QTest::newRow("unknown type") << 0 << 1 << 0 << true << 1 << false;
    }

    void whoMayActForWhom()
    {
        QFETCH(int, tip);
        QFETCH(int, ownCustomer);
        QFETCH(int, saticino);
        QFETCH(bool, active);
        QFETCH(int, carino);
        // The same field order as the data columns, with a fixed user number and name.
        const Caller caller{7, tip, ownCustomer, saticino, active, "X"};
        QTEST(authorisation::MayActFor(m_database->Connection(), caller, carino), "allowed");
    }

    void inactiveCustomerIsRefusedToEveryone()
    {
        const QSqlDatabase db = m_database->Connection();
        // An inactive customer is refused both to its own dealer and to a type 2 caller. The row
        // is made active again afterwards for the slots that follow.
        Run(db, "UPDATE cariler SET aktif = 0 WHERE carino = 3");
        QVERIFY(!authorisation::MayActFor(db, Caller{1, 3, 3, 0, true, "X"}, 3));
        QVERIFY(!authorisation::MayActFor(db, Caller{1, 2, 0, 2, true, "X"}, 3));
        Run(db, "UPDATE cariler SET aktif = 1 WHERE carino = 3");
    }

    void loginLimiter()
    {
        LoginLimiter limiter;
        // Times are in milliseconds, and each allowed attempt advances the clock by one.
        qint64 now = 1'000'000;
        for (int attempt = 0; attempt < LoginLimiter::PerComputer; ++attempt)
            QVERIFY(limiter.Begin("PC-1", "10.0.0.1", now++));
        QVERIFY(!limiter.Begin("PC-1", "10.0.0.1", now));
        QVERIFY(!limiter.Begin("PC-1", "10.0.0.2", now));          // the computer is limited from any address
        const auto other = limiter.Begin("PC-2", "10.0.0.1", now); // another computer behind the same address
        QVERIFY(other);
        // Succeeded takes the ticket returned by Begin. The next Begin for PC-1 comes at 1'000'000
        // + WindowMs, when the first attempt leaves the window and frees one slot.
        limiter.Succeeded(*other);
        // the oldest attempt ages out after a minute; nothing is locked for longer
        QVERIFY(limiter.Begin("PC-1", "10.0.0.3", 1'000'000 + LoginLimiter::WindowMs));

        // many computers from one address reach the address's limit
        LoginLimiter byAddress;
        // PerAddress different computers from one address use up the address's count. A new
        // computer is then refused from that address but allowed from another.
        for (int attempt = 0; attempt < LoginLimiter::PerAddress; ++attempt)
            QVERIFY(byAddress.Begin(QStringLiteral("PC-%1").arg(attempt), "10.0.0.9", now));
        QVERIFY(!byAddress.Begin("PC-NEW", "10.0.0.9", now));
        QVERIFY(byAddress.Begin("PC-NEW", "10.0.0.10", now));

        // a success starts the computer's count again
        LoginLimiter success;
        std::optional<LoginLimiter::Ticket> last;
        for (int attempt = 0; attempt < LoginLimiter::PerComputer; ++attempt)
            last = success.Begin("PC-1", "10.0.0.1", now);
        // Succeeded on the last ticket clears PC-1's count, so one more attempt is allowed even
        // after PerComputer attempts.
        success.Succeeded(*last);
        QVERIFY(success.Begin("PC-1", "10.0.0.1", now));
    }
};

QTEST_GUILESS_MAIN(TestAppServerData)
#include "tst_appserverdata.moc"
