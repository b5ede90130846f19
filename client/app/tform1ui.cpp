/*
 * Builds the main window's widget tree and fills TForm1Ui's pointers as it goes. Kur stacks the
 * central widget from top to bottom: header panel, search bar, a zero-height banner, the tab
 * control (the only part that takes extra height), the status legend and the ticker. The helpers
 * create widgets without a parent; the layout of the panel each one joins adopts it. The stock and
 * basket tabs are full classes built on the shared connection and login record, the other pages
 * start empty, and the new-items and campaign grids go onto their pages only once those pages
 * exist.
 */
#include "client/app/tform1ui.h"

#include "client/app/kampanyalistokkolonlari.h"
#include "client/app/yenistokkolonlari.h"
#include "client/catalogue/sepetsekmesi.h"
#include "client/catalogue/stoklistesisekmesi.h"
#include "client/resources/ikonlar.h"
#include "platform/grid/gridview.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/busyanimation.h"
#include "platform/ui/gifresim.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The original look's narrow sans is not on Linux; DejaVu Sans stands in at the same pixel sizes,
// its condensed cut where a caption must fit a fixed tab.
QFont PikselFont(int piksel, bool kalin, const QString &aile = QStringLiteral("DejaVu Sans"))
{
    // Pixel rather than point sizes, so text height is set in pixels whatever the screen's DPI.
    QFont font(aile);
    font.setPixelSize(piksel);
    font.setBold(kalin);
    return font;
}

// Only the height is fixed; the width follows the window.
QFrame *Panel(const char *ad, int yukseklik)
{
    auto *panel = new QFrame;
    panel->setObjectName(QString::fromLatin1(ad));
    panel->setFixedHeight(yukseklik);
    return panel;
}

// The panel's widgets in one row.
QHBoxLayout *SiraDuzeni(QWidget *panel, const QMargins &kenarlar, int aralik)
{
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kenarlar);
    layout->setSpacing(aralik);
    return layout;
}

// With ad null the label keeps an empty objectName.
QLabel *Etiket(const QString &metin, const char *ad = nullptr)
{
    auto *label = new QLabel(metin);
    if (ad)
        label->setObjectName(QString::fromLatin1(ad));
    return label;
}

// A square label of boyut pixels whose pixmap is drawn at the same size; 24 gives a 24×24 icon.
QLabel *IkonEtiketi(const QIcon &ikon, int boyut)
{
    auto *label = new QLabel;
    label->setFixedSize(boyut, boyut);
    label->setPixmap(ikon.pixmap(boyut, boyut));
    return label;
}

// A flat 29×29 button with a 22×22 icon; auto-raise draws its frame only on hover.
QToolButton *HizliDugme(const char *ad, const QIcon &ikon, const QString &ipucu)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(ad));
    button->setIcon(ikon);
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(29, 29);
    button->setToolTip(ipucu);
    button->setAutoRaise(true);
    return button;
}

// Installs a margin-free vertical layout on sayfa so the grid fills the page; sayfa must not have
// a layout yet, since a widget takes only one.
GridView *Izgara(const char *ad, const QList<GridColumn> &kolonlar, QWidget *sayfa)
{
    auto *grid = new GridView;
    grid->setObjectName(QString::fromLatin1(ad));
    grid->SetColumns(kolonlar);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

} // namespace

void TForm1Ui::Kur(QMainWindow *pencere, wire::Connection &bagc, TSonucBilgisi &sbilgi)
{
    // The menus come first because UstPanelKur hangs menuler.Genelmenu on Button3.
    menuler.Kur(pencere);

    auto *merkez = new QWidget;
    merkez->setObjectName(QStringLiteral("merkez"));
    auto *layout = new QVBoxLayout(merkez);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(UstPanelKur());
    layout->addWidget(AramaCubuguKur());

    // Zero height and an Ignored horizontal policy: the banner takes no room and cannot widen the
    // window until its height is changed.
    RxGIFAnimator2 = new TGifResim;
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    RxGIFAnimator2->setFixedHeight(0);
    RxGIFAnimator2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(RxGIFAnimator2);

    // Stretch 1 here and 0 elsewhere, so the tabs take all the height the fixed-height panels
    // leave.
    layout->addWidget(SekmeleriKur(bagc, sbilgi), 1);
    layout->addWidget(DurumAciklamasiKur());
    layout->addWidget(KayanYaziPaneliKur());
    pencere->setCentralWidget(merkez);
}

