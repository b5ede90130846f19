/*
 * Checks the server's access rules method by method. everyImplementedMethod_data probes each
 * catalogue method anonymously, keeps the ones the server implements, and pairs each with the
 * scenarios its Policies row makes meaningful. everyImplementedMethod calls that method as the
 * scenario's caller with Arguments built from the catalogue. For refused rows it compares a digest
 * of the changeable tables before and after the call. init puts one basket line per customer in
 * place before every row, and further slots cover BuyukGetir, wrong passwords, channel
 * subscription and how passwords and tokens are stored.
 */
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "protocol/catalogue.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/serverfixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QTest>

#include <map>

namespace {

// What each method the server implements may be called by. A method that the server answers
// and this table does not name fails the test: a new method is born with its row.
enum class Access { BeforeSignIn, AnyUser, Customer };

// How Access is used: BeforeSignIn methods are tried only without signing in and are never
// expected refused. AnyUser methods skip the three refusals that concern which customer is named.
// Customer methods run every scenario.
const QHash<QString, Access> &Policies()
{
    static const QHash<QString, Access> policies = {
        {"BuyukGetir", Access::BeforeSignIn},     {"EchoString", Access::AnyUser},
        {"ReverseString", Access::AnyUser},       {"ResimVer5", Access::AnyUser},
        {"TeslimVer", Access::AnyUser},           {"KargoVer", Access::AnyUser},
        {"KargolarVer", Access::AnyUser},         {"KayanYaziGetir", Access::AnyUser},
        {"BannerResimVer", Access::AnyUser},      {"BannerResimVer2", Access::AnyUser},
        {"BannerResimVer3", Access::AnyUser},     {"AcilisReklamAdet", Access::AnyUser},
        {"AcilisREklamVer", Access::AnyUser},     {"BalonGetir", Access::Customer},
        {"StokAraGetir", Access::Customer},       {"SepetVer2", Access::Customer},
        {"SepetEkle2", Access::Customer},         {"SepetGuncelle2", Access::Customer},
        {"SepetSecimGuncelle", Access::Customer}, {"SepetSatirSil", Access::Customer},
        {"SepetHepsiniSil", Access::Customer},    {"SiparisKaydet", Access::Customer},
    };
    return policies;
}

// Parameters that name a customer or a basket line, by their catalogue names.
bool NamesCustomer(const catalogue::Param &param)
{
    // Customer parameters are spelled differently across methods, so any of these three names
    // counts as naming a customer.
    return param.name == "carino" || param.name == "_carino" || param.name == "cario";
}

bool NamesBasketLine(const catalogue::Method &method, const catalogue::Param &param)
{
    // sirano names a basket line only in SepetSecimGuncelle. In any other method it is filled like
    // an ordinary integer.
    return param.name == "satirno" || param.name == "_sepetsirano" ||
           (method.name == "SepetSecimGuncelle" && param.name == "sirano");
}

bool NamesDocument(const catalogue::Method &method)
{
    // Only methods with a basket-line parameter get the "another customer's basket line" scenario.
    return std::any_of(method.params.cbegin(), method.params.cend(),
                       [&](const catalogue::Param &param) { return NamesBasketLine(method, param); });
}

// The demo data: the type 3 dealer BAYI3 (user 1) has customer 1, the type 4 dealer BAYI4 has
// customer 2, the type 1 salesperson SATICI1 is assigned customers 1, 4, 7, ... but not 2.
constexpr int OwnCustomer = 1;
constexpr int OtherCustomer = 2;

// Each value has one connection in m_connections. Nobody never signs in.
enum class Caller { Nobody, Owner, OtherDealer, Salesperson };

// One row template for the data function. Its refused flag is narrowed by the method's access
// before it becomes the expected outcome.
struct Scenario
{
    const char *name;
    Caller caller;
    int customer;      // the customer every customer parameter and login record names
    bool foreignLines; // basket lines of the other customer
    bool refused;
};

// One call as built from the catalogue row: every parameter gets a value of its kind.
QJsonArray Arguments(const catalogue::Method &method, int customer, int basketLine)
{
    // Out parameters get null, and each in-parameter gets a value of its kind. For example, an
    // Int32 named "carino" gets customer, "satirno" gets basketLine, "sira" gets 0, and any other
    // Int32 gets 1. Doubles get 1.0, Bools false and Text an empty string.
    QJsonArray values;
    for (const catalogue::Param &param : method.params) {
        if (param.out) {
            values.append(QJsonValue::Null);
            continue;
        }
        switch (param.kind) {
        case catalogue::Kind::Int32:
            if (NamesCustomer(param))
                values.append(customer);
            else if (NamesBasketLine(method, param))
                values.append(basketLine);
            else
                values.append(param.name == "sira" ? 0 : 1); // positions count from 0, numbers from 1
            break;
        case catalogue::Kind::Double:
            values.append(1.0);
            break;
        case catalogue::Kind::Bool:
            values.append(false);
            break;
        case catalogue::Kind::Text:
            values.append(QString());
            break;
        case catalogue::Kind::Object:
            // Only TSonucBilgisi records are filled in. Any other object parameter is sent as
            // null.
            if (param.record == "TSonucBilgisi") {
                TSonucBilgisi bilgi;
                bilgi.FSirano = 1; // the owner's user number, claimed by whoever calls
                // The record names the same customer as the integer parameters, so a scenario's
                // customer is named the same way throughout the call.
                bilgi.FCARINO = customer;
                bilgi.FMusteriTipi = 3;
                values.append(RecordToJson(bilgi));
            } else {
                values.append(QJsonValue::Null);
            }
            break;
        default:
            values.append(QJsonValue::Null);
            break;
        }
    }
    return values;
}

} // namespace

