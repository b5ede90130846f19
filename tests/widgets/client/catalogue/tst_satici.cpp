/*
 * Runs the catalogue window against a demo server started with a salesperson user. It looks up an
 * item, adds it through the price dialog, then opens the dialog again on the same item. It checks
 * which unit price the server stored each time.
 */
#include "katalogortami.h"

#include "tests/support/modalanswerer.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// A salesperson may type a unit price: an add still sends the list's price, a change of a
// basket line sends the typed one.
class TstSatici : public QObject
{
    Q_OBJECT

    KatalogSunucusu m_ortam{{"--demo-user", "SATICI1"}};

    // The dialog's unit-price box. The dialog is the one `S2Click` opens.
    static QDoubleSpinBox *BirimFiyat(QWidget *dialog) { return dialog->findChild<QDoubleSpinBox *>("birimfiyat"); }

    // Types the price and confirms.
    static void FiyatYazOnayla(QWidget *dialog, const QString &fiyat)
    {
        // Focus and a full selection come first, so the typed text replaces the box's value
        // instead of being added to it.
        BirimFiyat(dialog)->setFocus();
        BirimFiyat(dialog)->selectAll();
        QTest::keyClicks(BirimFiyat(dialog), fiyat);
        dialog->findChild<QPushButton *>("ParcaliTus1")->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_ortam.Baslat(), qPrintable(m_ortam.sunucu.Error()));
        QVERIFY(m_ortam.bayi.FMusteriTipi == 1 || m_ortam.bayi.FMusteriTipi == 2);
        // Basket calls then go to customer 1. `Sepet()` reads that same customer's basket.
        m_ortam.bayi.FCARINO = 1; // the customer the salesperson acts for
    }

    void typedPriceOnlyForChanges()
    {
        m_ortam.SepetiBosalt();
        KatalogPenceresi pencere(m_ortam.sunucu.Connection(), m_ortam.bayi);
        pencere.ust.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere.ust));
        pencere.araedit->setText(QStringLiteral("ZL-000001"));
        // The spy is made before `Ara`, so a search that finishes quickly is not missed.
        QSignalSpy bitti(pencere.stokSekmesi, &StokListesiSekmesi::AramaBitti);
        pencere.stokSekmesi->Ara();
        QVERIFY(bitti.wait(30000));
        const double listeFiyati = pencere.stokSekmesi->stok.Value(0, "FIYAT").toDouble();
        // The list price must differ from 77, or the test could not tell which price was stored.
        QVERIFY(listeFiyati != 77.0);

        ModalAnswerer cevaplayici;
        bool yazilabilir = false;
        cevaplayici.AnswerNextModal([&](QWidget *w) {
            // The price box must be editable for a salesperson, even when adding.
            yazilabilir = !BirimFiyat(w)->isReadOnly();
            FiyatYazOnayla(w, QStringLiteral("77"));
        });
        // Item 1 is focused, so `S2Click` acts on the row just found.
        pencere.stokSekmesi->cxGrid1->FocusRowWhere("STOK_STOKNO", 1);
        pencere.stokSekmesi->S2Click();
        QVERIFY(yazilabilir);
        QCOMPARE(m_ortam.Sepet().RecordCount(), 1);
        QCOMPARE(m_ortam.Sepet().Value(0, "BIRIMFIYAT").toDouble(), listeFiyati);

        cevaplayici.AnswerNextModal([&](QWidget *w) { FiyatYazOnayla(w, QStringLiteral("77")); });
        // The second click on the same item opens the dialog in change mode. The typed 77 must
        // then reach both the server and the basket tab's own table.
        pencere.stokSekmesi->S2Click(); // the item is in the basket now: change mode
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        QCOMPARE(m_ortam.Sepet().RecordCount(), 1);
        QCOMPARE(m_ortam.Sepet().Value(0, "BIRIMFIYAT").toDouble(), 77.0);
        QCOMPARE(pencere.sepetSekmesi->sepet.Value(0, "BIRIMFIYAT").toDouble(), 77.0);
    }
};

QTEST_MAIN(TstSatici)
#include "tst_satici.moc"