QWidget *TForm1Ui::UstPanelKur()
{
    // Panel1, 123 px high, holds from left to right the logo, the user header, a spacer, the
    // GifResim1 picture and the menu button.
    Panel1 = Panel("Panel1", 123);
    auto *layout = SiraDuzeni(Panel1, {0, 0, 0, 0}, 0);

    Image1 = Etiket({}, "Image1");
    Image1->setFixedWidth(161);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(Ikonlar::Logo(QSize(151, 113)));
    layout->addWidget(Image1);

    GridPanel1 = new QWidget;
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    // The header and the banner give way on a narrow screen; their texts and pictures come
    // from the server and must never widen the window.
    GridPanel1->setMinimumWidth(300);
    GridPanel1->setMaximumWidth(442);
    auto *baslik = new QGridLayout(GridPanel1);
    baslik->setContentsMargins(0, 6, 0, 6);
    baslik->setHorizontalSpacing(0);
    baslik->setVerticalSpacing(0);
    // The stretches add up to 10000, which gives the caption column about 18% of the header width
    // and the value column about 82%.
    baslik->setColumnStretch(0, 1827);
    baslik->setColumnStretch(1, 8173);
    kullanicilbl = Etiket({}, "kullanicilbl");
    cariadilbl = Etiket({}, "cariadilbl");
    saticilbl = Etiket({}, "saticilbl");
    const std::pair<QString, QLabel *> satirlar[] = {
        {QStringLiteral("Kullanıcı: "), kullanicilbl},
        {QStringLiteral("Firma: "), cariadilbl},
        {QStringLiteral("Temsilci: "), saticilbl},
    };
    int satir = 0;
    // Each row pairs a right-aligned caption with a left-aligned value that wraps and ignores its
    // width hint, so a long name wraps instead of widening the panel; each row gets stretch 1, so
    // the three share the height evenly.
    for (const auto &[metin, deger] : satirlar) {
        QLabel *etiket = Etiket(metin);
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        deger->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        deger->setWordWrap(true);
        deger->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        baslik->addWidget(etiket, satir, 0);
        baslik->addWidget(deger, satir, 1);
        baslik->setRowStretch(satir, 1);
        ++satir;
    }
    // GridPanel1, the spacer and GifResim1 all have stretch 1, so spare width is split among them
    // within their width limits.
    layout->addWidget(GridPanel1, 1);
    layout->addStretch(1);

    GifResim1 = new TGifResim;
    GifResim1->setObjectName(QStringLiteral("GifResim1"));
    GifResim1->setMinimumWidth(200);
    GifResim1->setMaximumWidth(606);
    GifResim1->setAlignment(Qt::AlignCenter);
    layout->addWidget(GifResim1, 1);

    Button3 = new QToolButton;
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFixedWidth(84);
    // Fixed at 84 px wide but Expanding vertically, so the button fills the panel's height.
    Button3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    Button3->setIcon(Ikonlar::Menu());
    Button3->setIconSize(QSize(48, 48));
    // MenuButtonPopup gives the button a separate arrow part.
    Button3->setPopupMode(QToolButton::MenuButtonPopup);
    Button3->setMenu(menuler.Genelmenu);
    // The face of the split button opens the same menu as its arrow.
    QObject::connect(Button3, &QToolButton::clicked, Button3, &QToolButton::showMenu);
    layout->addWidget(Button3);
    return Panel1;
}

