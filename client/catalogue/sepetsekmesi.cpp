/*
 * Builds the basket tab: a grid over the local sepet table, a selection bar and the order panel.
 * Every change goes to the server first. SepetAl then reloads the table from SepetVer2 and updates
 * the tab caption and totals; the row opener and the order panel call it back after their own
 * edits. Selection flags are written row by row and put back locally when the server does not
 * store them. A show the program causes reloads everything.
 */
#include "client/catalogue/sepetsekmesi.h"

#include "client/catalogue/kolonduzeni.h"
#include "client/catalogue/sekmeyardimi.h"
#include "client/catalogue/sepetkolonlari.h"
#include "client/catalogue/sepettoplami.h"
#include "client/catalogue/sepettoplampaneli.h"
#include "client/catalogue/siparispaneli.h"
#include "client/catalogue/stoksatiriacici.h"
#include "client/catalogue/tablobicimleri.h"
#include "client/util/sunucucagrisi.h"
#include "client/util/tablokontrolleri.h"
#include "platform/grid/excelexport.h"
#include "platform/grid/gridview.h"
#include "platform/ui/mesajgoster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

SepetSekmesi::SepetSekmesi(wire::Connection &bagc, TSonucBilgisi &sbilgi, QWidget *parent)
    : QWidget(parent)
    , cxGrid2(new GridView(this))
    , PopupMenu1(new QMenu(this))
    , lbluyarbakiye(new QLabel(this))
    , Button4(new QPushButton(QStringLiteral("Hepsini Seç"), this))
    , Button5(new QPushButton(QStringLiteral("Seçimleri Kaldır"), this))
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_satirAcici(new StokSatiriAcici(this, bagc, sbilgi, sepet, [this] { SepetAl(); }, this))
    , m_siparis(new SiparisPaneli(bagc, sbilgi, sepet, [this] { return SepetAl(); }, this))
{
    setObjectName(QStringLiteral("ssepet"));
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->View()->setObjectName(QStringLiteral("cxGridDBTableView1"));
    cxGrid2->SetColumns(SepetListesiKolonlari());
    cxGrid2->SetTable(&sepet);
    cxGrid2->SetHeaderFilters(true);
    cxGrid2->SetFooterVisible(true);
    cxGrid2->SetRowHeight(40);
    cxGrid2->SetHeaderHeight(40);
    cxGrid2->View()->setFocusPolicy(Qt::StrongFocus);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(13);
    cxGrid2->View()->setFont(yazi);
    // The filter lets eventFilter re-lay out the columns each time the grid is resized.
    cxGrid2->installEventFilter(this);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *degistir = PopupMenu1->addAction(QStringLiteral("Satır Değiştir"));
    degistir->setObjectName(QStringLiteral("Deitir1"));
    PopupMenu1->addSeparator();
    QAction *sil = PopupMenu1->addAction(QStringLiteral("Satır Sil"));
    sil->setObjectName(QStringLiteral("SatrSil1"));
    PopupMenu1->addSeparator();
    QAction *hepsiniSil = PopupMenu1->addAction(QStringLiteral("Hepsini Sil"));
    hepsiniSil->setObjectName(QStringLiteral("HepsiniSil1"));

    auto *panelsec = new QWidget(this);
    panelsec->setObjectName(QStringLiteral("panelsec"));
    panelsec->setFixedHeight(41);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button4->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Button5->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    lbluyarbakiye->setObjectName(QStringLiteral("lbluyarbakiye"));
    auto *secDuzen = new QHBoxLayout(panelsec);
    secDuzen->setContentsMargins(2, 2, 2, 2);
    for (QPushButton *dugme : {Button4, Button5}) {
        dugme->setMinimumWidth(150); // wider when the caption needs it
        secDuzen->addWidget(dugme);
    }
    // The balance warning label takes the remaining width.
    secDuzen->addWidget(lbluyarbakiye, 1);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cxGrid2, 1);
    duzen->addWidget(panelsec);
    duzen->addWidget(m_siparis);

    connect(cxGrid2, &GridView::RowDoubleClicked, this, &SepetSekmesi::satirIslemi);
    connect(cxGrid2, &GridView::ContextMenuRequested, this, [this](QPoint yer) { PopupMenu1->popup(yer); });
    connect(degistir, &QAction::triggered, this, &SepetSekmesi::Deitir1Click);
    connect(sil, &QAction::triggered, this, &SepetSekmesi::SatrSil1Click);
    connect(hepsiniSil, &QAction::triggered, this, &SepetSekmesi::HepsiniSil1Click);
    connect(Button4, &QPushButton::clicked, this, &SepetSekmesi::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &SepetSekmesi::Button5Click);
    // The order panel's Button2 exports this grid to Excel.
    connect(m_siparis->Button2, &QPushButton::clicked, this, &SepetSekmesi::Button2Click);
}

SepetSekmesi::~SepetSekmesi()
{
    // Child widgets are deleted by the QWidget destructor, after members such as sepet are gone.
    // The grid is therefore detached from the table first.
    cxGrid2->SetTable(nullptr);
}

