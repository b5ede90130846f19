/*
 * A tab that owns the stock table `stok` and the grid that shows it. Ara disables the search box,
 * whose enabled state is the busy flag read by Mesgul. It then runs StokAraGetir through
 * m_yukleme, and aramaBitti takes the result, re-enables the box, retitles the tab and emits
 * AramaBitti. Double click and "Sepete Ekle" pass the focused row to StokSatiriAcici. The grid's
 * resize events recompute the column layout. Until SetAramaDenetimleri supplies a search box,
 * Mesgul reports busy, so no search, clear or relayout runs.
 */
#include "client/catalogue/stoklistesisekmesi.h"

#include "client/catalogue/aramadogrulayici.h"
#include "client/catalogue/kolonduzeni.h"
#include "client/catalogue/sekmeyardimi.h"
#include "client/catalogue/stokkolonlari.h"
#include "client/catalogue/stoksatiriacici.h"
#include "client/catalogue/tablobicimleri.h"
#include "client/util/sunucucagrisi.h"
#include "client/util/tablokontrolleri.h"
#include "platform/grid/gridview.h"
#include "platform/ui/gifresim.h"
#include "platform/ui/mesajgoster.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString StokListesiBasligi = QStringLiteral("Stok Listesi");

} // namespace

// cxGrid1 is declared before m_yukleme, so the grid already exists when m_yukleme is built with
// it.
StokListesiSekmesi::StokListesiSekmesi(wire::Connection &bagc, TSonucBilgisi &sbilgi, StokSatiriAcici &satirAcici,
                                       QWidget *parent)
    : QWidget(parent)
    , cxGrid1(new GridView(this))
    , popstok(new QMenu(this))
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_satirAcici(satirAcici)
    , m_yukleme(this, cxGrid1)
{
    setObjectName(QStringLiteral("sstoklistesi"));
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->View()->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1->SetColumns(StokListesiKolonlari());
    cxGrid1->SetTable(&stok);
    cxGrid1->SetHeaderFilters(true);
    cxGrid1->SetFooterVisible(true);
    cxGrid1->SetRowIndicator(true);
    cxGrid1->SetRowIndicatorWidth(5);
    cxGrid1->SetHeaderHeight(40);
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(13);
    cxGrid1->View()->setFont(yazi);
    cxGrid1->View()->setWordWrap(true);
    // The tab watches the grid's events in order to catch its Resize events. See eventFilter.
    cxGrid1->installEventFilter(this);

    popstok->setObjectName(QStringLiteral("popstok"));
    QAction *ekle = popstok->addAction(QStringLiteral("Sepete Ekle"));
    ekle->setObjectName(QStringLiteral("S2"));
    popstok->addSeparator();
    popstok->addAction(QStringLiteral("Sipariş Bakiyeleriniz"))->setObjectName(QStringLiteral("B1"));
    popstok->addSeparator();
    QAction *siparisler = popstok->addAction(QStringLiteral("Siparişleri Göster"));
    siparisler->setObjectName(QStringLiteral("S3"));

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(cxGrid1);

    connect(cxGrid1, &GridView::RowDoubleClicked, this, &StokListesiSekmesi::cxGrid1DBTableView1DblClick);
    // The menu opens at the position the grid sends with its signal.
    connect(cxGrid1, &GridView::ContextMenuRequested, this, [this](QPoint yer) { popstok->popup(yer); });
    connect(ekle, &QAction::triggered, this, &StokListesiSekmesi::S2Click);
    connect(siparisler, &QAction::triggered, this, &StokListesiSekmesi::S3Click);
}

StokListesiSekmesi::~StokListesiSekmesi()
{
    // Members are destroyed before QWidget deletes its child widgets. `stok` therefore dies before
    // the grid, and detaching it here keeps the grid from holding a pointer to a destroyed table.
    cxGrid1->SetTable(nullptr);
}

