/*
 * Checks SiparisDenetle, which runs the order checks in a fixed order and returns the first
 * failure. SiparisEngeliMesaji turns that result into its message, which is empty when nothing
 * blocks the order. SiparisOzeti lays out the order summary as aligned labelled lines.
 */
#include "client/catalogue/siparisdenetimi.h"

#include <QTest>

class TstSiparisDenetimi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksInOrder_data()
    {
        QTest::addColumn<bool>("secili");
        QTest::addColumn<int>("teslim");
        QTest::addColumn<int>("kargoTuru");
        QTest::addColumn<int>("kargo");
        QTest::addColumn<QString>("mesaj");

        // Each row fails every later check too, so the first failing one must win.
        QTest::newRow("no selected line") << false << -1 << -1 << -1 << "Gönderilecek Parça Yok ";
        // A value of -1 means nothing was chosen in that field.
        QTest::newRow("no delivery") << true << -1 << -1 << -1 << "Lütfen Teslim Durumu Seçiniz !";
        QTest::newRow("no cargo type") << true << 1 << -1 << 0 << "Lütfen Kargo Türünü Seçiniz !";
        // A cargo firm index of 0 counts as no firm, just as -1 does. Only an index from 1 passes.
        QTest::newRow("blank firm entry") << true << 0 << 0 << 0 << "Lütfen Kargo  Seçiniz !";
        QTest::newRow("no firm entry") << true << 0 << 2 << -1 << "Lütfen Kargo  Seçiniz !";
        QTest::newRow("all chosen") << true << 0 << 0 << 1 << "";
    }
    void checksInOrder()
    {
        QFETCH(bool, secili);
        QFETCH(int, teslim);
        QFETCH(int, kargoTuru);
        QFETCH(int, kargo);
        QFETCH(QString, mesaj);

        const SiparisEngeli engel = SiparisDenetle({secili, teslim, kargoTuru, kargo});
        // Messages are compared exactly, spacing included.
        QCOMPARE(SiparisEngeliMesaji(engel), mesaj);
        QCOMPARE(engel == SiparisEngeli::Yok, mesaj.isEmpty());
    }

    // Seven labelled lines are joined by CRLF with none at the end. A multi-line description is
    // kept as it is. The labels are padded so every colon falls at index 9.
    void summaryLines()
    {
        const QString ozet = SiparisOzeti({"Ayşe Demir", "Kuzey Oto Ltd.", "Kargo ile", "Alıcı Öder",
                                           "1.234,50", "Hızlı Kargo", "Öğlene kadar\r\nlütfen"});
        const QStringList beklenen = {
            "Kullanıcı: Ayşe Demir",
            "Cari     : Kuzey Oto Ltd.",
            "Teslim   : Kargo ile",
            "Kargo    : Alıcı Öder",
            "Tutar    : 1.234,50",
            "Kargo    : Hızlı Kargo",
            "Açıklama : Öğlene kadar\r\nlütfen",
        };
        QCOMPARE(ozet, beklenen.join("\r\n"));
        QVERIFY(!ozet.endsWith("\r\n"));
        for (const QString &satir : beklenen)
            QCOMPARE(satir.indexOf(':'), 9); // values line up in a fixed-pitch font
    }
};

QTEST_GUILESS_MAIN(TstSiparisDenetimi)
#include "tst_siparisdenetimi.moc"