QWidget *TForm1Ui::AramaCubuguKur()
{
    // Panel2, 35 px high, from left to right: barcode icon, search edit, search and clear buttons,
    // the customer-switch button, six busy animations, then a stretch that keeps them all at the
    // left.
    Panel2 = Panel("Panel2", 35);
    auto *layout = SiraDuzeni(Panel2, {8, 3, 8, 3}, 6);

    layout->addWidget(IkonEtiketi(Ikonlar::Barkod(), 24));

    araedit = new QLineEdit;
    araedit->setObjectName(QStringLiteral("araedit"));
    araedit->setFixedWidth(340);
    // The edit is 340 px wide with 20 px text.
    araedit->setFont(PikselFont(20, false));
    layout->addWidget(araedit);

    SpeedButton2 = HizliDugme("SpeedButton2", Ikonlar::Ara(), QStringLiteral("Ara"));
    SpeedButton1 = HizliDugme("SpeedButton1", Ikonlar::Temizle(), QStringLiteral("Temizle"));
    layout->addWidget(SpeedButton2);
    layout->addWidget(SpeedButton1);

    musteritus = new QPushButton(QStringLiteral("Başka Cari Seç"));
    musteritus->setObjectName(QStringLiteral("musteritus"));
    // TForm1 shows it for customer types 1 and 2.
    musteritus->setVisible(false);
    layout->addWidget(musteritus);

    gifstokara = MesgulAnimasyonu(Panel2, QStringLiteral("gifstokara"));
    gifyeniler = MesgulAnimasyonu(Panel2, QStringLiteral("gifyeniler"));
    gifkampanyali = MesgulAnimasyonu(Panel2, QStringLiteral("gifkampanyali"));
    gifduyuru = MesgulAnimasyonu(Panel2, QStringLiteral("gifduyuru"));
    gifoncekiler = MesgulAnimasyonu(Panel2, QStringLiteral("gifoncekiler"));
    gifekstre = MesgulAnimasyonu(Panel2, QStringLiteral("gifekstre"));
    for (TGifResim *animasyon :
         {gifstokara, gifyeniler, gifkampanyali, gifduyuru, gifoncekiler, gifekstre})
        layout->addWidget(animasyon);
    layout->addStretch(1);
    return Panel2;
}

QWidget *TForm1Ui::SekmeleriKur(wire::Connection &bagc, TSonucBilgisi &sbilgi)
{
    sPageControl1 = new BadgeTabWidget;
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1->tabBar()->setFont(
        PikselFont(13, true, QStringLiteral("DejaVu Sans Condensed")));

    using S = Ikonlar::Sekme;
    // One row per tab in tab order; sayfa points to the TForm1Ui member that receives the page.
    const struct
    {
        QWidget *TForm1Ui::*sayfa;
        const char *ad;
        const char *baslik;
        S ikon;
    } sekmeler[] = {
        {&TForm1Ui::sstoklistesi, "sstoklistesi", "Stok Listesi", S::StokListesi},
        {&TForm1Ui::ssepet, "ssepet", "Sepet", S::Sepet},
        {&TForm1Ui::sonceki, "sonceki", "Önceki Siparişler", S::OncekiSiparisler},
        {&TForm1Ui::sccariekstre, "sccariekstre", "Cari Ekstre", S::CariEkstre},
        {&TForm1Ui::syeniler, "syeniler", "Yeni Stoklar", S::YeniStoklar},
        {&TForm1Ui::skampanyali, "skampanyali", "Kampanyalı Stoklar", S::KampanyaliStoklar},
        {&TForm1Ui::sTabSheetduyuru, "sTabSheetduyuru", "Duyurular", S::Duyurular},
        {&TForm1Ui::sTabbakiyeler, "sTabbakiyeler", "Bakiyeler", S::Bakiyeler},
        {&TForm1Ui::ss, "ss", "Sanal Pos", S::SanalPos},
    };
    // The basket first: the stock tab opens its lines through the basket's opener.
    sepetSekmesi = new SepetSekmesi(bagc, sbilgi);
    stokSekmesi = new StokListesiSekmesi(bagc, sbilgi, sepetSekmesi->SatirAcici());
    sstoklistesi = stokSekmesi;
    ssepet = sepetSekmesi;
    // Pages already assigned, the stock and basket tabs, are used as they are; each other entry
    // gets a plain QWidget written back through the member pointer. Every page then gets the
    // table's objectName, replacing any name it had.
    for (const auto &sekme : sekmeler) {
        QWidget *sayfa = this->*sekme.sayfa;
        if (!sayfa) {
            sayfa = new QWidget;
            this->*sekme.sayfa = sayfa;
        }
        sayfa->setObjectName(QString::fromLatin1(sekme.ad));
        sPageControl1->addTab(sayfa, Ikonlar::SekmeIkonu(sekme.ikon), QString(sekme.baslik));
    }
    // Index 0 is the stock list.
    sPageControl1->setCurrentIndex(0);

    // The stock and basket grids belong to their tab classes; the UI only keeps pointers to them.
    cxGrid1 = stokSekmesi->cxGrid1;
    cxGrid2 = sepetSekmesi->cxGrid2;
    // The one search edit goes to both tabs; the stock tab also gets the search and clear buttons
    // and its busy animation.
    stokSekmesi->SetAramaDenetimleri(araedit, SpeedButton2, SpeedButton1, gifstokara);
    sepetSekmesi->SetAramaKutusu(araedit);

    // This runs only after the loop, because syeniler and skampanyali are null before it and
    // Izgara installs each page's layout.
    cxGrid6 = Izgara("cxGrid6", YeniStokKolonlari(), syeniler);
    cxkampanyali = Izgara("cxkampanyali", KampanyaliStokKolonlari(), skampanyali);
    return sPageControl1;
}