void StokListesiSekmesi::SetAramaDenetimleri(QLineEdit *araedit, QAbstractButton *ara, QAbstractButton *temizle,
                                             TGifResim *gifstokara)
{
    m_araedit = araedit;
    m_yukleme.SetAnimasyon(gifstokara);
    // Each of the three controls may be null and is then skipped. The validator is parented to the
    // box, so it is destroyed along with the box.
    if (araedit) {
        araedit->setValidator(new AramaDogrulayici(araedit));
        connect(araedit, &QLineEdit::returnPressed, this, &StokListesiSekmesi::Ara);
    }
    if (ara)
        connect(ara, &QAbstractButton::clicked, this, &StokListesiSekmesi::SpeedButton2Click);
    if (temizle)
        connect(temizle, &QAbstractButton::clicked, this, &StokListesiSekmesi::SpeedButton1Click);
}

bool StokListesiSekmesi::Mesgul() const
{
    // m_araedit is a QPointer, so a deleted box reads as null. The tab then counts as busy and
    // ignores searches, clears and resizes.
    return !m_araedit || !m_araedit->isEnabled();
}

void StokListesiSekmesi::Ara()
{
    if (Mesgul())
        return;
    SekmeyiAktifYap(this);
    m_araedit->setEnabled(false);
    // The grid filter is cleared before loading, so every row of the new result is visible.
    cxGrid1->ClearFilter();
    m_yukleme.Baslat(SunucuIsi(m_bagc, CagriAcilisi::Sessiz,
                               [kod = m_araedit->text(), kopya = m_sbilgi](TServerMethods1Client &proxy) {
                                   MemTable tablo = proxy.StokAraGetir(kod, kopya);
                                   // The result is checked against StokListesiBicimi before the
                                   // decimal formats are applied to it.
                                   StokListesiBicimi().Denetle(tablo);
                                   OndalikFormatUygula(tablo);
                                   return tablo;
                               }),
                     [this](CagriSonucu<MemTable> sonuc) { aramaBitti(std::move(sonuc)); });
}

void StokListesiSekmesi::aramaBitti(CagriSonucu<MemTable> sonuc)
{
    // An answer the list cannot read leaves the list as it was; a failed search empties it.
    const bool listeKalir = !sonuc && sonuc.Hata().CevapSorunu();
    // A successful result replaces the table. A failed search empties the table only when it is
    // open.
    if (sonuc)
        stok.Assign(std::move(*sonuc));
    else if (!listeKalir && stok.IsOpen())
        stok.EmptyDataSet();
    if (m_araedit)
        m_araedit->setEnabled(true);
    // m_tag holds the row count of the last search, exposed through Tag(). Temizle resets it to 0.
    m_tag = stok.RecordCount();
    aramaKutusunaOdaklan();
    if (!sonuc)
        YuklemeHatasiGoster(sonuc.Hata());
    // The title is "count=Stok Listesi", for example "25=Stok Listesi" for 25 rows, and a failed
    // search writes the plain title. When the list is kept, the title is left alone so it still
    // matches the rows shown.
    if (!listeKalir)
        SekmeBasligiYaz(this, sonuc ? QString::number(stok.RecordCount()) + QStringLiteral("=") + StokListesiBasligi
                                    : StokListesiBasligi);
    emit AramaBitti();
}

void StokListesiSekmesi::SpeedButton2Click()
{
    Ara();
}

void StokListesiSekmesi::SpeedButton1Click()
{
    // Temizle is ignored while a search runs, so it cannot empty a table that is about to be
    // replaced.
    if (Mesgul())
        return;
    if (stok.IsOpen()) {
        stok.EmptyDataSet();
        SekmeBasligiYaz(this, StokListesiBasligi);
    }
    SekmeyiAktifYap(this);
    cxGrid1->ClearFilter();
    m_araedit->clear();
    aramaKutusunaOdaklan();
    m_tag = 0;
}

void StokListesiSekmesi::aramaKutusunaOdaklan()
{
    if (!m_araedit)
        return;
    m_araedit->selectAll();
    m_araedit->setFocus();
}

