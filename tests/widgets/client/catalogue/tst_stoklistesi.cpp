/*
 * Runs the catalogue window against a started catalogue server and checks its stock list tab. It
 * covers searching from the search box, the grid and tab caption that follow, failed and empty
 * answers, the clear and search buttons, and the detail dialog a row opens to add or change a
 * basket line. The server starts once in initTestCase. Before each test, init opens a fresh window
 * with an empty basket, and cleanup destroys it, so no test sees another's window. Ara and
 * SatiraCiftTikla act as a user would, and ModalAnswerer handles the modal dialog a double click
 * opens.
 */
#include "katalogortami.h"

#include "client/catalogue/adetalani.h"
#include "client/catalogue/sepettoplami.h"
#include "client/catalogue/sepettoplampaneli.h"
#include "client/catalogue/siparispaneli.h"
#include "client/catalogue/tstokayarinti.h"
#include "client/util/mesajlar.h"
#include "platform/data/memtablemodel.h"
#include "platform/wire/values.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"
#include "tests/support/protocoltestserver.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <vector>

class TstStokListesi : public QObject
{
    Q_OBJECT

    KatalogSunucusu m_ortam;
    // Created for each test by init and released by cleanup.
    std::unique_ptr<KatalogPenceresi> m_pencere;

    // The spy is made before Return is pressed so that a search finishing during the key event is
    // still counted. Returns false if AramaBitti does not arrive within 30 s.
    bool Ara(const QString &metin)
    {
        m_pencere->araedit->setText(metin);
        QSignalSpy bitti(m_pencere->stokSekmesi, &StokListesiSekmesi::AramaBitti);
        QTest::keyClick(m_pencere->araedit, Qt::Key_Return);
        return bitti.wait(30000);
    }

    QString StokBasligi() const { return m_pencere->sekmeler->tabText(0); }

