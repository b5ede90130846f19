#include "client/app/gorunum.h"
#include "client/app/tform1.h"
#include "client/catalogue/sepetsekmesi.h"
#include "client/catalogue/stoklistesisekmesi.h"
#include "client/endpoints.h"
#include "protocol/kimlik.h"
#include "platform/grid/gridview.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/gifresim.h"
#include "tests/support/exitrecorder.h"
#include "tests/support/messagerecorder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using KolonDegisiklikleri = QMap<QString, QString>;

namespace {

// "grid.FIELD" -> "shown offered" as two digits, for every column of the four adjusted grids.
QMap<QString, QString> KolonBayraklari(TForm1 &form)
{
    QMap<QString, QString> bayraklar;
    const TForm1Ui &ui = form.Arayuz();
    for (GridView *grid : {ui.cxGrid1, ui.cxGrid2, ui.cxGrid6, ui.cxkampanyali}) {
        for (const GridColumn &column : grid->Columns()) {
            bayraklar.insert(grid->objectName() + '.' + column.field,
                             QString::number(int(grid->IsColumnShown(column.field)))
                                 + QString::number(int(grid->IsColumnOffered(column.field))));
        }
    }
    return bayraklar;
}

// Menu items in order; a separator is "-", an item "objectName:caption".
QStringList Ogeler(const QMenu *menu)
{
    QStringList ogeler;
    for (const QAction *action : menu->actions())
        ogeler << (action->isSeparator() ? QStringLiteral("-")
                                         : action->objectName() + ':' + action->text());
    return ogeler;
}

} // namespace

class tst_TForm1 : public QObject
{
    Q_OBJECT

private slots:
    void tabsInOrder();
    void menus();
    void frameAtStart();
    void identityAndEndpoint();
    void searchEditTypesUpperCase();
    void customerType_data();
    void customerType();
    void exitConfirmation_data();
    void exitConfirmation();
    void styleSheet();
};

void tst_TForm1::tabsInOrder()
{
    TForm1 form;
    const BadgeTabWidget *tabs = form.Arayuz().sPageControl1;
    const QStringList names = {"sstoklistesi", "ssepet",          "sonceki",
                               "sccariekstre", "syeniler",        "skampanyali",
                               "sTabSheetduyuru", "sTabbakiyeler", "ss"};
    const QStringList captions = {"Stok Listesi", "Sepet",     "Önceki Siparişler",
                                  "Cari Ekstre",  "Yeni Stoklar", "Kampanyalı Stoklar",
                                  "Duyurular",    "Bakiyeler", "Sanal Pos"};
    QCOMPARE(tabs->count(), names.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        QCOMPARE(tabs->tabText(i), captions[i]);
        QVERIFY2(!tabs->tabIcon(i).isNull(), qPrintable(captions[i]));
        QVERIFY(tabs->isTabVisible(i));
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->iconSize(), QSize(32, 32));
}

void tst_TForm1::menus()
{
    TForm1 form;
    const AnaMenuler &m = form.Arayuz().menuler;
    const QMenu *popstok = form.Arayuz().stokSekmesi->popstok;
    const QMenu *PopupMenu1 = form.Arayuz().sepetSekmesi->PopupMenu1;
    QCOMPARE(popstok->objectName(), "popstok");
    QCOMPARE(Ogeler(popstok), QStringList({"S2:Sepete Ekle", "-", "B1:Sipariş Bakiyeleriniz",
                                             "-", "S3:Siparişleri Göster"}));
    QCOMPARE(PopupMenu1->objectName(), "PopupMenu1");
    QCOMPARE(Ogeler(PopupMenu1), QStringList({"Deitir1:Satır Değiştir", "-", "SatrSil1:Satır Sil",
                                                "-", "HepsiniSil1:Hepsini Sil"}));
    QCOMPARE(m.poponceki->objectName(), "poponceki");
    QCOMPARE(Ogeler(m.poponceki),
             QStringList({"S1:Siparişi İncele", "-",
                          "SipariBakiyeleriniz1:Sipariş Bakiyeleriniz", "-", "T1:Tüm Siparişler"}));
    QCOMPARE(m.popekstre->objectName(), "popekstre");
    QCOMPARE(Ogeler(m.popekstre), QStringList({"H1:Hareket İncele"}));
    QCOMPARE(m.Genelmenu->objectName(), "Genelmenu");
    const QString host = QString::fromUtf8(endpoints::SunucuHost);
    QCOMPARE(Ogeler(m.Genelmenu),
             QStringList({"M1:Mail Gönder", "-", "N4:Şifre Değiştirme İsteği", "-", "W1:" + host,
                          "-", "G1:Çıkış", "-", "R1:Raporlar"}));
    QVERIFY(!m.R1->isVisible());
    QCOMPARE(form.Arayuz().Button3->menu(), m.Genelmenu);
    QCOMPARE(form.Arayuz().Button3->popupMode(), QToolButton::MenuButtonPopup);
}