void StokListesiSekmesi::cxGrid1DBTableView1DblClick()
{
    if (!cxGrid1->HasFocusedRow())
        return;
    // The stock number comes from the focused grid row. The table's cursor is then moved to that
    // row's table row, because ListedenAc and the dialog read the current row of `kaynak`.
    const int stokno = cxGrid1->FocusedValue(QStringLiteral("STOK_STOKNO")).toInt();
    stok.MoveTo(cxGrid1->FocusedTableRow());
    m_satirAcici.ListedenAc(StokSatiriAcici::Liste::Stok, stok, stokno);
}

void StokListesiSekmesi::S2Click()
{
    // "Sepete Ekle" takes the same path as a double click, so an item already in the basket opens
    // its basket line instead of adding the item again.
    cxGrid1DBTableView1DblClick();
}

void StokListesiSekmesi::S3Click()
{
    if (cxGrid1->HasFocusedRow())
        SiparisleriGoster(cxGrid1->FocusedValue(QStringLiteral("STOK_STOKNO")).toInt());
}

void StokListesiSekmesi::SiparisleriGoster(int stokno)
{
    if (m_siparisleriGoster)
        m_siparisleriGoster(stokno);
    else
        DuzMesaj(QStringLiteral("Siparişleri Göster: stok no %1").arg(stokno));
}

void StokListesiSekmesi::CariDegisti()
{
    if (stok.IsOpen())
        stok.EmptyDataSet();
    // After a customer change the title reads "0=Stok Listesi", not the plain title that Temizle
    // writes.
    SekmeBasligiYaz(this, QStringLiteral("0=") + StokListesiBasligi);
    SekmeyiAktifYap(this);
    aramaKutusunaOdaklan();
}

void StokListesiSekmesi::MusteriTipiUygula(int musteriTipi)
{
    // Types 1 and 2 show and offer the balance and order columns. Type 4 hides the campaign price
    // and campaign flag columns and paints the price cell without the campaign line. Any other
    // type changes nothing.
    if (musteriTipi == 1 || musteriTipi == 2) {
        for (const char *alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"}) {
            cxGrid1->SetColumnShown(QString::fromLatin1(alan), true);
            cxGrid1->SetColumnOffered(QString::fromLatin1(alan), true);
        }
    } else if (musteriTipi == 4) {
        for (const char *alan : {"KAMPFIYAT", "K"}) {
            cxGrid1->SetColumnShown(QString::fromLatin1(alan), false);
            cxGrid1->SetColumnOffered(QString::fromLatin1(alan), false);
        }
        // Column can return null, in which case the painter is left as it was. The new painter
        // passes false for kampanyaFiyati.
        if (GridColumn *fiyatBilgisi = cxGrid1->Column(FiyatBilgisiAlani))
            fiyatBilgisi->painter = [](QPainter *painter, const QStyleOptionViewItem &secenek, const MemTable &tablo,
                                       int satir) { FiyatBilgisiCiz(painter, secenek, tablo, satir, false); };
    }
}

void StokListesiSekmesi::cxGrid1Resize()
{
    // While busy, a resize changes nothing, and the layout catches up on the next resize after the
    // search ends.
    if (Mesgul())
        return;
    const int kaydirmaCubugu = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const KolonDuzeni duzen = StokKolonDuzeni(cxGrid1->Columns(), window()->width(), cxGrid1->width(), kaydirmaCubugu,
                                              cxGrid1->CaptionWidths());
    // All visibility, width and row-height changes are made between BeginUpdate and EndUpdate, so
    // they are applied as one batch.
    cxGrid1->BeginUpdate();
    for (auto it = duzen.gorunurluk.cbegin(); it != duzen.gorunurluk.cend(); ++it)
        cxGrid1->SetColumnShown(it.key(), it.value());
    for (auto it = duzen.genislikler.cbegin(); it != duzen.genislikler.cend(); ++it)
        cxGrid1->SetColumnWidth(it.key(), it.value());
    cxGrid1->SetRowHeight(duzen.satirYuksekligi);
    cxGrid1->EndUpdate();
}

bool StokListesiSekmesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == cxGrid1 && olay->type() == QEvent::Resize)
        cxGrid1Resize();
    // The base result is returned, so the Resize event still reaches the grid.
    return QWidget::eventFilter(nesne, olay);
}