    // Scrolls first so that the cell has an on-screen rectangle to click in, then sends a single
    // click followed by a double click at its centre, as a user's double click arrives.
    void SatiraCiftTikla(int satir)
    {
        QTableView *gorunum = m_pencere->stokSekmesi->cxGrid1->View();
        const QModelIndex hucre = gorunum->model()->index(satir, 5);
        gorunum->scrollTo(hucre);
        const QPoint yer = gorunum->visualRect(hucre).center();
        QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_ortam.Baslat(), qPrintable(m_ortam.sunucu.Error())); }

    void init() { QVERIFY(m_ortam.BosSepetlePencereAc(m_pencere)); }

    void cleanup() { m_pencere.reset(); }

    // Each key press carries only its text, so the box's own mapping applies: every Turkish letter
    // becomes its plain upper-case Latin letter (ş→S, ı→I), '-' stays, and "fi" becomes "FI".
    void typedLettersAreMappedAndUpperCase()
    {
        for (const QChar harf : QStringLiteral("şğüöçı-fi")) {
            QKeyEvent basim(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(harf));
            QApplication::sendEvent(m_pencere->araedit, &basim);
        }
        QCOMPARE(m_pencere->araedit->text(), QStringLiteral("SGUOCI-FI"));
    }

    void searchFillsGridAndCaption()
    {
        // After a search, the row count shows in the caption as "N=Stok Listesi" and in the tab's
        // Tag. The box is enabled again, the busy animation is hidden, and the search text is
        // selected for the next typing.
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        const int satirlar = m_pencere->stokSekmesi->stok.RecordCount();
        QVERIFY(satirlar > 0);
        QCOMPARE(m_pencere->stokSekmesi->cxGrid1->RowCount(), satirlar);
        QCOMPARE(StokBasligi(), QStringLiteral("%1=Stok Listesi").arg(satirlar));
        QCOMPARE(m_pencere->stokSekmesi->Tag(), satirlar);
        QVERIFY(m_pencere->araedit->isEnabled());
        QVERIFY(m_pencere->gifstokara->isHidden());
        QCOMPARE(m_pencere->araedit->selectedText(), QStringLiteral("ZL-00001"));
    }

    void emptyResultIsNoFailure()
    {
        MessageRecorder mesajlar;
        QVERIFY(Ara(QStringLiteral("QQQQXXXXQQQQ")));
        // An empty answer keeps the count prefix, "0=Stok Listesi", and raises no message; only a
        // failed search or clearing drops the prefix.
        QCOMPARE(StokBasligi(), QStringLiteral("0=Stok Listesi"));
        QCOMPARE(mesajlar.Count(), 0);
    }

    void failedSearchAfterSuccessEmptiesTheList()
    {
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        QVERIFY(m_pencere->stokSekmesi->stok.RecordCount() > 0);

        MessageRecorder mesajlar;
        // Points the connection at a closed port so that the next search cannot connect.
        m_pencere->bagc.SetParam("Port", KapaliPort());
        QVERIFY(Ara(QStringLiteral("ZL-00002")));
        // Exactly one error message, the connection failure text. The earlier rows are dropped
        // rather than kept, and the caption loses its count.
        QCOMPARE(mesajlar.Texts(), QStringList{BaglantiHatasiMesaji});
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Hata);
        QCOMPARE(m_pencere->stokSekmesi->stok.RecordCount(), 0);
        QCOMPARE(m_pencere->stokSekmesi->cxGrid1->RowCount(), 0);
        QCOMPARE(StokBasligi(), QStringLiteral("Stok Listesi"));
        QCOMPARE(m_pencere->stokSekmesi->Tag(), 0);
        QVERIFY(m_pencere->araedit->isEnabled());
    }

    // An answer the list cannot read names what it lacks and leaves the list as it was.
    void resultWithoutDiscountColumnKeepsTheList()
    {
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        const int satirlar = m_pencere->stokSekmesi->stok.RecordCount();
        QVERIFY(satirlar > 0);

        using T = MemTable::FieldType;
        // Holds only STOK_STOKNO and ADI; the test server returns this table for every request.
        MemTable eksik;
        eksik.SetFields({{"STOK_STOKNO", T::Integer}, {"ADI", T::Text, 40}});
        eksik.AppendRow();
        const QJsonObject cevap{{"result", wire::TableToJson(eksik)}, {"out", QJsonArray()}};
        ProtocolTestServer sunucu([cevap](const QJsonObject &) { return cevap; });
        m_pencere->bagc.SetParam("Port", QString::number(sunucu.Port()));

        MessageRecorder mesajlar;
        QVERIFY(Ara(QStringLiteral("ZL")));
        // The list names IND1 as missing and keeps the caption and rows of the previous search,
        // with the box usable again.
        QCOMPARE(mesajlar.Texts(), QStringList{QStringLiteral("Sunucunun cevabında \"IND1\" alanı yok.")});
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Hata);
        QCOMPARE(StokBasligi(), QStringLiteral("%1=Stok Listesi").arg(satirlar));
        QCOMPARE(m_pencere->stokSekmesi->cxGrid1->RowCount(), satirlar);
        QVERIFY(m_pencere->araedit->isEnabled());
    }

    // While a search runs the grid shows its rows, disabled; the new rows come in one reset.
    void searchResetsTheGridOnce()
    {
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        const int oncekiler = m_pencere->stokSekmesi->cxGrid1->RowCount();
        GridView *grid = m_pencere->stokSekmesi->cxGrid1;
        // Counting modelReset shows the new rows arrive in one reset, not one row at a time.
        QSignalSpy sifirlama(grid->Model(), &QAbstractItemModel::modelReset);
        QSignalSpy bitti(m_pencere->stokSekmesi, &StokListesiSekmesi::AramaBitti);
        m_pencere->araedit->setText(QStringLiteral("ZL-00002"));
        QTest::keyClick(m_pencere->araedit, Qt::Key_Return);
        // Right after Return the grid is disabled but still holds the previous rows, until
        // AramaBitti.
        QVERIFY(!grid->isEnabled());
        QCOMPARE(grid->RowCount(), oncekiler);
        QVERIFY(bitti.wait(30000));
        QVERIFY(grid->isEnabled());
        QCOMPARE(sifirlama.count(), 1);
        QCOMPARE(grid->RowCount(), m_pencere->stokSekmesi->stok.RecordCount());
    }

    // Picture downloads that hang on a silent web site wait on their own threads.
    void searchIsNotHeldBackByHangingDownloads()
    {
        QTcpServer sessizSite;
        QVERIFY(sessizSite.listen(QHostAddress::LocalHost, 0));
        int baglanan = 0;
        // Only counts accepted connections; the sockets are never read or answered, so each
        // download stays waiting.
        connect(&sessizSite, &QTcpServer::newConnection, this, [&] {
            while (sessizSite.nextPendingConnection())
                ++baglanan;
        });
        std::vector<std::unique_ptr<Tstokayarinti>> dialoglar;
        for (int i = 0; i < 2; ++i) {
            // A default input is enough, since ResimGoster starts the download directly without
            // the dialog being shown.
            dialoglar.push_back(std::make_unique<Tstokayarinti>(StokAyarintiGirdisi{}));
            dialoglar.back()->SetWebSitesi(QStringLiteral("http://127.0.0.1:%1/").arg(sessizSite.serverPort()));
            dialoglar.back()->ResimGoster();
        }
        // Both downloads are in flight before the search starts.
        QTRY_COMPARE(baglanan, 2);

        m_pencere->araedit->setText(QStringLiteral("ZL-00001"));
        QSignalSpy bitti(m_pencere->stokSekmesi, &StokListesiSekmesi::AramaBitti);
        QTest::keyClick(m_pencere->araedit, Qt::Key_Return);
        // The downloads wait 15 s for an answer; the search must not wait behind them.
        QVERIFY(bitti.wait(5000));
        // The search really returned rows, not just its signal.
        QVERIFY(m_pencere->stokSekmesi->stok.RecordCount() > 0);
    }

    void clearEmptiesListAndBox()
    {
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        // Clearing after a search empties rows and box, resets Tag, and drops the "N=" prefix.
        m_pencere->temizle->click();
        QCOMPARE(m_pencere->stokSekmesi->stok.RecordCount(), 0);
        QCOMPARE(StokBasligi(), QStringLiteral("Stok Listesi"));
        QVERIFY(m_pencere->araedit->text().isEmpty());
        QCOMPARE(m_pencere->stokSekmesi->Tag(), 0);
    }

    void buttonsDoNothingWhileSearching()
    {
        m_pencere->araedit->setText(QStringLiteral("ZL-00001"));
        QSignalSpy bitti(m_pencere->stokSekmesi, &StokListesiSekmesi::AramaBitti);
        // The first click starts the search and disables the box; the second search click and the
        // clear click during it must be ignored.
        m_pencere->ara->click();
        QVERIFY(!m_pencere->araedit->isEnabled());
        m_pencere->ara->click();
        m_pencere->temizle->click();
        QVERIFY(bitti.wait(30000));
        // Leaves time for a second, unwanted search to finish and signal before counting.
        QTest::qWait(200);
        QCOMPARE(bitti.count(), 1);
        QVERIFY(m_pencere->stokSekmesi->stok.RecordCount() > 0);
    }

    void dialogFromRowAddsLine()
    {
        // Six digits after the dash match exactly one item, item 1.
        QVERIFY(Ara(QStringLiteral("ZL-000001")));
        QCOMPARE(m_pencere->stokSekmesi->stok.RecordCount(), 1);

        ModalAnswerer cevaplayici;
        double birimFiyat = -1;
        QString fiyatEtiketi;
        // Runs when the dialog opens modally: it reads the price and label, sets quantity 3, and
        // confirms with ParcaliTus1.
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            QVERIFY(qobject_cast<Tstokayarinti *>(pencere));
            birimFiyat = pencere->findChild<QDoubleSpinBox *>("birimfiyat")->value();
            fiyatEtiketi = pencere->findChild<QLabel *>("Label2")->text();
            pencere->findChild<AdetAlani *>("adet")->setValue(3);
            pencere->findChild<QPushButton *>("ParcaliTus1")->click();
        });
        SatiraCiftTikla(0);
        QVERIFY(cevaplayici.AllAnswered());
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        QCOMPARE(fiyatEtiketi, QStringLiteral("Fiyat:"));
        // The dialog's price equals the row's FIYAT.
        QCOMPARE(birimFiyat, m_pencere->stokSekmesi->stok.Value(0, "FIYAT").toDouble());

        // The basket was loaded after the add and shows the server's line.
        const MemTable &sepet = m_pencere->sepetSekmesi->sepet;
        QCOMPARE(sepet.RecordCount(), 1);
        QCOMPARE(sepet.Value(0, "STOKNO").toInt(), 1);
        QCOMPARE(sepet.Value(0, "MIKTAR").toDouble(), 3.0);
        QCOMPARE(m_pencere->sekmeler->tabText(1), QStringLiteral("1=Sepet"));
        // The server's basket is read directly. Its net amount must match the window's line, and
        // the grand total computed by SepetToplamHesapla must be the text shown, in the locale
        // with two decimals.
        const MemTable sunucudaki = m_ortam.Sepet();
        QCOMPARE(sepet.Value(0, "NETTUTAR"), sunucudaki.Value(0, "NETTUTAR"));
        const double genel = SepetToplamHesapla(sunucudaki).genelToplam;
        QVERIFY(genel > 0);
        QCOMPARE(m_pencere->sepetSekmesi->Siparis().Toplamlar->GenelToplamMetni(),
                 QLocale().toString(genel, 'f', 2));
    }

    void itemInBasketOpensChangeMode()
    {
        m_ortam.SepeteKoy(1); // item 1, quantity 2; the basket tab was never shown
        // Though the window's basket was never loaded, the dialog below opens with the line's
        // quantity 2 and the server's unit price.
        QVERIFY(!m_pencere->sepetSekmesi->sepet.IsOpen());
        QVERIFY(Ara(QStringLiteral("ZL-000001")));

        ModalAnswerer cevaplayici;
        int adet = 0;
        double birimFiyat = 0;
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            QVERIFY(qobject_cast<Tstokayarinti *>(pencere));
            auto *adetAlani = pencere->findChild<AdetAlani *>("adet");
            adet = adetAlani->value();
            birimFiyat = pencere->findChild<QDoubleSpinBox *>("birimfiyat")->value();
            adetAlani->setValue(5);
            QTest::keyClick(adetAlani, Qt::Key_Return); // Enter confirms
        });
        SatiraCiftTikla(0);
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        QCOMPARE(adet, 2);
        const MemTable sunucudaki = m_ortam.Sepet();
        QCOMPARE(birimFiyat, sunucudaki.Value(0, "BIRIMFIYAT").toDouble());
        QCOMPARE(sunucudaki.RecordCount(), 1); // changed, not added again
        QCOMPARE(sunucudaki.Value(0, "MIKTAR").toDouble(), 5.0);
        // The window's basket was reloaded after the change and shows the new quantity.
        QCOMPARE(m_pencere->sepetSekmesi->sepet.Value(0, "MIKTAR").toDouble(), 5.0);
    }

    void cancelSendsNothing()
    {
        QVERIFY(Ara(QStringLiteral("ZL-000001")));
        ModalAnswerer cevaplayici;
        // Clicks "Vazgeç" in the next modal; the server's basket must stay empty.
        cevaplayici.ClickInNextModal(QStringLiteral("Vazgeç"));
        // FocusRowWhere picks the row of item 1 for S2Click; AllAnswered confirms a modal did
        // appear.
        m_pencere->stokSekmesi->cxGrid1->FocusRowWhere("STOK_STOKNO", 1);
        m_pencere->stokSekmesi->S2Click();
        QVERIFY(cevaplayici.AllAnswered());
        QCOMPARE(m_ortam.Sepet().RecordCount(), 0);
    }

    void ordersOfTheFocusedItem()
    {
        QList<int> istenen;
        // Records each stock number handed to the orders callback.
        m_pencere->stokSekmesi->SetSiparisleriGosterici([&](int stokno) { istenen << stokno; });
        m_pencere->stokSekmesi->S3Click(); // no row yet
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        QVERIFY(m_pencere->stokSekmesi->cxGrid1->FocusRowWhere("STOK_STOKNO", 12));
        m_pencere->stokSekmesi->S3Click();
        // Only 12 is recorded, because the click with no rows passed nothing on.
        QCOMPARE(istenen, QList<int>{12});
    }

    void narrowAndWideLayouts()
    {
        QVERIFY(Ara(QStringLiteral("ZL-00001")));
        GridView *grid = m_pencere->stokSekmesi->cxGrid1;
        // At 1152 pixels wide the grid shows FIYATBILGISI, hides KDVDAHIL and gives OEM1 80
        // pixels; one pixel wider swaps the two columns. QTRY waits because the layout follows the
        // resize only later.
        m_pencere->ust.resize(1152, 700);
        QTRY_VERIFY(grid->IsColumnShown(FiyatBilgisiAlaniAdi()));
        QVERIFY(!grid->IsColumnShown("KDVDAHIL"));
        QCOMPARE(grid->ColumnWidth("OEM1"), 80);
        m_pencere->ust.resize(1153, 700);
        QTRY_VERIFY(!grid->IsColumnShown(FiyatBilgisiAlaniAdi()));
        QVERIFY(grid->IsColumnShown("KDVDAHIL"));
    }

private:
    // Name of the price-info column, used by both width checks.
    static QString FiyatBilgisiAlaniAdi() { return QStringLiteral("FIYATBILGISI"); }
};

QTEST_MAIN(TstStokListesi)
#include "tst_stoklistesi.moc"