bool SepetSekmesi::SepetAl()
{
    // Checking and formatting run inside the call, before sepet is touched. On any failure the
    // error is shown, false is returned and the current table is kept.
    auto sonuc = SunucuCagir(m_bagc, CagriBaglantisi::Klon, CagriAcilisi::Bildiren,
                             [carino = m_sbilgi.FCARINO](TServerMethods1Client &proxy) {
                                 MemTable yeni = proxy.SepetVer2(carino);
                                 SepetBicimi().Denetle(yeni);
                                 OndalikFormatUygula(yeni);
                                 return yeni;
                             });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return false;
    }
    sepet.Assign(std::move(*sonuc));
    // The caption carries the row count; for example, 3 rows give "3=Sepet".
    SekmeBasligiYaz(this, QString::number(sepet.RecordCount()) + QStringLiteral("=Sepet"));
    SepetToplamYaz();
    return true;
}

void SepetSekmesi::SepetToplamYaz()
{
    // The totals are computed from the local table, not by a server call.
    m_siparis->Toplamlar->Yaz(SepetToplamHesapla(sepet));
}

SepetSekmesi::SecimSonucu SepetSekmesi::secimYaz(int sirano, int secim)
{
    const auto sonuc = SunucuCagir(m_bagc, CagriBaglantisi::Klon, CagriAcilisi::Bildiren,
                                   [=](TServerMethods1Client &proxy) { proxy.SepetSecimGuncelle(sirano, secim); });
    if (sonuc)
        return SecimSonucu::Tamam;
    // An error of the call itself is not reported; no connection is.
    if (!sonuc.Hata().BaglantiSorunu())
        return SecimSonucu::Hata;
    sonuc.Hata().Goster();
    return SecimSonucu::BaglantiYok;
}

bool SepetSekmesi::SecimGonder(int sirano, int secim)
{
    // Callers get only success or failure here; a connection failure has already been shown.
    return secimYaz(sirano, secim) == SecimSonucu::Tamam;
}

SepetSekmesi::SecimSonucu SepetSekmesi::satirSeciminiYaz(int tabloSatiri, int secim)
{
    // The reads and writes below act on the current record, so this row is made current first.
    sepet.MoveTo(tabloSatiri);
    const QVariant onceki = sepet.FieldByName(QStringLiteral("SEC"));
    const auto isaretle = [this](const QVariant &deger) {
        sepet.Edit();
        sepet.SetFieldValue(QStringLiteral("SEC"), deger);
        sepet.Post();
    };
    // The flag is written locally before the server call and kept only when the call succeeds.
    isaretle(secim);
    const SecimSonucu sonuc = secimYaz(sepet.FieldByName(QStringLiteral("SIRANO")).toInt(), secim);
    // The grid shows the server's flags: a selection the server did not store is taken back.
    if (sonuc != SecimSonucu::Tamam) {
        sepet.MoveTo(tabloSatiri);
        // The value read before the change is written back, whatever it was.
        isaretle(onceki);
    }
    return sonuc;
}

void SepetSekmesi::hepsiniIsaretle(int secim)
{
    for (int satir = 0; sepet.IsOpen() && satir < sepet.RecordCount(); ++satir) {
        // One message and a stop when the server is out of reach, not one per line.
        if (satirSeciminiYaz(satir, secim) == SecimSonucu::BaglantiYok)
            break;
    }
    // The totals are written once after the loop, even when it stopped early.
    SepetToplamYaz();
    // The search field may be absent. When it is present and enabled, it gets focus back with its
    // text selected.
    if (m_araedit && m_araedit->isEnabled()) {
        m_araedit->selectAll();
        m_araedit->setFocus();
    }
}

void SepetSekmesi::Button4Click()
{
    // 1 marks every row selected; Button5 writes 0 to clear them.
    hepsiniIsaretle(1);
}

void SepetSekmesi::Button5Click()
{
    hepsiniIsaretle(0);
}

void SepetSekmesi::Deitir1Click()
{
    // Takes the same path as a double-click on the focused cell.
    if (cxGrid2->HasFocusedRow())
        satirIslemi(cxGrid2->FocusedTableRow(), cxGrid2->FocusedField());
}

void SepetSekmesi::satirIslemi(int tabloSatiri, const QString &alan)
{
    // Row indices outside 0 to RecordCount-1, for example -1, are ignored.
    if (tabloSatiri < 0 || tabloSatiri >= sepet.RecordCount())
        return;
    sepet.MoveTo(tabloSatiri);
    const int sirano = sepet.FieldByName(QStringLiteral("SIRANO")).toInt();
    const GridColumn *kolon = cxGrid2->Column(alan);
    // Only the column captioned Seç toggles the flag. Any other cell, or an unknown field, opens
    // the line for editing by its SIRANO.
    if (!kolon || kolon->caption != QStringLiteral("Seç")) {
        m_satirAcici->SepetSatiriAc(sirano);
        return;
    }
    // 0 becomes 1, and any other value becomes 0.
    const int yeni = sepet.FieldByName(QStringLiteral("SEC")).toInt() == 0 ? 1 : 0;
    satirSeciminiYaz(tabloSatiri, yeni);
    SepetToplamYaz();
}