QWidget *TForm1Ui::DurumAciklamasiKur()
{
    // Panel3, 27 px high: a caption, then one icon and text per availability code in a fixed order
    // that puts 5 before 4, all in 11 px bold.
    Panel3 = Panel("Panel3", 27);
    const QFont font = PikselFont(11, true);
    auto *layout = SiraDuzeni(Panel3, {10, 0, 10, 0}, 2);

    auto aciklama = [&font](const QString &metin) {
        QLabel *label = Etiket(metin);
        label->setFont(font);
        return label;
    };
    layout->addWidget(aciklama(QStringLiteral("Durum Açıklaması:    ")));
    const std::pair<int, QString> durumlar[] = {
        {1, QStringLiteral(" Stok mevcut  ")},    {2, QStringLiteral(" Telefon Açınız  ")},
        {3, QStringLiteral(" Yolda  ")},          {5, QStringLiteral(" Tedarik Sürecinde ")},
        {4, QStringLiteral(" Özel Sipariş  ")},   {0, QStringLiteral(" Yok  ")},
    };
    for (const auto &[durum, metin] : durumlar) {
        QLabel *ikon = IkonEtiketi(Ikonlar::Durum(durum), 24);
        // Names follow the code; code 5 gives durumIkonu5.
        ikon->setObjectName(QStringLiteral("durumIkonu%1").arg(durum));
        layout->addWidget(ikon);
        layout->addWidget(aciklama(metin));
    }
    layout->addStretch(1);
    return Panel3;
}

QWidget *TForm1Ui::KayanYaziPaneliKur()
{
    // Panel5, 40 px high: the ticker label with 24 px text, then RealTimeMarquee1 and Image3, both
    // hidden.
    Panel5 = Panel("Panel5", 40);
    auto *layout = SiraDuzeni(Panel5, {8, 0, 8, 0}, 0);

    kayanyazi = Etiket({}, "kayanyazi");
    kayanyazi->setFont(PikselFont(24, false));
    // However long the server's text, the ticker takes the width it is given.
    kayanyazi->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(kayanyazi, 1);

    RealTimeMarquee1 = new QWidget;
    RealTimeMarquee1->setObjectName(QStringLiteral("RealTimeMarquee1"));
    // Hidden widgets take no room in the layout, so the visible ticker gets the whole width
    // despite the equal stretch.
    RealTimeMarquee1->setVisible(false);
    layout->addWidget(RealTimeMarquee1, 1);

    Image3 = Etiket({}, "Image3");
    Image3->setVisible(false);
    layout->addWidget(Image3);
    return Panel5;
}
