/*
 * Widget tests of the main window against a running ServerFixture. initTestCase must run first: it
 * points HOME and the config folder at a temporary directory, loads translations and the program's
 * look, starts the server and fetches the dealer record. Each test then builds a TForm1 signed in
 * with a copy of that record and sizes it to a laptop screen. It checks layout, column visibility,
 * captions, drawn pixels and dialogs. MessageRecorder counts the messages shown to the user, so a
 * test can require that none appeared.
 */
#include "client/app/durumyenileme.h"
#include "client/app/gorunum.h"
#include "client/app/qtcevirileri.h"
#include "client/app/tform1.h"
#include "client/catalogue/siparisdenetimi.h"
#include "client/catalogue/stokkolonlari.h"
#include "client/catalogue/adetalani.h"
#include "client/catalogue/tonaysip.h"
#include "client/catalogue/tstokayarinti.h"
#include "client/login/tgirisform.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/grid/gridheaderview.h"
#include "platform/grid/gridview.h"
#include "platform/sys/folders.h"
#include "platform/ui/badgetabbar.h"
#include "platform/ui/badgetabwidget.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"
#include "tests/support/serverfixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The window manager's title bar takes about this much of a laptop screen's height.
constexpr int BaslikCubugu = 30;

// Relative luminance: each channel in 0..1 is linearised, by division below 0.03928 and by a power
// curve above it, then weighted most heavily toward green. White gives 1 and black gives 0.
double Parlaklik(const QColor &renk)
{
    const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(renk.redF()) + 0.7152 * kanal(renk.greenF()) + 0.0722 * kanal(renk.blueF());
}