void tst_TForm1::frameAtStart()
{
    TForm1 form;
    const TForm1Ui &ui = form.Arayuz();
    QCOMPARE(form.objectName(), "TForm1");
    QCOMPARE(form.windowTitle(), "Zelvan Oto Parts B2B Programı");
    QCOMPARE(QCoreApplication::applicationName(), "Zelvan Oto Parts B2B");
    QCOMPARE(form.AcilisAdet(), 0);
    QVERIFY(!form.AcilisGoruldu());

    QCOMPARE(ui.Panel1->height(), 123);
    QCOMPARE(ui.Image1->width(), 161);
    QCOMPARE(ui.GridPanel1->width(), 442);
    QCOMPARE(ui.GifResim1->width(), 606);
    QCOMPARE(ui.Button3->width(), 84);
    QCOMPARE(ui.Panel2->height(), 35);
    QCOMPARE(ui.araedit->width(), 340);
    QCOMPARE(ui.RxGIFAnimator2->maximumHeight(), 0);
    QCOMPARE(ui.Panel3->height(), 27);
    QCOMPARE(ui.Panel5->height(), 40);
    QCOMPARE(ui.SpeedButton2->toolTip(), "Ara");
    QCOMPARE(ui.SpeedButton1->toolTip(), "Temizle");
    QCOMPARE(ui.musteritus->text(), "Başka Cari Seç");

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!ui.musteritus->isVisible());
    QVERIFY(!ui.RealTimeMarquee1->isVisible());
    QVERIFY(!ui.Image3->isVisible());
    QVERIFY(ui.kayanyazi->isVisible());
    for (const char *name :
         {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler", "gifekstre"}) {
        const auto *busy = form.findChild<TGifResim *>(name);
        QVERIFY2(busy, name);
        QVERIFY2(!busy->isVisible(), name);
        QCOMPARE(busy->size(), QSize(28, 27));
    }
    QCOMPARE(form.focusWidget(), ui.araedit);

    const QStringList legend = {"Durum Açıklaması:    ", " Stok mevcut  ", " Telefon Açınız  ",
                                " Yolda  ", " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  "};
    QStringList texts;
    for (const QLabel *label : ui.Panel3->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    QCOMPARE(texts, legend);
}

void tst_TForm1::identityAndEndpoint()
{
    TForm1 form;
    TSonucBilgisi expected;
    expected.FBilgiSayarAdi = BilgisayarAdiAl();
    expected.FBilgisayarKullanici = KullaniciAdiAl();
    expected.FIcip = IcIpAl();
    expected.FBILGISAYARID = BilgisayarIdAl();
    QVERIFY(form.Bilgi() == expected);

    QCOMPARE(form.Baglanti().Param("HostName"), QString::fromUtf8(endpoints::SunucuHost));
    QCOMPARE(form.Baglanti().Param("Port"), "9091");
}

void tst_TForm1::searchEditTypesUpperCase()
{
    TForm1 form;
    QLineEdit *edit = form.Arayuz().araedit;
    QTest::keyClicks(edit, "abc-12x");
    QCOMPARE(edit->text(), "ABC-12X");
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, "q");
    QCOMPARE(edit->text(), "AQBC-12X");
    QCOMPARE(edit->cursorPosition(), 2);
}

void tst_TForm1::customerType_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<KolonDegisiklikleri>("changed"); // column -> shown offered
    QTest::addColumn<bool>("otherCustomer");
    QTest::addColumn<bool>("reports");
    QTest::addColumn<bool>("campaignTab");

    QMap<QString, QString> salesperson;
    for (const QString grid : {"cxGrid1", "cxGrid6", "cxkampanyali"}) {
        for (const QString field : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            salesperson.insert(grid + '.' + field, "11");
    }
    salesperson.insert("cxGrid2.KALAN", "11");

    QTest::newRow("1") << 1 << salesperson << true << true << true;
    QTest::newRow("2") << 2 << salesperson << true << true << true;
    QTest::newRow("3") << 3 << QMap<QString, QString>{{"cxGrid2.DURUM", "00"}} << false << false
                       << true;
    QTest::newRow("4") << 4
                       << QMap<QString, QString>{{"cxGrid1.KAMPFIYAT", "00"},
                                                 {"cxGrid1.K", "00"},
                                                 {"cxGrid6.K", "00"},
                                                 {"cxGrid6.KAMPFIYAT", "00"}}
                       << false << false << false;
    QTest::newRow("0") << 0 << QMap<QString, QString>{} << false << false << true;
    QTest::newRow("5") << 5 << QMap<QString, QString>{} << false << false << true;
}

