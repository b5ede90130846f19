/*
 * Opens the stock detail dialog through StokSatiriAcici from each kind of list row and from a
 * basket line, then checks what the dialog shows and what reaches the server. Ac builds a window
 * for a given customer type, opens a one-row list from ListeSatiri, snapshots the dialog into
 * DialogDurumu and cancels it. The data-driven test compares those snapshots by list, campaign
 * flag and customer type. Other tests type quantities and check the shown total, the warning and
 * the stored basket line, and test the quantity field's arrows alone. init empties the server's
 * basket before each test.
 */
#include "katalogortami.h"

#include "client/catalogue/adetalani.h"
#include "client/catalogue/tstokayarinti.h"
#include "protocol/yuvarla.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// One row of a list (stock, new items or campaign items) for item 1 of the demo data.
MemTable ListeSatiri(const QVariant &k)
{
    using T = MemTable::FieldType;
    MemTable t;
    t.SetFields({{"STOK_STOKNO", T::Integer}, {"BARKOD", T::Text, 20}, {"ADI", T::Text, 60},
                 {"FINISHKOD", T::Text, 20}, {"MARKA", T::Text, 20}, {"MODEL", T::Text, 20}, {"KDV", T::Float},
                 {"FIYAT", T::Float}, {"IND1", T::Float}, {"IND2", T::Float}, {"IND3", T::Float}, {"IND4", T::Float},
                 {"K", T::Integer}, {"KDVDAHIL", T::Float}, {"INDIRIMYAZI", T::Text, 20}});
    // Values are set by column index below, so this list must keep the order of SetFields. 102.6
    // in KDVDAHIL is 85.50, left after the 10 % and 5 % discounts, plus 20 % VAT.
    const QVariantList degerler = {1, "8690000000017", "FREN BALATASI", "F1234", "Tervola", "Tarsa 1.6", 20.0, 100.0,
                                   10.0, 5.0, 0.0, 0.0, k, 102.6, "10+5"};
    t.AppendRow();
    for (int c = 0; c < degerler.size(); ++c)
        t.SetValue(0, c, degerler[c]);
    return t;
}

// What the dialog showed when it opened; -1 in a number means it was never read, as when no
// Tstokayarinti appeared.
struct DialogDurumu
{
    QString indirimoran;
    QString label2;
    QString adi;
    double birimfiyat = -1;
    double indtutar = -1; // the discount of one item, from the rates the dialog computes with
    // The inverse of the unit price field's read-only state.
    bool fiyatYazilabilir = false;
};

template<class T>
T *Alan(QWidget *dialog, const char *ad)
{
    return dialog->findChild<T *>(QLatin1String(ad));
}

} // namespace

// Lets the enum serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(StokSatiriAcici::Liste)

class TstStokSatiriAcici : public QObject
{
    Q_OBJECT

    KatalogSunucusu m_ortam;