// Contrast ratio of two colours as the accessibility guidelines compute it.
double Karsitlik(const QColor &a, const QColor &b)
{
    const double la = Parlaklik(a);
    const double lb = Parlaklik(b);
    // The +0.05 keeps the ratio finite for black. Results run from 1 for equal colours up to (1 +
    // 0.05) / (0 + 0.05) = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Uzaklik(const QColor &a, const QColor &b)
{
    // Sum of absolute channel differences on the 0..255 scale, so it ranges from 0 to 765; alpha
    // is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The badge of a drawn tab: its colour and the background it stands on (the most frequent
// colour around its glyphs that is neither the badge's nor the white title's). Invalid colours
// when no badge is drawn.
std::pair<QColor, QColor> RozetRenkleri(const QImage &resim, const QRect &sekme)
{
    // First pass: the bounding box of pixels within 30 of the badge colour, plus the closest such
    // pixel, taken as the colour actually drawn, since antialiasing shifts the edge pixels.
    QRect kutu;
    QColor rozet;
    for (int y = sekme.top(); y <= sekme.bottom(); ++y) {
        for (int x = sekme.left(); x <= sekme.right(); ++x) {
            const QColor renk = resim.pixelColor(x, y);
            if (Uzaklik(renk, BadgeTabBar::BadgeColor()) > 30)
                continue;
            kutu = kutu.united(QRect(x, y, 1, 1));
            if (!rozet.isValid() || Uzaklik(renk, BadgeTabBar::BadgeColor()) < Uzaklik(rozet, BadgeTabBar::BadgeColor()))
                rozet = renk;
        }
    }
    // Second pass: inside that box, only pixels far from both the badge (over 60) and white (over
    // 150) are counted, which leaves the background.
    QHash<QRgb, int> sayilar;
    for (int y = kutu.top(); y <= kutu.bottom(); ++y) {
        for (int x = kutu.left(); x <= kutu.right(); ++x) {
            const QColor renk = resim.pixelColor(x, y);
            if (Uzaklik(renk, BadgeTabBar::BadgeColor()) > 60 && Uzaklik(renk, Qt::white) > 150)
                ++sayilar[renk.rgb()];
        }
    }
    // rgb() always sets alpha to 255, so key 0 never occurs and the first entry seen is taken. On
    // equal counts, the hash's iteration order decides.
    QRgb zemin = 0;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        if (!sayilar.contains(zemin) || it.value() > sayilar.value(zemin))
            zemin = it.key();
    // If no badge pixel was found, the box is empty, both loops skip, and both colours come back
    // invalid.
    return {rozet, sayilar.isEmpty() ? QColor() : QColor(zemin)};
}

// Paints row 0 of the table through the column's painter onto a white 220 x 100 image, so that two
// painters can be compared pixel by pixel.
QImage HucreResmi(const GridColumn &kolon, const MemTable &tablo)
{
    QImage resim(220, 100, QImage::Format_ARGB32);
    resim.fill(Qt::white);
    QPainter boya(&resim);
    QStyleOptionViewItem secenek;
    secenek.rect = resim.rect();
    secenek.font = QApplication::font();
    kolon.painter(&boya, secenek, tablo, 0);
    return resim;
}

// A one-row table in which each of the four price fields holds a distinct value, so that a
// campaign price would show up in the drawn cell.
MemTable KampanyaliFiyatSatiri()
{
    using T = MemTable::FieldType;
    MemTable tablo;
    tablo.SetFields({{"LISTEFIYAT1", T::Float}, {"KAMPFIYAT", T::Float}, {"NETFIYAT", T::Float}, {"KDVDAHIL", T::Float}});
    const int satir = tablo.AppendRow();
    const double degerler[] = {100.0, 80.0, 72.0, 86.4};
    // Values go in the same column order that SetFields declared.
    for (int kolon = 0; kolon < 4; ++kolon)
        tablo.SetValue(satir, kolon, degerler[kolon]);
    return tablo;
}

} // namespace

// The main window on a dealer's screen: it fits laptop screens whatever the server sends, its
// texts show whole, and the customer-type rules hold in every layout.
class TstAnaPencereEkrani : public QObject
{
    Q_OBJECT

    ServerFixture m_server;
    // Dealer record fetched once in initTestCase; each window copies it and overrides only the
    // customer type.
    TSonucBilgisi m_bayi;
    // Serves as HOME for the run, so settings the windows write stay out of the real user's
    // folders.
    QTemporaryDir m_ev;

    // The returned window is signed in, resized and shown but not yet exposed; callers wait for
    // exposure themselves when they need it.
    std::unique_ptr<TForm1> Pencere(QSize boyut, int musteriTipi = 3)
    {
        auto form = std::make_unique<TForm1>();
        form->SunucuBaglantisiniKur(m_server.Connection()); // signed in as the demo dealer
        TSonucBilgisi bilgi = m_bayi;
        bilgi.FMusteriTipi = musteriTipi;
        form->OturumuAc(bilgi);
        form->resize(boyut);
        form->show();
        return form;
    }

    template<class T = QWidget>
    static T *Parca(QWidget &ust, const char *ad)
    {
        T *parca = ust.findChild<T *>(QLatin1String(ad));
        // A missing widget aborts the whole run rather than failing one test.
        if (!parca)
            qFatal("no %s", ad);
        return parca;
    }

    static void SepetiGoster(TForm1 &form)
    {
        Parca<BadgeTabWidget>(form, "sPageControl1")->setCurrentWidget(Parca(form, "ssepet"));
    }

    // The status refresh writes what the server sends: header, ticker, banners, counters.
    static bool Yenile(TForm1 &form)
    {
        // The spy exists before Yenile is called, so a finish signalled early is still counted.
        QSignalSpy bitti(&form.Durum(), &DurumYenileme::YenilemeBitti);
        form.Durum().Yenile();
        return bitti.wait(20000);
    }

    static QHeaderView *Baslik(GridView *grid) { return grid->View()->horizontalHeader(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ev.isValid());
        // Both variables are set before any window exists, so anything a window writes to settings
        // lands in the temporary directory.
        qputenv("HOME", m_ev.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_ev.filePath(".config").toUtf8());
        QVERIFY(QtCevirileriniYukle(*qApp));
        QVERIFY(GorunumUygula(*qobject_cast<QApplication *>(qApp)));
        QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
        wire::Connection baglanti = m_server.OpenConnection();
        m_bayi = TServerMethods1Client(baglanti).BuyukGetir(m_server.ComputerId());
        QVERIFY(m_bayi.FVarmi);
        // Replaces the connection opener's pause with a no-op so retries do not slow the tests;
        // cleanupTestCase resets it.
        BaglantiBeklemesiKur([](int) {});
    }

    void cleanupTestCase() { BaglantiBeklemesiKur({}); }

    void longTickerNeverWidensTheWindow()
    {
        // 200 repetitions of a 10-character phrase give a 2000-character ticker.
        const QString uzun = QStringLiteral("Kampanya! ").repeated(200);
        QCOMPARE(uzun.size(), 2000);
        // The ticker text is stored in the server's settings, so the next status refresh brings it
        // to the window.
        QVERIFY(m_server.Sql(QStringLiteral("UPDATE ayarlar SET deger = ? WHERE anahtar = 'kayanyazi'"), {uzun}));
        MessageRecorder mesajlar;
        auto form = Pencere({1366, 768 - BaslikCubugu});
        QVERIFY(Yenile(*form));
        QCOMPARE(Parca<QLabel>(*form, "kayanyazi")->text(), uzun);
        // The ticker may be long, but the window's minimum must stay under 1280, or a 1366-pixel
        // screen could be forced wider.
        QVERIFY2(form->minimumSizeHint().width() < 1280, qPrintable(QString::number(form->minimumSizeHint().width())));
        QVERIFY(form->minimumWidth() < 1280);
        QCOMPARE(form->width(), 1366);
        QCOMPARE(mesajlar.Count(), 0);
    }

    // Every button of the basket lies inside the window, its caption whole, and the grid's
    // footer keeps at least one text line.
    void basketFitsTheLaptopScreen_data()
    {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void basketFitsTheLaptopScreen()
    {
        QFETCH(QSize, ekran);
        MessageRecorder mesajlar;
        // The window gets the screen's height minus the title bar.
        auto form = Pencere(ekran - QSize(0, BaslikCubugu));
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(Yenile(*form));
        SepetiGoster(*form);
        // Gives the layout a moment to settle after the tab switch.
        QTest::qWait(50);
        QCOMPARE(form->size(), ekran - QSize(0, BaslikCubugu));

        QWidget &sepet = *Parca(*form, "ssepet");
        for (const char *ad : {"Button1", "Button2", "Button4", "Button5"}) {
            auto *dugme = Parca<QPushButton>(sepet, ad);
            // Maps the button's rectangle into window coordinates so it can be tested against
            // form->rect().
            const QRect yer(dugme->mapTo(form.get(), QPoint(0, 0)), dugme->size());
            QVERIFY2(form->rect().contains(yer), qPrintable(dugme->text()));
            // A width below sizeHint would cut the caption short.
            QVERIFY2(dugme->width() >= dugme->sizeHint().width(), qPrintable(dugme->text()));
        }
        QWidget *altBilgi = Parca(*Parca(sepet, "cxGrid2"), "altBilgi");
        QVERIFY(altBilgi && altBilgi->isVisible());
        QVERIFY(altBilgi->height() >= altBilgi->fontMetrics().height());
        QCOMPARE(mesajlar.Count(), 0);
    }

    // The narrow layout (price cell, taller rows) is for windows of 1152 pixels and less.
    void narrowLayoutOnNarrowScreens_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("dar");
        QTest::newRow("1024") << 1024 << true;
        QTest::newRow("1152") << 1152 << true;
        QTest::newRow("1153") << 1153 << false;
        QTest::newRow("1366") << 1366 << false;
    }
    void narrowLayoutOnNarrowScreens()
    {
        QFETCH(int, genislik);
        QFETCH(bool, dar);
        auto form = Pencere({genislik, 738});
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->width(), genislik);
        auto *grid = Parca<GridView>(*form, "cxGrid1");
        // At 1152 pixels and below, the combined price cell replaces NETFIYAT and rows grow from
        // 60 to 100 pixels tall.
        QCOMPARE(grid->IsColumnShown(FiyatBilgisiAlani), dar);
        QCOMPARE(grid->IsColumnShown(QStringLiteral("NETFIYAT")), !dar);
        QCOMPARE(grid->View()->verticalHeader()->defaultSectionSize(), dar ? 100 : 60);
    }

    // A customer of type 4 sees no campaign price: not after a resize, not in either layout.
    void customerType4SeesNoCampaignPriceInAnyLayout()
    {
        auto form = Pencere({1366, 738}, 4);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *grid = Parca<GridView>(*form, "cxGrid1");
        // These widths cross the 1152 boundary in both directions, so both layouts and the
        // switches between them are checked.
        for (const int genislik : {1366, 1100, 1300, 1920}) {
            form->resize(genislik, 738);
            QTest::qWait(20);
            QVERIFY2(!grid->IsColumnShown(QStringLiteral("KAMPFIYAT")), qPrintable(QString::number(genislik)));
            QVERIFY(!grid->IsColumnShown(QStringLiteral("K")));
            QVERIFY(!grid->IsColumnOffered(QStringLiteral("KAMPFIYAT")));
        }
        const MemTable satir = KampanyaliFiyatSatiri();
        // The text function alone still includes the campaign price, so hiding it for type 4
        // depends on how the window's cell painter is set up.
        QVERIFY(FiyatBilgisiMetni(satir, 0).contains(QStringLiteral("Kampanyalı Fiyat: ")));
        const GridColumn &fiyatBilgisi = *grid->Column(FiyatBilgisiAlani);
        // Copies of the window's price column whose painters are fixed to campaign off and on,
        // used as references.
        GridColumn kampanyasiz = fiyatBilgisi;
        kampanyasiz.painter = [](QPainter *p, const QStyleOptionViewItem &s, const MemTable &t, int r) {
            FiyatBilgisiCiz(p, s, t, r, false);
        };
        GridColumn kampanyali = fiyatBilgisi;
        kampanyali.painter = [](QPainter *p, const QStyleOptionViewItem &s, const MemTable &t, int r) {
            FiyatBilgisiCiz(p, s, t, r, true);
        };
        // The window's own painter must match the campaign-off drawing pixel for pixel and differ
        // from the campaign-on drawing.
        QCOMPARE(HucreResmi(fiyatBilgisi, satir), HucreResmi(kampanyasiz, satir));
        QVERIFY(HucreResmi(fiyatBilgisi, satir) != HucreResmi(kampanyali, satir));
    }

    void legendShowsTheGridsIcons()
    {
        // A window that is neither signed in nor shown: the legend and the grid's icons exist from
        // construction.
        TForm1 form;
        const GridColumn *durum = Parca<GridView>(form, "cxGrid1")->Column(QStringLiteral("DURUM"));
        QVERIFY(durum);
        for (int d = 0; d <= 5; ++d) {
            auto *ikon = Parca(form, "Panel3")->findChild<QLabel *>(QStringLiteral("durumIkonu%1").arg(d));
            QVERIFY(ikon);
            // Each legend label must show the same image as the DURUM column's icon for that
            // state, at 24 x 24.
            QCOMPARE(ikon->pixmap().toImage(), durum->icons.value(d).pixmap(24, 24).toImage());
        }
    }

    // Every visible caption of the stock list is shown whole from 1280 pixels on.
    void captionsShowWholeFrom1280_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1366") << 1366;
        QTest::newRow("1920") << 1920;
    }
    void captionsShowWholeFrom1280()
    {
        QFETCH(int, genislik);
        auto form = Pencere({genislik, 700});
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *grid = Parca<GridView>(*form, "cxGrid1");
        // Assumes the grid's header is a GridHeaderView, which provides CaptionWidth.
        auto *baslik = static_cast<GridHeaderView *>(Baslik(grid));
        int gorunen = 0;
        for (int i = 0; i < baslik->count(); ++i) {
            if (baslik->isSectionHidden(i))
                continue;
            ++gorunen;
            const QString alan = grid->Columns()[i].field;
            // A section narrower than its caption's width would cut the caption off.
            QVERIFY2(baslik->sectionSize(i) >= baslik->CaptionWidth(i), qPrintable(alan));
        }
        // At least 17 visible columns, and together they fit the viewport without horizontal
        // scrolling.
        QVERIFY(gorunen >= 17);
        QVERIFY(baslik->length() <= grid->View()->viewport()->width());
    }

    void longNoteWrapsInTheConfirmation()
    {
        TONAYSIP onay;
        const QString not_ = QStringLiteral("Lütfen öğlene kadar teslim ediniz; arka kapıdan depo girişine bırakabilirsiniz, "
                                            "teşekkürler. Ayrıca faturayı e-posta ile de gönderiniz.");
        onay.SetOzet(SiparisOzeti({"BAYI3", "Akdere Otomotiv A.Ş.", "Kargo ile Gönderim", "Anlaşmalı Kargo",
                                   "4.914,70", "Yelken Lojistik", not_}));
        onay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onay));
        auto *label = onay.findChild<QLabel *>(QStringLiteral("Label2"));
        auto *cerceve = onay.findChild<QScrollArea *>();
        QVERIFY(label && cerceve);
        QVERIFY(label->wordWrap());
        // The label stays within the scroll area's viewport, so the long note must wrap instead of
        // widening it.
        QVERIFY(label->width() <= cerceve->viewport()->width());
        // More lines than the summary's seven: the note went on to further lines.
        QVERIFY(label->heightForWidth(label->width()) > 8 * label->fontMetrics().lineSpacing());
    }

    // The counter on the selected tab reads against its background; other tabs keep the colour.
    void badgeContrastOnTheSelectedTab()
    {
        auto form = Pencere({1366, 738});
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *sekmeler = Parca<BadgeTabWidget>(*form, "sPageControl1");
        QCOMPARE(sekmeler->currentIndex(), 0);
        // The number before '=' in a tab text is drawn as that tab's badge; tab 0 is the selected
        // one.
        sekmeler->setTabText(0, QStringLiteral("500=Stok Listesi"));
        sekmeler->setTabText(1, QStringLiteral("3=Sepet"));
        QTabBar *cubuk = sekmeler->tabBar();
        const QImage resim = cubuk->grab().toImage();

        const auto [seciliRozet, seciliZemin] = RozetRenkleri(resim, cubuk->tabRect(0));
        QVERIFY(seciliRozet.isValid() && seciliZemin.isValid());
        // The failure message reports both colour names and the ratio actually found.
        QVERIFY2(Karsitlik(seciliRozet, seciliZemin) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(seciliRozet.name(), seciliZemin.name())
                                .arg(Karsitlik(seciliRozet, seciliZemin))));
        const auto [digerRozet, digerZemin] = RozetRenkleri(resim, cubuk->tabRect(1));
        // The unselected tab must draw the badge in exactly the standard colour.
        QCOMPARE(digerRozet, BadgeTabBar::BadgeColor());
        QVERIFY(digerZemin.isValid());
    }

    void passwordShowsStarsUnderTheProgramsLook()
    {
        Tgirisform giris;
        auto *sifre = giris.findChild<QLineEdit *>(QStringLiteral("sifre"));
        QVERIFY(sifre);
        giris.show();
        QVERIFY(QTest::qWaitForWindowExposed(&giris));
        sifre->setText(QStringLiteral("GIZLI1"));
        QCOMPARE(sifre->displayText(), QStringLiteral("******"));
    }

    // The quantity field's arrows are drawn where the user sees them: a dark arrow on a light
    // button, not a dark block.
    void quantityArrowsAreDrawn()
    {
        Tstokayarinti dialog(StokAyarintiGirdisi{});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *adet = Parca<AdetAlani>(dialog, "adet");
        // The share of dark and of light pixels of a button, in per cent.
        const auto okPayi = [adet](QStyle::SubControl dugme) {
            QStyleOptionSpinBox secenek;
            secenek.initFrom(adet);
            secenek.subControls = QStyle::SC_All;
            secenek.buttonSymbols = QAbstractSpinBox::UpDownArrows;
            const QRect alan = adet->style()->subControlRect(QStyle::CC_SpinBox, &secenek, dugme, adet);
            const QImage resim = adet->grab().toImage();
            int koyu = 0;
            int acik = 0;
            for (int y = alan.top(); y <= alan.bottom(); ++y) {
                for (int x = alan.left(); x <= alan.right(); ++x) {
                    const int gri = qGray(resim.pixel(x, y));
                    koyu += gri < 100;
                    acik += gri > 180;
                }
            }
            // Guards against division by zero when the style reports an empty rectangle.
            const int toplam = std::max(1, alan.width() * alan.height());
            return std::pair{100 * koyu / toplam, 100 * acik / toplam};
        };
        for (const QStyle::SubControl dugme : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const auto [koyu, acik] = okPayi(dugme);
            // At least 5% dark pixels for the arrow and 40% light pixels for the button face.
            QVERIFY2(koyu >= 5 && acik >= 40, qPrintable(QStringLiteral("%1 %2").arg(koyu).arg(acik)));
        }
    }

    // "Excel Kaydet" asks in Turkish and starts in the documents folder.
    void saveDialogIsTurkishAndOpensInDocuments()
    {
        // The folder must exist for the dialog to open in it.
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        auto form = Pencere({1366, 738});
        SepetiGoster(*form);
        ModalAnswerer cevaplayici;
        QString klasor;
        QStringList dugmeler;
        // Handles the next modal window: if it is a file dialog, records its folder and button
        // captions; it clicks İptal either way.
        cevaplayici.AnswerNextModal([&](QWidget *pencere) {
            auto *dialog = qobject_cast<QFileDialog *>(pencere);
            if (dialog) {
                klasor = dialog->directory().absolutePath();
                for (const QPushButton *dugme : dialog->findChildren<QPushButton *>())
                    dugmeler << dugme->text();
            }
            ModalAnswerer::ClickButton(pencere, QStringLiteral("İptal"));
        });
        // The click runs the modal dialog inside it, so the answer above has already happened by
        // the next line.
        Parca<QPushButton>(*Parca(*form, "ssepet"), "Button2")->click();
        QVERIFY2(cevaplayici.Errors().isEmpty(), qPrintable(cevaplayici.Errors().join('\n')));
        QCOMPARE(klasor, QDir(DocumentsFolder()).absolutePath());
        // "&Kaydet" carries its keyboard mnemonic marker; İptal has none.
        QVERIFY2(dugmeler.contains(QStringLiteral("&Kaydet")) && dugmeler.contains(QStringLiteral("İptal")),
                 qPrintable(dugmeler.join(", ")));
    }
};

// Full widget application, since the tests build windows.
QTEST_MAIN(TstAnaPencereEkrani)
#include "tst_anapencereekrani.moc"