void tst_TForm1::customerType()
{
    QFETCH(int, tip);
    QFETCH(KolonDegisiklikleri, changed);
    QFETCH(bool, otherCustomer);
    QFETCH(bool, reports);
    QFETCH(bool, campaignTab);

    TForm1 form;
    const TForm1Ui &ui = form.Arayuz();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QMap<QString, QString> expected = KolonBayraklari(form);
    // The columns the types change start as designed.
    for (const QString field : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
        QCOMPARE(expected.value("cxGrid1." + field), "00");
    QCOMPARE(expected.value("cxGrid2.KALAN"), "00");
    QCOMPARE(expected.value("cxGrid2.DURUM"), "11");
    QCOMPARE(expected.value("cxGrid1.KAMPFIYAT"), "11");
    QCOMPARE(expected.value("cxGrid6.K"), "11");
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        expected.insert(it.key(), it.value());
    }

    form.MusteriTipineGoreAyarla(tip);

    QCOMPARE(KolonBayraklari(form), expected);
    QCOMPARE(ui.musteritus->isVisible(), otherCustomer);
    QCOMPARE(ui.menuler.R1->isVisible(), reports);
    QCOMPARE(ui.sPageControl1->isTabVisible(ui.sPageControl1->indexOf(ui.skampanyali)),
             campaignTab);
    for (QWidget *page : {ui.sstoklistesi, ui.ssepet, ui.sonceki, ui.sccariekstre, ui.syeniler,
                          ui.sTabSheetduyuru, ui.sTabbakiyeler, ui.ss})
        QVERIFY(ui.sPageControl1->isTabVisible(ui.sPageControl1->indexOf(page)));
}

void tst_TForm1::exitConfirmation_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("exits");

    QTest::newRow("close, yes") << false << "Evet" << true;
    QTest::newRow("close, no") << false << "Hayır" << false;
    QTest::newRow("Çıkış, yes") << true << "Evet" << true;
    QTest::newRow("Çıkış, no") << true << "Hayır" << false;
}

void tst_TForm1::exitConfirmation()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, answer);
    QFETCH(bool, exits);

    MessageRecorder messages;
    messages.AnswerWith(answer);
    ExitRecorder exit;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool closed = false;
    if (fromMenu)
        form.Arayuz().menuler.G1->trigger();
    else
        closed = form.close();

    QCOMPARE(messages.Count(), 1);
    const GosterilenMesaj asked = messages.Last();
    QCOMPARE(asked.text, "Programdan Çıkmak İstiyor musunuz ?");
    QCOMPARE(asked.kind, MesajTuru::Soru);
    QCOMPARE(asked.buttons, MesajDugmeleri(mbYes | mbNo));
    QCOMPARE(asked.focused, mbYes);
    QVERIFY(!asked.plain);

    QCOMPARE(exit.Codes(), exits ? QList<int>{0} : QList<int>{});
    if (!fromMenu)
        QCOMPARE(closed, exits);
    QCOMPARE(form.isVisible(), !exits);
}

void tst_TForm1::styleSheet()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString before = app->styleSheet();
    {
        MessageRecorder messages;
        QVERIFY(!GorunumUygula(*app, ":/styles/yok.qss"));
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.Last().plain);
        QVERIFY(messages.Last().text.contains("Sapphire Kamri"));
        QCOMPARE(app->styleSheet(), before);
    }
    MessageRecorder messages;
    QVERIFY(GorunumUygula(*app));
    QCOMPARE(messages.Count(), 0);
    QVERIFY(app->styleSheet().contains("QTabBar::tab"));

    // The window still builds under the look, with the fonts of its design.
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Arayuz().kullanicilbl->font().bold());
    QCOMPARE(form.Arayuz().kullanicilbl->font().pixelSize(), 13);
    QCOMPARE(form.Arayuz().araedit->font().pixelSize(), 20);
    QVERIFY(!form.Arayuz().araedit->font().bold());
    app->setStyleSheet(before);
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
