/*
 * Checks GirisDenetle, which turns the login record the server returned, the typed name and
 * password, and a version into one GirisKarari. The rows share the stored name BAYI and password
 * GIZLI and change one field at a time. Together they fix the order the rules are tried in:
 * version, registration, credentials, active flag, then customer type.
 */
#include "client/login/girisdenetimi.h"
#include "protocol/tsonucbilgisi.h"

#include <QTest>

// Lets the decision enum sit in a QTest data column.
Q_DECLARE_METATYPE(GirisKarari)

class TstGirisDenetimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesInTheirOrder_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("customerType");
        QTest::addColumn<GirisKarari>("decision");

        using K = GirisKarari;
        // Customer types 3 and 4 log in as dealers, and 1 and 2 as salespeople.
        QTest::newRow("dealer") << 3 << true << "BAYI"
                                << "GIZLI" << 1 << 3 << K::Tamam;
        QTest::newRow("type 4 dealer") << 3 << true << "BAYI"
                                       << "GIZLI" << 1 << 4 << K::Tamam;
        QTest::newRow("salesperson 1") << 3 << true << "BAYI"
                                       << "GIZLI" << 1 << 1 << K::SatisTemsilcisi;
        QTest::newRow("salesperson 2") << 3 << true << "BAYI"
                                       << "GIZLI" << 1 << 2 << K::SatisTemsilcisi;
        // An FVersion either above or below the 3 passed in asks for an update. That check comes
        // before registration, so an unknown computer with empty credentials still gets Guncelle.
        QTest::newRow("newer server version") << 4 << true << "BAYI"
                                              << "GIZLI" << 1 << 3 << K::Guncelle;
        QTest::newRow("older server version") << 2 << true << "BAYI"
                                              << "GIZLI" << 1 << 3 << K::Guncelle;
        QTest::newRow("update before registration") << 4 << false << ""
                                                    << "" << 0 << 0 << K::Guncelle;
        QTest::newRow("unknown computer") << 3 << false << "BAYI"
                                          << "GIZLI" << 1 << 3 << K::KayitYok;
        // Name and password must match exactly: a different case or a prefix is not enough.
        QTest::newRow("wrong password") << 3 << true << "BAYI"
                                        << "YANLIS" << 1 << 3 << K::HataliGiris;
        QTest::newRow("wrong name") << 3 << true << "BAYI2"
                                    << "GIZLI" << 1 << 3 << K::HataliGiris;
        QTest::newRow("password in lower case") << 3 << true << "BAYI"
                                                << "gizli" << 1 << 3 << K::HataliGiris;
        QTest::newRow("password prefix") << 3 << true << "BAYI"
                                         << "GIZ" << 1 << 3 << K::HataliGiris;
        // A wrong password is reported before the inactive state.
        QTest::newRow("wrong password, inactive") << 3 << true << "BAYI"
                                                  << "YANLIS" << 0 << 3 << K::HataliGiris;
        QTest::newRow("inactive") << 3 << true << "BAYI"
                                  << "GIZLI" << 0 << 3 << K::Pasif;
        // An FAKTIF of 2 counts as inactive just like 0, and being inactive outranks the
        // salesperson type.
        QTest::newRow("inactive salesperson") << 3 << true << "BAYI"
                                              << "GIZLI" << 2 << 1 << K::Pasif;
    }
    void rulesInTheirOrder()
    {
        QFETCH(int, version);
        QFETCH(bool, registered);
        QFETCH(QString, typedName);
        QFETCH(QString, typedPassword);
        QFETCH(int, active);
        QFETCH(int, customerType);
        QFETCH(GirisKarari, decision);

        TSonucBilgisi kayit;
        kayit.FVersion = version;
        kayit.FVarmi = registered;
        kayit.FADI = QStringLiteral("BAYI");
        kayit.FSIFRE = QStringLiteral("GIZLI");
        kayit.FAKTIF = active;
        kayit.FMusteriTipi = customerType;
        // The 3 passed last is the value the rows' FVersion is compared with.
        QCOMPARE(GirisDenetle(kayit, typedName, typedPassword, 3), decision);
    }
};

QTEST_APPLESS_MAIN(TstGirisDenetimi)
#include "tst_girisdenetimi.moc"
