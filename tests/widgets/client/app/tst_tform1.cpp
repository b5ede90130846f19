/*
 * Checks the main window's layout, menus, identity record, search box, customer-type rules, exit
 * confirmation and style sheet. The window's widgets are found by objectName through the helpers
 * below. Recorders stand in for messages and exits, so each test reads what the window asked for
 * or did.
 */
#include "client/app/gorunum.h"
#include "client/app/tform1.h"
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

// The window's widget of that objectName; the test stops when there is none.
template<class T = QWidget>
T *Cocuk(const QObject &form, const char *ad)
{
    // `findChild` searches every level below the form, not only its direct children. `qFatal` ends
    // the whole test binary, so a renamed widget stops every later test too.
    T *cocuk = form.findChild<T *>(QLatin1String(ad));
    if (!cocuk)
        qFatal("no child %s", ad);
    return cocuk;
}

// "grid.FIELD" -> "shown offered" as two digits, for every column of the four adjusted grids.
QMap<QString, QString> KolonBayraklari(TForm1 &form)
{
    QMap<QString, QString> bayraklar;
    // Only these four grids are compared. Columns of other grids may change without failing the
    // customer-type test.
    for (const char *ad : {"cxGrid1", "cxGrid2", "cxGrid6", "cxkampanyali"}) {
        const GridView *grid = Cocuk<GridView>(form, ad);
        for (const GridColumn &column : grid->Columns()) {
            // For example, key "cxGrid1.KALAN" with value "10" means the column is shown but not
            // offered for the user to choose.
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
    // Separators are marked "-" so the test also checks where the dividers sit, not just the item
    // order.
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
    const auto *tabs = Cocuk<BadgeTabWidget>(form, "sPageControl1");
    const QStringList names = {"sstoklistesi", "ssepet",          "sonceki",
                               "sccariekstre", "syeniler",        "skampanyali",
                               "sTabSheetduyuru", "sTabbakiyeler", "ss"};
    const QStringList captions = {"Stok Listesi", "Sepet",     "Önceki Siparişler",
                                  "Cari Ekstre",  "Yeni Stoklar", "Kampanyalı Stoklar",
                                  "Duyurular",    "Bakiyeler", "Sanal Pos"};
    // The count is checked first, so the index loop below can never run past either list.
    QCOMPARE(tabs->count(), names.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        QCOMPARE(tabs->tabText(i), captions[i]);
        // The caption goes in the failure text so a missing icon names its tab.
        QVERIFY2(!tabs->tabIcon(i).isNull(), qPrintable(captions[i]));
        QVERIFY(tabs->isTabVisible(i));
    }
    // The stock list tab must be the current one when the window opens.
    QCOMPARE(tabs->currentIndex(), 0);
}

void tst_TForm1::menus()
{
    TForm1 form;
    QCOMPARE(Ogeler(Cocuk<QMenu>(form, "popstok")),
             QStringList({"S2:Sepete Ekle", "-", "B1:Sipariş Bakiyeleriniz", "-", "S3:Siparişleri Göster"}));
    QCOMPARE(Ogeler(Cocuk<QMenu>(form, "PopupMenu1")),
             QStringList({"Deitir1:Satır Değiştir", "-", "SatrSil1:Satır Sil", "-", "HepsiniSil1:Hepsini Sil"}));
    QCOMPARE(Ogeler(Cocuk<QMenu>(form, "poponceki")),
             QStringList({"S1:Siparişi İncele", "-",
                          "SipariBakiyeleriniz1:Sipariş Bakiyeleriniz", "-", "T1:Tüm Siparişler"}));
    QCOMPARE(Ogeler(Cocuk<QMenu>(form, "popekstre")), QStringList({"H1:Hareket İncele"}));
    const auto *genel = Cocuk<QMenu>(form, "Genelmenu");
    // The host item's caption is built from the endpoint constant, so changing the server host
    // also renames the menu item.
    const QString host = QString::fromUtf8(endpoints::SunucuHost);
    QCOMPARE(Ogeler(genel), QStringList({"M1:Mail Gönder", "-", "N4:Şifre Değiştirme İsteği", "-", "W1:" + host,
                                         "-", "G1:Çıkış", "-", "R1:Raporlar"}));
    // Reports stay hidden until a login whose customer type allows them (see `customerType`).
    QVERIFY(!Cocuk<QAction>(form, "R1")->isVisible());
    QCOMPARE(Cocuk<QToolButton>(form, "Button3")->menu(), genel);
    // The tool button opens `Genelmenu` as its drop-down, and its own click action stays separate.
    QCOMPARE(Cocuk<QToolButton>(form, "Button3")->popupMode(), QToolButton::MenuButtonPopup);
}

void tst_TForm1::frameAtStart()
{
    TForm1 form;
    QCOMPARE(form.objectName(), "TForm1");
    QCOMPARE(form.windowTitle(), "Zelvan Oto Parts B2B Programı");
    QCOMPARE(QCoreApplication::applicationName(), "Zelvan Oto Parts B2B");
    // No login has happened yet, so the count starts at zero.
    QCOMPARE(form.AcilisAdet(), 0);
    QCOMPARE(Cocuk<QToolButton>(form, "SpeedButton2")->toolTip(), "Ara");
    QCOMPARE(Cocuk<QToolButton>(form, "SpeedButton1")->toolTip(), "Temizle");
    QCOMPARE(Cocuk<QPushButton>(form, "musteritus")->text(), "Başka Cari Seç");

    // `isVisible` on a child is true only when all of its ancestors are shown too, so the window
    // must be exposed before the visibility checks below mean anything.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The strip banner takes no room until a picture arrives; what belongs to later steps is hidden.
    QCOMPARE(Cocuk(form, "RxGIFAnimator2")->height(), 0);
    QVERIFY(!Cocuk(form, "musteritus")->isVisible());
    QVERIFY(!Cocuk(form, "RealTimeMarquee1")->isVisible());
    QVERIFY(!Cocuk(form, "Image3")->isVisible());
    QVERIFY(Cocuk(form, "kayanyazi")->isVisible());
    // Every busy animation starts hidden, so none of the tabs appears to be loading.
    for (const char *name :
         {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler", "gifekstre"})
        QVERIFY2(!Cocuk<TGifResim>(form, name)->isVisible(), name);
    // Focus starts in the search box, so the user can type straight away.
    QCOMPARE(form.focusWidget(), Cocuk(form, "araedit"));

    const QStringList legend = {"Durum Açıklaması:    ", " Stok mevcut  ", " Telefon Açınız  ",
                                " Yolda  ", " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  "};
    QStringList texts;
    for (const QLabel *label : Cocuk(form, "Panel3")->findChildren<QLabel *>()) {
        // Labels with no text are skipped, so only the legend captions are compared, in the order
        // they are found.
        if (!label->text().isEmpty())
            texts << label->text();
    }
    QCOMPARE(texts, legend);
}

void tst_TForm1::identityAndEndpoint()
{
    TForm1 form;
    // Only the four machine-identity fields are filled from the same helpers the form uses. The
    // form's record must equal this, so every other field has to keep its default.
    TSonucBilgisi expected;
    expected.FBilgiSayarAdi = BilgisayarAdiAl();
    expected.FBilgisayarKullanici = KullaniciAdiAl();
    expected.FIcip = IcIpAl();
    expected.FBILGISAYARID = BilgisayarIdAl();
    QVERIFY(form.Bilgi() == expected);
}

void tst_TForm1::searchEditTypesUpperCase()
{
    TForm1 form;
    auto *edit = Cocuk<QLineEdit>(form, "araedit");
    // Typed lower-case letters come out upper-case, while digits and the dash pass through
    // unchanged.
    QTest::keyClicks(edit, "abc-12x");
    QCOMPARE(edit->text(), "ABC-12X");
    // Typing "q" after the first letter gives "AQBC-12X", with the cursor at 2. So the conversion
    // keeps the cursor right after the typed letter instead of moving it to the end.
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, "q");
    QCOMPARE(edit->text(), "AQBC-12X");
    QCOMPARE(edit->cursorPosition(), 2);
}

void tst_TForm1::customerType_data()
{
    QTest::addColumn<int>("tip");
    // Each value is two digits, "shown offered". For example, "11" means shown and offered, "00"
    // means neither.
    QTest::addColumn<KolonDegisiklikleri>("changed"); // column -> shown offered
    QTest::addColumn<bool>("otherCustomer");
    QTest::addColumn<bool>("reports");
    QTest::addColumn<bool>("campaignTab");

    // Types 1 and 2 turn on the remainder and order columns in three grids, plus `KALAN` in
    // `cxGrid2`.
    QMap<QString, QString> salesperson;
    for (const QString grid : {"cxGrid1", "cxGrid6", "cxkampanyali"}) {
        for (const QString field : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            salesperson.insert(grid + '.' + field, "11");
    }
    salesperson.insert("cxGrid2.KALAN", "11");

    QTest::newRow("1") << 1 << salesperson << true << true << true;
    QTest::newRow("2") << 2 << salesperson << true << true << true;
    // Type 3 only turns off `cxGrid2.DURUM`. It also hides the other-customer button and the
    // reports item.
    QTest::newRow("3") << 3 << QMap<QString, QString>{{"cxGrid2.DURUM", "00"}} << false << false
                       << true;
    // Type 4 turns off the `KAMPFIYAT` and `K` columns in `cxGrid1` and `cxGrid6`, and hides the
    // campaign tab.
    QTest::newRow("4") << 4
                       << QMap<QString, QString>{{"cxGrid1.KAMPFIYAT", "00"},
                                                 {"cxGrid1.K", "00"},
                                                 {"cxGrid6.K", "00"},
                                                 {"cxGrid6.KAMPFIYAT", "00"}}
                       << false << false << false;
    // Types 0 and 5 change no column and keep every tab. They still hide the other-customer button
    // and reports.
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
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The flags are read before login. They serve as the baseline, and only the data row's columns
    // may differ from it.
    QMap<QString, QString> expected = KolonBayraklari(form);
    // The columns the types change start as designed.
    for (const QString field : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
        QCOMPARE(expected.value("cxGrid1." + field), "00");
    QCOMPARE(expected.value("cxGrid2.KALAN"), "00");
    QCOMPARE(expected.value("cxGrid2.DURUM"), "11");
    QCOMPARE(expected.value("cxGrid1.KAMPFIYAT"), "11");
    QCOMPARE(expected.value("cxGrid6.K"), "11");
    // Each changed key must already exist. A misspelled column then fails here with its name,
    // instead of adding a new key to the expected map.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        expected.insert(it.key(), it.value());
    }

    TSonucBilgisi bilgi;
    bilgi.FMusteriTipi = tip;
    // Only the customer type is set in the login record, so everything checked below follows from
    // that one field.
    form.OturumuAc(bilgi);

    QCOMPARE(KolonBayraklari(form), expected);
    QCOMPARE(Cocuk(form, "musteritus")->isVisible(), otherCustomer);
    QCOMPARE(Cocuk<QAction>(form, "R1")->isVisible(), reports);
    const auto *tabs = Cocuk<BadgeTabWidget>(form, "sPageControl1");
    // Every tab stays visible except `skampanyali`, which follows the row's `campaignTab` value.
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->isTabVisible(i), tabs->widget(i)->objectName() != "skampanyali" || campaignTab);
}

void tst_TForm1::exitConfirmation_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("exits");

    // Closing the window and the Çıkış menu item must behave the same way for each answer.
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
    // The recorder answers the next question with the button of this caption.
    messages.AnswerWith(answer);
    ExitRecorder exit;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool closed = false;
    // Triggering `G1` goes through the menu path, while `close()` goes through the window's close
    // handling. Both must ask exactly once.
    if (fromMenu)
        Cocuk<QAction>(form, "G1")->trigger();
    else
        closed = form.close();

    QCOMPARE(messages.Count(), 1);
    const GosterilenMesaj asked = messages.Last();
    QCOMPARE(asked.text, "Programdan Çıkmak İstiyor musunuz ?");
    QCOMPARE(asked.kind, MesajTuru::Soru);
    // The question offers Evet and Hayır, with the focus on Evet.
    QCOMPARE(asked.buttons, MesajDugmeleri(mbYes | mbNo));
    QCOMPARE(asked.focused, mbYes);
    QVERIFY(!asked.plain);

    // "Evet" must end the program with code 0. "Hayır" must not exit at all.
    QCOMPARE(exit.Codes(), exits ? QList<int>{0} : QList<int>{});
    if (!fromMenu)
        QCOMPARE(closed, exits);
    // On "Evet" the window is gone. On "Hayır" it stays on screen.
    QCOMPARE(form.isVisible(), !exits);
}

void tst_TForm1::styleSheet()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The application's style sheet is global to the process, so it is saved here and put back at
    // the end. Otherwise it would carry over into later tests.
    const QString before = app->styleSheet();
    {
        MessageRecorder messages;
        // A style file that does not exist gives false and one plain message, and the current
        // style sheet stays as it was.
        QVERIFY(!GorunumUygula(*app, ":/styles/yok.qss"));
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.Last().plain);
        QVERIFY(messages.Last().text.contains("Sapphire Kamri"));
        QCOMPARE(app->styleSheet(), before);
    }
    MessageRecorder messages;
    // The default style loads without any message, and it styles the tab bar.
    QVERIFY(GorunumUygula(*app));
    QCOMPARE(messages.Count(), 0);
    QVERIFY(app->styleSheet().contains("QTabBar::tab"));

    // The window still builds under the look, with the fonts of its design.
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The design's fonts must still apply after the style sheet is set. The user label is bold at
    // 13 px, the search box plain at 20 px.
    QVERIFY(Cocuk(form, "kullanicilbl")->font().bold());
    QCOMPARE(Cocuk(form, "kullanicilbl")->font().pixelSize(), 13);
    QCOMPARE(Cocuk(form, "araedit")->font().pixelSize(), 20);
    QVERIFY(!Cocuk(form, "araedit")->font().bold());
    app->setStyleSheet(before);
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