// Lets Caller be used as a QTest data column type and read back with QFETCH.
Q_DECLARE_METATYPE(Caller)

// Every method of the catalogue that the server implements, called by whoever must be refused
// and by whoever may: refused calls answer an error and change nothing.
class TestAppServerAccess : public QObject
{
    Q_OBJECT

    ServerFixture m_server{ServerFixture::Options{true, {"--demo-items", "20"}, false}};
    // Filled for all four callers in initTestCase. Call uses operator[], which would silently
    // create a default connection for a caller missing from the map.
    std::map<Caller, wire::Connection> m_connections;
    // Both line numbers are rebuilt by init before every data row, since a previous row may have
    // deleted or changed the lines.
    int m_ownLine = 0;
    int m_foreignLine = 0;

    // Every row of the tables a call could change, as one digest.
    QByteArray Snapshot()
    {
        // Uses its own read-only connection with a 10 s busy time-out, so it waits instead of
        // failing while the server writes. Every value of the five tables, ordered by the first
        // column and separated by "|", goes into one SHA-256 digest.
        QCryptographicHash digest(QCryptographicHash::Sha256);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "snapshot");
            db.setDatabaseName(m_server.DatabasePath());
            db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000");
            if (db.open()) {
                for (const char *table : {"sepet", "siparisler", "siparissatirlari", "kullanicilar", "cariler"}) {
                    QSqlQuery query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)), db);
                    while (query.next())
                        for (int i = 0; i < query.record().count(); ++i)
                            digest.addData(query.value(i).toString().toUtf8() + '|');
                }
            }
        }
        // The inner block has already destroyed db, so no handle still uses the connection when it
        // is removed.
        QSqlDatabase::removeDatabase("snapshot");
        return digest.result();
    }

    wire::CallReply Call(Caller caller, const QString &method, const QJsonArray &params)
    {
        return m_connections[caller].Call("TServerMethods1." + method, params);
    }

    // A basket line of one customer, put there by its own dealer; its number.
    int LineOf(Caller dealer, int carino)
    {
        // Empties the customer's basket, adds one line as the given dealer, and reads the basket
        // back with SepetVer2. The third column of the first row is that line's number, and 0
        // means no row came back.
        TSonucBilgisi bilgi;
        bilgi.FCARINO = carino;
        const QJsonValue record = RecordToJson(bilgi);
        Call(dealer, "SepetHepsiniSil", {record});
        Call(dealer, "SepetEkle2", {record, carino, 1, "", "", 2.0, 20.0, 100.0, 0.0, 0, 0, 0.0, 0.0, 0.0});
        const QJsonArray rows = Call(dealer, "SepetVer2", {carino}).result.toObject().value("rows").toArray();
        return rows.isEmpty() ? 0 : rows.first().toArray().at(2).toInt(); // SIRANO
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
        QVERIFY2(m_server.Bind("BAYI4", "PC-BAYI4"), qPrintable(m_server.Error()));
        QVERIFY2(m_server.Bind("SATICI1", "PC-SATICI1"), qPrintable(m_server.Error()));
        // The anonymous connection never signs in. The fixture's own connection acts as the owner
        // of customer 1.
        m_connections[Caller::Nobody] = m_server.Anonymous();
        m_connections[Caller::Owner] = m_server.Connection();
        m_connections[Caller::OtherDealer] = m_server.SignedIn("BAYI4", "PC-BAYI4");
        m_connections[Caller::Salesperson] = m_server.SignedIn("SATICI1", "PC-SATICI1");
        for (auto &[caller, connection] : m_connections)
            connection.Open();
        QCOMPARE(m_connections[Caller::Nobody].SignInStatus(), QString("none"));
        for (Caller caller : {Caller::Owner, Caller::OtherDealer, Caller::Salesperson})
            QCOMPARE(m_connections[caller].SignInStatus(), QString("ok"));
    }

    void init()
    {
        // Because LineOf empties each basket first, every row starts with exactly one line per
        // customer.
        m_ownLine = LineOf(Caller::Owner, OwnCustomer);
        m_foreignLine = LineOf(Caller::OtherDealer, OtherCustomer);
        QVERIFY(m_ownLine > 0 && m_foreignLine > 0);
    }

    void everyImplementedMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<int>("customer");
        QTest::addColumn<bool>("foreignLines");
        QTest::addColumn<bool>("refused");

        const Scenario scenarios[] = {
            {"without signing in", Caller::Nobody, OwnCustomer, false, true},
            {"as another dealer", Caller::OtherDealer, OwnCustomer, false, true},
            {"as a salesperson, customer not assigned", Caller::Salesperson, OtherCustomer, true, true},
            {"with another customer's basket line", Caller::Owner, OwnCustomer, true, true},
            {"as the owner", Caller::Owner, OwnCustomer, false, false},
            {"as the assigned salesperson", Caller::Salesperson, OwnCustomer, false, false},
        };
        // A method counts as implemented unless the anonymous probe gets the "is not implemented"
        // error. Any other error, including a refusal, still counts.
        wire::Connection probe = m_server.Anonymous();
        probe.Open();
        int implemented = 0;
        for (const catalogue::Method &method : catalogue::Methods()) {
            try {
                probe.Call(catalogue::CommandText(method), Arguments(method, OwnCustomer, 0));
            } catch (const wire::ServerError &error) {
                if (error.Message().contains("is not implemented by this server"))
                    continue;
            }
            ++implemented;
            // A method with no Policies row gets an extra row, which fails at the first check of
            // everyImplementedMethod.
            if (!Policies().contains(method.name))
                QTest::newRow(qPrintable(method.name + " has no access row"))
                    << method.name << Caller::Nobody << 0 << false << false;
            // A method missing from the table is still tried with every Customer scenario.
            const Access access = Policies().value(method.name, Access::Customer);
            for (const Scenario &scenario : scenarios) {
                // These are the three refusals made by a signed-in caller, which concern the
                // customer or line that is named.
                const bool customerCase = scenario.caller != Caller::Nobody && scenario.refused;
                // Example: EchoString, which is AnyUser, keeps "without signing in", "as the
                // owner" and "as the assigned salesperson". BuyukGetir keeps only "without signing
                // in", and it is expected to be answered because refused is masked for
                // BeforeSignIn.
                if (access == Access::BeforeSignIn && scenario.caller != Caller::Nobody)
                    continue;
                if (access == Access::AnyUser && customerCase)
                    continue;
                if (QByteArray(scenario.name).contains("basket line") && !NamesDocument(method))
                    continue;
                QTest::newRow(qPrintable(method.name + ' ' + scenario.name))
                    << method.name << scenario.caller << scenario.customer << scenario.foreignLines
                    << (scenario.refused && access != Access::BeforeSignIn);
            }
        }
        // If fewer methods answer than the table has rows, some row names a method the server does
        // not implement.
        QVERIFY2(implemented >= Policies().size(), "the table names methods the server no longer implements");
    }

    void everyImplementedMethod()
    {
        QFETCH(QString, method);
        QFETCH(Caller, caller);
        QFETCH(int, customer);
        QFETCH(bool, foreignLines);
        QFETCH(bool, refused);
        QVERIFY2(Policies().contains(method), qPrintable(method + " is answered by the server but has no row here"));
        const catalogue::Method *entry = catalogue::Find(method);
        // Rows whose scenario names foreign lines use the other customer's basket line, and all
        // other rows use the owner's.
        const QJsonArray params = Arguments(*entry, customer, foreignLines ? m_foreignLine : m_ownLine);

        const QByteArray before = Snapshot();
        QString error;
        try {
            // Only ServerError is caught, so any other exception fails the row. An error counts
            // only with the class EServerError.
            Call(caller, method, params);
        } catch (const wire::ServerError &failure) {
            QCOMPARE(failure.ErrorClass(), QString("EServerError"));
            error = failure.Message();
        }
        if (refused) {
            QVERIFY2(!error.isEmpty(), "answered");
            // A refusal must arrive as an error answer on an open connection, not as a dropped
            // client.
            QVERIFY(m_connections[caller].IsOpen());
            // A second digest equal to the first shows the refused call changed no row.
            QCOMPARE(Snapshot(), before);
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    void buyukGetirAnswersThePasswordOnlyToItsOwnUser()
    {
        // The owner's computer, which all three callers pass to BuyukGetir.
        const QString computer = m_connections[Caller::Owner].Param(wire::Credentials::ComputerParam);
        auto record = [&](wire::Connection &connection) {
            return RecordFromJson<TSonucBilgisi>(connection.Call("TServerMethods1.BuyukGetir", {computer}).result);
        };
        // The anonymous caller and the other dealer are told the record exists with version 3, but
        // they get no name, password or customer.
        for (Caller stranger : {Caller::Nobody, Caller::OtherDealer}) {
            const TSonucBilgisi answer = record(m_connections[stranger]);
            QVERIFY(answer.FVarmi);
            QCOMPARE(answer.FVersion, 3);
            QCOMPARE(answer.FSIFRE, QString());
            QCOMPARE(answer.FADI, QString());
            QCOMPARE(answer.FCARINO, 0);
        }
        // Signing in with the demo password on the owner's computer makes BuyukGetir answer the
        // name, the password "1234" and customer 1.
        wire::Connection withPassword = m_server.SignedIn(m_server.DemoUser(), computer);
        withPassword.Open();
        const TSonucBilgisi own = record(withPassword);
        QCOMPARE(own.FADI, m_server.DemoUser());
        QCOMPARE(own.FSIFRE, QString("1234"));
        QCOMPARE(own.FCARINO, OwnCustomer);
        // the same user signed in by its session token has no password to answer
        const TSonucBilgisi byToken = record(m_connections[Caller::Owner]);
        QCOMPARE(byToken.FADI, m_server.DemoUser());
        QCOMPARE(byToken.FSIFRE, QString());
    }

    void wrongPasswordSignsNothingIn()
    {
        wire::Connection wrong = m_server.SignedIn("BAYI4", "PC-BAYI4", "12345");
        wrong.Open();
        QCOMPARE(wrong.SignInStatus(), QString("failed"));
        // After a failed sign-in, the connection is treated as not signed in, so a Customer method
        // throws.
        QVERIFY_THROWS_EXCEPTION(wire::ServerError, wrong.Call("TServerMethods1.SepetVer2", {OtherCustomer}));
        // BAYI4 is bound only to PC-BAYI4, so signing in from an unbound computer fails.
        wire::Connection elsewhere = m_server.SignedIn("BAYI4", "PC-BAYI3-NOT-BOUND");
        elsewhere.Open();
        QCOMPARE(elsewhere.SignInStatus(), QString("failed"));
    }

    void channelHearsOnlyCustomersItMayActFor()
    {
        // The owner may subscribe to the channel for customer 1 but not for customer 2. The
        // salesperson, who is not assigned customer 2, and the anonymous caller are refused.
        for (const auto &[caller, carino, allowed] :
             {std::tuple{Caller::Owner, OwnCustomer, true}, std::tuple{Caller::Owner, OtherCustomer, false},
              std::tuple{Caller::Salesperson, OtherCustomer, false}, std::tuple{Caller::Nobody, OwnCustomer, false}}) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_server.Port());
            QVERIFY(socket.waitForConnected(5000));
            QJsonObject hello{{"hello", "datasnap/"}, {"protocol", 1}, {"channel", "TamsurOto"}, {"carino", carino}};
            // Each raw hello carries the channel, the customer and that caller's credentials. A
            // hello reply of "ok" means the subscription was accepted.
            m_connections[caller].SignInCredentials()->AddTo(hello);
            wire::WriteFrame(socket, hello, 5000);
            const QJsonObject reply = wire::ReadFrame(socket, 5000);
            QCOMPARE(reply.value("hello").toString() == "ok", allowed);
        }
    }

    void databaseHoldsNoPlainPasswordOrToken()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain");
        db.setDatabaseName(m_server.DatabasePath());
        QVERIFY(db.open());
        {
            QSqlQuery users("SELECT * FROM kullanicilar", db);
            // The table must have no sifre column, each sifreozeti must start with the argon2id
            // prefix, and no field of any user may equal the demo password.
            QVERIFY(users.record().indexOf("sifre") < 0);
            while (users.next()) {
                QVERIFY(users.value("sifreozeti").toString().startsWith("$argon2id$"));
                for (int i = 0; i < users.record().count(); ++i)
                    QVERIFY(users.value(i).toString() != "1234");
            }
            const QString token = m_connections[Caller::Owner].Param(wire::Credentials::TokenParam);
            QVERIFY(!token.isEmpty());
            // No session row may contain the owner's token text.
            QSqlQuery sessions("SELECT * FROM oturumlar", db);
            int count = 0;
            while (sessions.next()) {
                ++count;
                for (int i = 0; i < sessions.record().count(); ++i)
                    QVERIFY(!sessions.value(i).toString().contains(token));
            }
            // The three signed-in connections made in initTestCase each leave at least one session
            // row.
            QVERIFY(count >= 3);
        }
        db.close();
        // The handle is released before removeDatabase, so the connection is no longer in use when
        // it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("plain");
    }

    void cleanupTestCase()
    {
        // The four connections are dropped before the server is stopped and its exit code is
        // checked.
        m_connections.clear();
        QCOMPARE(m_server.Stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAppServerAccess)
#include "tst_appserveraccess.moc"