void SepetSekmesi::SatrSil1Click()
{
    if (!cxGrid2->HasFocusedRow())
        return;
    sepet.MoveTo(cxGrid2->FocusedTableRow());
    const int sirano = sepet.FieldByName(QStringLiteral("SIRANO")).toInt();
    // The description sent with the deletion is "BARKOD-STOKADI".
    const QString aciklama = sepet.FieldByName(QStringLiteral("BARKOD")).toString() + QStringLiteral("-") +
                             sepet.FieldByName(QStringLiteral("STOKADI")).toString();
    // The question defaults to No.
    if (MesajGoster(QStringLiteral("Satırı silmek istiyor musunuz "), MesajTuru::Soru, mbYes | mbNo, 0, mbNo) != mrYes)
        return;
    const auto sonuc = SunucuCagir(m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren,
                                   [&, kopya = m_sbilgi](TServerMethods1Client &proxy) {
                                       proxy.SepetSatirSil(kopya, sirano, aciklama);
                                   });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return;
    }
    // This handler reloads before its confirmation, whereas HepsiniSil1Click confirms first and
    // reloads afterwards.
    SepetAl();
    MesajGoster(QStringLiteral("Satır silindi !"), MesajTuru::Bilgi, mbOK, 0, mbOK);
}

void SepetSekmesi::HepsiniSil1Click()
{
    // An empty basket asks nothing.
    if (!TabloDoluMu(sepet))
        return;
    if (MesajGoster(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "), MesajTuru::Soru, mbYes | mbNo, 0, mbNo) !=
        mrYes)
        return;
    const auto sonuc = SunucuCagir(m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren,
                                   [kopya = m_sbilgi](TServerMethods1Client &proxy) { proxy.SepetHepsiniSil(kopya); });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return;
    }
    MesajGoster(QStringLiteral("Sepet Silindi !"), MesajTuru::Bilgi, mbOK, 0, mbOK);
    SepetAl();
}

void SepetSekmesi::Button2Click()
{
    ExcelKaydet(*cxGrid2, window());
}

void SepetSekmesi::CariBakiyeUyariBak()
{
    // The check itself is left to m_bakiyeUyarisi, which is called with the label only when it has
    // been set.
    if (m_bakiyeUyarisi)
        m_bakiyeUyarisi(lbluyarbakiye);
}

void SepetSekmesi::ssepetShow()
{
    // On show: the balance warning first, then the basket reload, then TeslimKargoAl on the order
    // panel.
    CariBakiyeUyariBak();
    SepetAl();
    m_siparis->TeslimKargoAl();
}

void SepetSekmesi::MusteriTipiUygula(int musteriTipi)
{
    // Types 1 and 2 show and offer KALAN, type 3 hides and withdraws DURUM, and other types change
    // nothing. A later call with a different type undoes none of this.
    if (musteriTipi == 1 || musteriTipi == 2) {
        cxGrid2->SetColumnShown(QStringLiteral("KALAN"), true);
        cxGrid2->SetColumnOffered(QStringLiteral("KALAN"), true);
    } else if (musteriTipi == 3) {
        cxGrid2->SetColumnShown(QStringLiteral("DURUM"), false);
        cxGrid2->SetColumnOffered(QStringLiteral("DURUM"), false);
    }
}

void SepetSekmesi::cxGrid2Resize()
{
    const QScreen *ekran = screen();
    // With no screen, or a screen narrower than 1153 pixels, the columns are fitted to their
    // content instead.
    if (ekran && SepetGenisEkranMi(ekran->geometry().width())) {
        // The caption widths act as minimums, so in the wide case no header gets narrower than its
        // caption.
        const KolonDuzeni duzen = SepetKolonDuzeni(cxGrid2->Columns(), cxGrid2->width(), cxGrid2->CaptionWidths());
        cxGrid2->BeginUpdate();
        for (auto it = duzen.genislikler.cbegin(); it != duzen.genislikler.cend(); ++it)
            cxGrid2->SetColumnWidth(it.key(), it.value());
        cxGrid2->EndUpdate();
    } else {
        cxGrid2->BestFit();
    }
}

void SepetSekmesi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only
    // shows the program causes, such as selecting the tab, reload the basket.
    if (!olay->spontaneous())
        ssepetShow();
}

bool SepetSekmesi::eventFilter(QObject *nesne, QEvent *olay)
{
    // Only the grid's own resize events trigger the re-layout, and every event is still passed on.
    if (nesne == cxGrid2 && olay->type() == QEvent::Resize)
        cxGrid2Resize();
    return QWidget::eventFilter(nesne, olay);
}
