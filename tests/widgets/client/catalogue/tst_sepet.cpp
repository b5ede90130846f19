/*
 * Tests the basket tab against a running demo server. Each test gets an empty basket and a fresh
 * window from `init`. Lines are added through the server directly, and the tab is then shown,
 * clicked or reloaded. Results are compared with the server's copy read over a separate
 * connection. Recorders answer the questions, confirmations and file dialogs the tab opens.
 */
#include "katalogortami.h"

#include "client/catalogue/secenekgrubu.h"
#include "client/catalogue/sepettoplami.h"
#include "client/catalogue/sepettoplampaneli.h"
#include "client/catalogue/siparispaneli.h"
#include "client/catalogue/tonaysip.h"
#include "client/util/mesajlar.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TstSepet : public QObject
{
    Q_OBJECT

    KatalogSunucusu m_ortam;
    std::unique_ptr<KatalogPenceresi> m_pencere;

    // Both accessors require `init` to have made the window. Calling them in `initTestCase` would
    // dereference a null pointer.
    SepetSekmesi &Sekme() { return *m_pencere->sepetSekmesi; }
    SiparisPaneli &Panel() { return m_pencere->sepetSekmesi->Siparis(); }

    // The `SEC` flag of each line, in row order. 1 means selected, 0 means not.
    QList<int> Secimler(const MemTable &sepet)
    {
        QList<int> secimler;
        for (int satir = 0; satir < sepet.RecordCount(); ++satir)
            secimler << sepet.Value(satir, "SEC").toInt();
        return secimler;
    }

    // Presses "Gönder" and answers the confirmation with the button; its summary.
    QString OnayOzeti(const QString &dugme)
    {
        // Returns an empty summary when the modal is not the confirmation dialog. The button is
        // still clicked, so the test does not hang.
        ModalAnswerer cevaplayici;
        QString ozet;
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            auto *onay = qobject_cast<TONAYSIP *>(pencere);
            if (onay)
                ozet = onay->Ozet();
            ModalAnswerer::ClickButton(pencere, dugme);
        });
        Panel().Button1->click();
        if (!cevaplayici.Errors().isEmpty())
            qWarning() << cevaplayici.Errors();
        return ozet;
    }

    void SepetSekmesiniGoster()
    {
        m_pencere->sekmeler->setCurrentWidget(m_pencere->sepetSekmesi);
        // Showing the tab is what loads the basket, so the table must be open afterwards.
        QVERIFY(Sekme().sepet.IsOpen());
    }

    // Cargo type and firm chosen as a user would: click the first type, pick the first firm.
    void KargoSec()
    {
        const QList<QRadioButton *> turler = Panel().boxkargo->findChildren<QRadioButton *>();
        QVERIFY(!turler.isEmpty());
        turler.first()->click();
        // The combo is filled only after a cargo type is clicked. Its first entry is a blank " ",
        // and nothing is chosen at first (index -1).
        QVERIFY(Panel().kargocombo->count() > 1);
        QCOMPARE(Panel().kargocombo->itemText(0), QStringLiteral(" "));
        QCOMPARE(Panel().kargocombo->currentIndex(), -1);
        // Index 1 is the first real firm.
        Panel().kargocombo->setCurrentIndex(1);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_ortam.Baslat(), qPrintable(m_ortam.sunucu.Error())); }

    // Every test starts from an empty server basket and a new, exposed window.
    void init() { QVERIFY(m_ortam.BosSepetlePencereAc(m_pencere)); }

    // The window is destroyed before the next `init` replaces it, so two windows never share the
    // server basket.
    void cleanup() { m_pencere.reset(); }

    void showingTheTabLoadsBasketAndChoices()
    {
        // The basket tab's caption is prefixed with the line count, so three lines give "3=Sepet".
        m_ortam.SepeteKoy(3);
        SepetSekmesiniGoster();
        QCOMPARE(Sekme().sepet.RecordCount(), 3);
        QCOMPARE(m_pencere->sekmeler->tabText(1), QStringLiteral("3=Sepet"));
        QVERIFY(Panel().teslimbox->Adet() > 1);
        // Delivery starts on index 1, while cargo starts with nothing chosen, so the user must
        // pick one.
        QCOMPARE(Panel().teslimbox->SeciliIndeks(), 1);
        QVERIFY(Panel().boxkargo->Adet() > 0);
        QCOMPARE(Panel().boxkargo->SeciliIndeks(), -1);
        QVERIFY(Sekme().lbluyarbakiye->text().isEmpty());
    }

    void doubleClickOnSelectTogglesAndIsStored()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        // New lines arrive selected.
        QCOMPARE(Secimler(Sekme().sepet), (QList<int>{1, 1}));
        const QString ikiSatir = Panel().Toplamlar->GenelToplamMetni();

        QTableView *gorunum = Sekme().cxGrid2->View();
        const QPoint sec = gorunum->visualRect(gorunum->model()->index(0, 0)).center();
        ModalAnswerer cevaplayici(1000); // no dialog may open
        QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, sec);
        // The first click focuses the cell and the double click toggles its flag, so row 0 goes
        // from 1 to 0.
        QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, sec);
        QCOMPARE(Secimler(Sekme().sepet), (QList<int>{0, 1}));
        QVERIFY(Panel().Toplamlar->GenelToplamMetni() != ikiSatir);

        // Reloading shows the new flag came from the server, not just from the table on screen.
        Sekme().SepetAl();
        QCOMPARE(Secimler(Sekme().sepet), (QList<int>{0, 1}));
        QCOMPARE(Secimler(m_ortam.Sepet()), (QList<int>{0, 1}));
    }

    void selectAllSendsEveryLine()
    {
        m_ortam.SepeteKoy(3);
        SepetSekmesiniGoster();
        // `Button5` clears every flag on the server. With nothing selected, the total is 0 in the
        // locale's two-decimal form.
        Sekme().Button5->click();
        QCOMPARE(Secimler(m_ortam.Sepet()), (QList<int>{0, 0, 0}));
        QCOMPARE(Panel().Toplamlar->GenelToplamMetni(), QLocale().toString(0.0, 'f', 2));

        Sekme().Button4->click();
        QCOMPARE(Secimler(m_ortam.Sepet()), (QList<int>{1, 1, 1}));
        // The totals are those of the three lines as the server now holds them.
        const SepetToplami toplam = SepetToplamHesapla(m_ortam.Sepet());
        QVERIFY(toplam.genelToplam > 0);
        QCOMPARE(Panel().Toplamlar->GenelToplamMetni(), QLocale().toString(toplam.genelToplam, 'f', 2));
    }

    // A selection the server did not store is shown as the server holds it, and the totals
    // follow; one message, not one per line.
    void selectionNotStoredIsTakenBack_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QList<int>>("sunucuda"); // the flags the server holds
        QTest::newRow("Hepsini Seç") << "Hepsini Seç" << QList<int>{0, 1, 0};
        QTest::newRow("Seçimleri Kaldır") << "Seçimleri Kaldır" << QList<int>{1, 0, 1};
        QTest::newRow("double click on Seç") << "Seç" << QList<int>{1, 0, 1};
    }
    void selectionNotStoredIsTakenBack()
    {
        QFETCH(QString, islem);
        QFETCH(QList<int>, sunucuda);
        m_ortam.SepeteKoy(3);
        SepetSekmesiniGoster();
        // The server flags are written directly and then reloaded, so both sides start from the
        // same known pattern.
        for (int satir = 0; satir < sunucuda.size(); ++satir)
            m_ortam.SecimYaz(Sekme().sepet.Value(satir, "SIRANO").toInt(), sunucuda[satir]);
        Sekme().SepetAl();
        QCOMPARE(Secimler(Sekme().sepet), sunucuda);
        const QString tutar = Panel().Toplamlar->GenelToplamMetni();

        MessageRecorder mesajlar;
        const QString port = m_pencere->bagc.Param("Port");
        // A closed port makes the next server call fail. The port is put back before the checks,
        // so later calls work again.
        m_pencere->bagc.SetParam("Port", KapaliPort());
        if (islem == QStringLiteral("Seç")) {
            QTableView *gorunum = Sekme().cxGrid2->View();
            const QPoint sec = gorunum->visualRect(gorunum->model()->index(1, 0)).center();
            QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, sec);
            QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, sec);
        } else {
            (islem == QStringLiteral("Hepsini Seç") ? Sekme().Button4 : Sekme().Button5)->click();
        }
        m_pencere->bagc.SetParam("Port", port);

        // A single connection message, even when three lines were affected.
        QCOMPARE(mesajlar.Texts(), QStringList{BaglantiHatasiMesaji});
        // Both the table and the totals fall back to what the server holds.
        QCOMPARE(Secimler(Sekme().sepet), sunucuda);
        QCOMPARE(Secimler(m_ortam.Sepet()), sunucuda);
        QCOMPARE(Panel().Toplamlar->GenelToplamMetni(), tutar);
    }

    // The summary's amount is that of the lines the server orders, also after a selection
    // that never reached the server.
    void confirmedAmountIsTheOrderedAmount()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        const int secilmeyen = Sekme().sepet.Value(0, "SIRANO").toInt();
        m_ortam.SecimYaz(secilmeyen, 0);
        Sekme().SepetAl();
        {
            MessageRecorder mesajlar;
            const QString port = m_pencere->bagc.Param("Port");
            m_pencere->bagc.SetParam("Port", KapaliPort());
            Sekme().Button4->click();
            m_pencere->bagc.SetParam("Port", port);
            QCOMPARE(mesajlar.Texts(), QStringList{BaglantiHatasiMesaji});
        }
        KargoSec();
        const double siparisTutari = SepetToplamHesapla(m_ortam.Sepet()).genelToplam;
        QVERIFY(siparisTutari > 0);

        MessageRecorder mesajlar;
        const QString ozet = OnayOzeti(QStringLiteral("Evet"));
        QCOMPARE(ozet.split(QStringLiteral("\r\n")).value(4),
                 QStringLiteral("Tutar    : ") + QLocale().toString(siparisTutari, 'f', 2));
        QCOMPARE(mesajlar.Texts(), QStringList{QStringLiteral("Siparişiniz Gönderildi !")});
        // The order took the selected line; the other one is still in the basket.
        const MemTable kalan = m_ortam.Sepet();
        QCOMPARE(kalan.RecordCount(), 1);
        QCOMPARE(kalan.Value(0, "SIRANO").toInt(), secilmeyen);
    }

    // A basket changed on the server since it was loaded (another session, another window) is
    // reloaded before the confirmation, which shows the new amount.
    void confirmationShowsTheBasketAsTheServerHoldsIt()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        KargoSec();
        const QString ekrandaki = Panel().Toplamlar->GenelToplamMetni();
        // The server copy changes after the tab has loaded, so the screen now shows an old amount.
        m_ortam.SecimYaz(Sekme().sepet.Value(0, "SIRANO").toInt(), 0);
        const double yeniTutar = SepetToplamHesapla(m_ortam.Sepet()).genelToplam;
        QVERIFY(QLocale().toString(yeniTutar, 'f', 2) != ekrandaki);

        // "Hayır" sends nothing, but the basket has already been reloaded, so both the flags and
        // the total show the server's version.
        const QString ozet = OnayOzeti(QStringLiteral("Hayır"));
        QCOMPARE(ozet.split(QStringLiteral("\r\n")).value(4),
                 QStringLiteral("Tutar    : ") + QLocale().toString(yeniTutar, 'f', 2));
        QCOMPARE(Secimler(Sekme().sepet), (QList<int>{0, 1}));
        QCOMPARE(Panel().Toplamlar->GenelToplamMetni(), QLocale().toString(yeniTutar, 'f', 2));
    }

    void deleteAllAsksNothingWithoutLines()
    {
        MessageRecorder mesajlar;
        // Neither call asks a question: the first runs before any load, the second on a loaded
        // empty basket.
        Sekme().HepsiniSil1Click(); // never loaded
        SepetSekmesiniGoster();
        QCOMPARE(Sekme().sepet.RecordCount(), 0);
        Sekme().HepsiniSil1Click(); // loaded, empty
        QCOMPARE(mesajlar.Count(), 0);
    }

    void deleteAllAnsweredNoKeepsLines()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        MessageRecorder mesajlar;
        mesajlar.AnswerWith(QStringLiteral("Hayır"));
        Sekme().HepsiniSil1Click();
        QCOMPARE(mesajlar.Texts(), QStringList{QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")});
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Soru);
        // The delete question puts its default focus on Hayır.
        QCOMPARE(mesajlar.Last().focused, mbNo);
        QCOMPARE(m_ortam.Sepet().RecordCount(), 2);

        mesajlar.AnswerWith(QStringLiteral("Evet"));
        Sekme().HepsiniSil1Click();
        QCOMPARE(mesajlar.Texts().last(), QStringLiteral("Sepet Silindi !"));
        QCOMPARE(Sekme().sepet.RecordCount(), 0);
        QCOMPARE(m_ortam.Sepet().RecordCount(), 0);
    }

    void deleteFocusedLine()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        QVERIFY(Sekme().cxGrid2->FocusRowWhere("STOKNO", 2));
        MessageRecorder mesajlar;
        mesajlar.AnswerWith(QStringLiteral("Evet"));
        Sekme().SatrSil1Click();
        QCOMPARE(mesajlar.Texts(), (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                                QStringLiteral("Satır silindi !")}));
        QCOMPARE(mesajlar.Messages().first().focused, mbNo);
        QCOMPARE(Sekme().sepet.RecordCount(), 1);
        QCOMPARE(Sekme().sepet.Value(0, "STOKNO").toInt(), 1);
    }

    void sendChecksInOrder()
    {
        MessageRecorder mesajlar;
        SepetSekmesiniGoster();
        // With no lines the send stops at the first check, before any cargo check.
        Panel().Button1->click();
        QCOMPARE(mesajlar.Texts().last(), QStringLiteral("Gönderilecek Parça Yok "));

        m_ortam.SepeteKoy(1);
        Sekme().SepetAl();
        Panel().Button1->click();
        QCOMPARE(mesajlar.Texts().last(), QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));

        const QList<QRadioButton *> turler = Panel().boxkargo->findChildren<QRadioButton *>();
        turler.first()->click();
        // The blank firm entry counts as no firm chosen.
        Panel().kargocombo->setCurrentIndex(0); // the blank entry does not count
        // The window must be active so the focus check below can see where the warning moved the
        // focus.
        m_pencere->ust.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_pencere->ust));
        Panel().Button1->click();
        QCOMPARE(mesajlar.Texts().last(), QStringLiteral("Lütfen Kargo  Seçiniz !"));
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Uyari);
        QCOMPARE(QApplication::focusWidget(), Panel().kargocombo);
        // Three presses gave three messages, one check failing each time.
        QCOMPARE(mesajlar.Count(), 3);
    }

    void orderLeavesOnlyUnselectedLines()
    {
        m_ortam.SepeteKoy(3);
        SepetSekmesiniGoster();
        // The third line is left unselected, so it is the one that must stay in the basket.
        const int secilmeyen = Sekme().sepet.Value(2, "SIRANO").toInt();
        m_ortam.SecimYaz(secilmeyen, 0);
        Sekme().SepetAl();
        KargoSec();
        Panel().aciklamagir->setPlainText(QStringLiteral("Öğlene kadar"));
        const QString tutar = Panel().Toplamlar->GenelToplamMetni();

        MessageRecorder mesajlar;
        ModalAnswerer cevaplayici;
        QString ozet;
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            auto *onay = qobject_cast<TONAYSIP *>(pencere);
            QVERIFY(onay);
            QCOMPARE(onay->windowTitle(), QStringLiteral("Sipariş Onay"));
            ozet = onay->Ozet();
            ModalAnswerer::ClickButton(onay, QStringLiteral("Evet"));
        });
        Panel().Button1->click();
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        const QStringList satirlar = ozet.split(QStringLiteral("\r\n"));
        QCOMPARE(satirlar.size(), 7);
        QCOMPARE(satirlar[0], QStringLiteral("Kullanıcı: ") + m_ortam.bayi.FADI);
        QCOMPARE(satirlar[2], QStringLiteral("Teslim   : ") + Panel().teslimbox->SeciliMetin());
        QCOMPARE(satirlar[4], QStringLiteral("Tutar    : ") + tutar);
        QCOMPARE(satirlar[5], QStringLiteral("Kargo    : ") + Panel().kargocombo->itemText(1));
        QCOMPARE(satirlar[6], QStringLiteral("Açıklama : Öğlene kadar"));

        QCOMPARE(mesajlar.Texts(), QStringList{QStringLiteral("Siparişiniz Gönderildi !")});
        QCOMPARE(Sekme().sepet.RecordCount(), 1);
        QCOMPARE(Sekme().sepet.Value(0, "SIRANO").toInt(), secilmeyen);
        // A sent order clears the note box.
        QVERIFY(Panel().aciklamagir->toPlainText().isEmpty());
    }

    void confirmationNoSendsNothing()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        KargoSec();
        Panel().aciklamagir->setPlainText(QStringLiteral("Not"));
        MessageRecorder mesajlar;
        ModalAnswerer cevaplayici;
        // With "Hayır" there is no message, the server keeps both lines, and the typed note stays.
        cevaplayici.ClickInNextModal(QStringLiteral("Hayır"));
        Panel().Button1->click();
        QVERIFY(cevaplayici.AllAnswered());
        QCOMPARE(mesajlar.Count(), 0);
        QCOMPARE(m_ortam.Sepet().RecordCount(), 2);
        QCOMPARE(Panel().aciklamagir->toPlainText(), QStringLiteral("Not"));
    }

    void excelButtonSavesTheGrid()
    {
        m_ortam.SepeteKoy(2);
        SepetSekmesiniGoster();
        QTemporaryDir klasor;
        ModalAnswerer cevaplayici;
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            auto *dialog = qobject_cast<QFileDialog *>(pencere);
            QVERIFY(dialog);
            // The name is picked with ".xls", but the file checked is "sepet.xlsx". So the saved
            // file ends up with the ".xlsx" extension.
            dialog->selectFile(klasor.filePath(QStringLiteral("sepet.xls")));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, through the public base
        });
        Panel().Button2->click();
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        const QFileInfo dosya(klasor.filePath(QStringLiteral("sepet.xlsx")));
        QVERIFY(dosya.exists());
        QVERIFY(dosya.size() > 0);
    }

    void firmWarningFollowsTheList()
    {
        SepetSekmesiniGoster();
        KargoSec();
        // The warning shown is the `UYARI` value of the firm's list row. Choosing the blank entry
        // clears it.
        const QString uyari = Panel().Kargo().Value(0, "UYARI").toString();
        QCOMPARE(Panel().uyarikargo->text(), uyari);
        Panel().kargocombo->setCurrentIndex(0);
        QVERIFY(Panel().uyarikargo->text().isEmpty());
    }
};

QTEST_MAIN(TstSepet)
#include "tst_sepet.moc"
