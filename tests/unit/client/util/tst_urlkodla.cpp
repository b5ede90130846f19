/*
 * Tests UrlKodla, which percent-encodes a URL as UTF-8 bytes while keeping its structure
 * characters and any escapes that are already well formed. The rows cover Turkish letters in the
 * query and the path, an address that stays unchanged, stray percent signs, a space in the host,
 * and quotes and angle brackets.
 */
#include "client/util/urlkodla.h"

#include <QTest>

class TstUrlKodla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("encoded");

        QTest::newRow("payment page")
            << "https://localhost:8443/qorvankart.html?carino=12&sube=MERKEZ&firmasi=ÖZ GÜNEŞ OTO&bakiye=1.250,00 (B)"
            << "https://localhost:8443/qorvankart.html?carino=12&sube=MERKEZ"
               "&firmasi=%C3%96Z%20G%C3%9CNE%C5%9E%20OTO&bakiye=1.250,00%20(B)";
        QTest::newRow("Turkish path") << "http://localhost:8080/ürün listesi/ığşçö.html"
                                      << "http://localhost:8080/%C3%BCr%C3%BCn%20listesi/%C4%B1%C4%9F%C5%9F%C3%A7%C3%B6.html";
        QTest::newRow("plain address unchanged") << "http://localhost:8080/formmailgonder.aspx?a=1&b=x-y_z.~"
                                                 << "http://localhost:8080/formmailgonder.aspx?a=1&b=x-y_z.~";
        QTest::newRow("escapes kept") << "http://h/a%20b?y=%C3%96" << "http://h/a%20b?y=%C3%96";
        // A % not followed by two hex digits becomes %25, so %5 turns into %255 and a trailing %
        // into %25.
        QTest::newRow("stray percent escaped") << "http://h/?iskonto=%5 pe%" << "http://h/?iskonto=%255%20pe%25";
        // The space in the host is encoded like any other space, so encoding does not depend on
        // the URL being valid.
        QTest::newRow("address QUrl refuses") << "http://bayi sunucu:8080/a b?x=ş" << "http://bayi%20sunucu:8080/a%20b?x=%C5%9F";
        QTest::newRow("quotes and angle brackets") << "http://h/?ad=\"A<B>\"" << "http://h/?ad=%22A%3CB%3E%22";
    }

    void encodes()
    {
        QFETCH(QString, url);
        QFETCH(QString, encoded);
        QCOMPARE(UrlKodla(url), encoded);
    }
};

QTEST_GUILESS_MAIN(TstUrlKodla)
#include "tst_urlkodla.moc"