    DialogDurumu Ac(StokSatiriAcici::Liste liste, const QVariant &k, int musteriTipi)
    {
        // A copy of the dealer's login info with only the customer type changed; the data rows
        // vary this type.
        TSonucBilgisi bilgi = m_ortam.bayi;
        bilgi.FMusteriTipi = musteriTipi;
        KatalogPenceresi pencere(m_ortam.sunucu.Connection(), bilgi);
        const MemTable satir = ListeSatiri(k);
        DialogDurumu durum;
        ModalAnswerer cevaplayici;
        cevaplayici.AnswerNextModal([&](QWidget *w) {
            // Any other modal is left as it is; only the detail dialog is recorded.
            if (!qobject_cast<Tstokayarinti *>(w))
                return;
            QVERIFY(QTest::qWaitForWindowActive(w)); // it computes its line when it becomes active
            durum = {Alan<QLabel>(w, "indirimoran")->text(), Alan<QLabel>(w, "Label2")->text(),
                     Alan<QLabel>(w, "adi")->text(), Alan<QDoubleSpinBox>(w, "birimfiyat")->value(),
                     Alan<QDoubleSpinBox>(w, "indtutar")->value(),
                     !Alan<QDoubleSpinBox>(w, "birimfiyat")->isReadOnly()};
            // ParcaliTus2 cancels, so nothing is sent, which openersFillTheDialog checks on the
            // server.
            Alan<QPushButton>(w, "ParcaliTus2")->click();
        });
        StokSatiriAcici &acici = pencere.sepetSekmesi->SatirAcici();
        switch (liste) {
        case StokSatiriAcici::Liste::Stok: acici.StokSatiriAc(satir, 1); break;
        case StokSatiriAcici::Liste::Yeni: acici.YeniSatiriAc(satir, 1); break;
        case StokSatiriAcici::Liste::Kampanya: acici.KampanyaSatiriAc(satir, 1); break;
        // Basket lines open through SepetSatiriAc with a line number instead, so this case returns
        // the defaults.
        case StokSatiriAcici::Liste::Sepet: break;
        }
        return durum;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_ortam.Baslat(), qPrintable(m_ortam.sunucu.Error())); }
    void init() { m_ortam.SepetiBosalt(); }

    void openersFillTheDialog_data()
    {
        using L = StokSatiriAcici::Liste;
        QTest::addColumn<L>("liste");
        QTest::addColumn<QVariant>("k");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("indirimoran");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("indtutar");
        QTest::addColumn<bool>("yazilabilir");

        // 100 with 10 % and then 5 % off leaves 85.50: a discount of 14.50.
        QTest::newRow("stock, no campaign, dealer") << L::Stok << QVariant(0) << 3 << "İndirim: %10+5" << "Fiyat:"
                                                    << 100.0 << 14.5 << false;
        QTest::newRow("stock, campaign, salesperson") << L::Stok << QVariant(1) << 1 << "Kampanyalı 10+5"
                                                      << "Kampanyalı Fiyat:" << 100.0 << 14.5 << true;
        // With a null K, price and discount both read 0, and the field stays writable for type 2.
        QTest::newRow("stock, empty flag") << L::Stok << QVariant() << 2 << "İndirim:" << "Fiyat:" << 0.0 << 0.0
                                           << true;
        // New items show the rate in another layout, and no discount is computed although the row
        // holds 10 and 5.
        QTest::newRow("new item") << L::Yeni << QVariant(0) << 3 << "İndirim:  % 10+5" << "Fiyat:" << 100.0 << 0.0
                                  << false;
        QTest::newRow("new campaign item, salesperson") << L::Yeni << QVariant(1) << 2 << "Kampanyalı 10+5"
                                                        << "Kampanyalı Fiyat:" << 100.0 << 0.0 << true;
        // Rows from the campaign list keep the price read-only even for type 1.
        QTest::newRow("campaign, never writable") << L::Kampanya << QVariant(1) << 1 << "Kampanyalı 10+5"
                                                  << "Kampanyalı Fiyat:" << 100.0 << 0.0 << false;
    }
    void openersFillTheDialog()
    {
        QFETCH(StokSatiriAcici::Liste, liste);
        QFETCH(QVariant, k);
        QFETCH(int, tip);
        QFETCH(QString, indirimoran);
        QFETCH(QString, label2);
        QFETCH(double, fiyat);
        QFETCH(double, indtutar);
        QFETCH(bool, yazilabilir);

        const DialogDurumu d = Ac(liste, k, tip);
        QCOMPARE(d.adi, QStringLiteral("FREN BALATASI"));
        QCOMPARE(d.indirimoran, indirimoran);
        QCOMPARE(d.label2, label2);
        QCOMPARE(d.birimfiyat, fiyat);
        QCOMPARE(d.indtutar, indtutar);
        QCOMPARE(d.fiyatYazilabilir, yazilabilir);
        QCOMPARE(m_ortam.Sepet().RecordCount(), 0); // "Vazgeç" sends nothing
    }

    void basketLineAboveRangeOpensWithTop()
    {
        // The server stores no such quantity any more; a line of older data may still hold one.
        m_ortam.SepeteKoy(1);
        // Execute returns the rows affected; the one line now holds 12000.
        QCOMPARE(m_ortam.sunucu.Execute("UPDATE sepet SET miktar = 12000"), 1);
        QCOMPARE(m_ortam.Sepet().Value(0, "MIKTAR").toDouble(), 12000.0);

        KatalogPenceresi pencere(m_ortam.sunucu.Connection(), m_ortam.bayi);
        // Loads the basket into the window so that SIRANO of its first line can be read.
        pencere.sepetSekmesi->SepetAl();
        int adet = 0;
        QString label2;
        ModalAnswerer cevaplayici;
        cevaplayici.AnswerNextModal([&](QWidget *w) {
            adet = Alan<AdetAlani>(w, "adet")->value();
            label2 = Alan<QLabel>(w, "Label2")->text();
            Alan<QPushButton>(w, "ParcaliTus1")->click();
        });
        pencere.sepetSekmesi->SatirAcici().SepetSatiriAc(pencere.sepetSekmesi->sepet.Value(0, "SIRANO").toInt());
        // The dialog opens at the upper limit of 10000, and confirming with ParcaliTus1 stores
        // 10000 over the old 12000.
        QCOMPARE(adet, 10000);
        QCOMPARE(label2, QStringLiteral("Fiyat:"));
        QCOMPARE(m_ortam.Sepet().Value(0, "MIKTAR").toDouble(), 10000.0);
    }

    // What the user types is what the field shows, the totals follow it, and only a quantity
    // of 1-10000 reaches the server, whether confirmed by Enter or by the button.
    void typedQuantityIsShownCheckedAndSent_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("enterIle");
        QTest::addColumn<double>("gosterilenAdet"); // the quantity the totals use
        QTest::addColumn<int>("gonderilen");        // 0: nothing sent, a warning instead

        // Each case becomes two rows, by Enter and by the button, so the 9 cases give 18 rows.
        // gosterilen is 0 where the text is not a positive number: "-5" stays in the field, but
        // the totals use 0. "10001" is shown and used in the totals but is never sent.
        const struct
        {
            const char *ad;
            const char *yazilan;
            double gosterilen;
            int gonderilen;
        } satirlar[] = {
            {"20000", "20000", 20000, 0}, {"15000", "15000", 15000, 0}, {"10000", "10000", 10000, 10000},
            {"10001", "10001", 10001, 0}, {"0", "0", 0, 0},             {"-5", "-5", 0, 0},
            {"empty", "", 0, 0},          {"abc", "abc", 0, 0},         {"12", "12", 12, 12},
        };
        for (const auto &satir : satirlar) {
            for (const bool enter : {true, false})
                QTest::addRow("%s by %s", satir.ad, enter ? "Enter" : "the button")
                    << QString::fromLatin1(satir.yazilan) << enter << satir.gosterilen << satir.gonderilen;
        }
    }
    void typedQuantityIsShownCheckedAndSent()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, enterIle);
        QFETCH(double, gosterilenAdet);
        QFETCH(int, gonderilen);

        KatalogPenceresi pencere(m_ortam.sunucu.Connection(), m_ortam.bayi);
        MessageRecorder mesajlar;
        ModalAnswerer cevaplayici;
        QString gorunen;
        double birimTutar = 0;
        double toplam = -1;
        bool acikKaldi = false;
        cevaplayici.AnswerNextModal([&](QWidget *w) {
            QVERIFY(qobject_cast<Tstokayarinti *>(w));
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto *adet = Alan<AdetAlani>(w, "adet");
            birimTutar = Alan<QDoubleSpinBox>(w, "kdvdahiltutar")->value();
            adet->setFocus();
            // Select-all and Backspace clear whatever the field held, so the typed text replaces
            // it.
            adet->selectAll();
            QTest::keyClick(adet, Qt::Key_Backspace);
            QTest::keyClicks(adet, yazilan);
            // Read before confirming; "abc" leaves the text empty, and any other text stays as
            // typed.
            gorunen = adet->text();
            // The total follows the typed text: "12" with a per-item 102.60 gives 1231.20 after
            // Yuvarla2.
            toplam = Alan<QDoubleSpinBox>(w, "geneltutar")->value();
            if (enterIle)
                QTest::keyClick(adet, Qt::Key_Return);
            else
                Alan<QPushButton>(w, "ParcaliTus1")->click();
            // A rejected quantity leaves the dialog open with a warning, and ParcaliTus2 then
            // closes it so that the modal call returns.
            acikKaldi = w->isVisible();
            if (acikKaldi)
                Alan<QPushButton>(w, "ParcaliTus2")->click();
        });
        // ListeSatiri(0) is a stock row without campaign, opened for the dealer's own customer
        // type.
        pencere.sepetSekmesi->SatirAcici().StokSatiriAc(ListeSatiri(0), 1);
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));

        QCOMPARE(gorunen, yazilan == QStringLiteral("abc") ? QString() : yazilan);
        QCOMPARE(toplam, Yuvarla2(birimTutar * gosterilenAdet));
        const MemTable sepet = m_ortam.Sepet();
        if (gonderilen == 0) {
            QVERIFY(acikKaldi);
            QCOMPARE(mesajlar.Texts(),
                     QStringList{QStringLiteral("Lütfen adet olarak 1 ile 10000 arasında bir sayı giriniz !")});
            QCOMPARE(mesajlar.Last().kind, MesajTuru::Uyari);
            QCOMPARE(sepet.RecordCount(), 0);
        } else {
            QVERIFY(!acikKaldi);
            QCOMPARE(mesajlar.Count(), 0);
            QCOMPARE(sepet.RecordCount(), 1);
            QCOMPARE(sepet.Value(0, "MIKTAR").toDouble(), double(gonderilen));
        }
    }

    void spinArrowsStayInRange()
    {
        // 9999 plus 5 stops at 10000, 2 minus 5 stops at 1, and one step up from an empty field
        // gives 1.
        AdetAlani alan;
        alan.setValue(9999);
        alan.stepBy(5);
        QCOMPARE(alan.text(), QStringLiteral("10000"));
        alan.setValue(2);
        alan.stepBy(-5);
        QCOMPARE(alan.text(), QStringLiteral("1"));
        alan.selectAll();
        QTest::keyClick(&alan, Qt::Key_Backspace);
        QCOMPARE(alan.text(), QString());
        alan.stepBy(1);
        QCOMPARE(alan.text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstStokSatiriAcici)
#include "tst_stoksatiriacici.moc"
