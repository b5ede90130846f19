#pragma once

#include "client/util/sekmeyukleme.h"
#include "platform/data/memtable.h"
#include "platform/ui/gifresim.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class GridView;
class QAbstractButton;
class QMenu;
class StokSatiriAcici;
struct TSonucBilgisi;
namespace wire { class Connection; }

// The stock list tab "sstoklistesi": searches the server's stock in the background and shows
// it with the current customer's prices; a row opens the stock line dialog.
class StokListesiSekmesi : public QWidget
{
    Q_OBJECT
public:
    StokListesiSekmesi(wire::Connection &bagc, TSonucBilgisi &sbilgi, StokSatiriAcici &satirAcici,
                       QWidget *parent = nullptr);
    ~StokListesiSekmesi() override;

    MemTable stok;
    GridView *cxGrid1;
    QMenu *popstok;

    // The search box, "Ara", "Temizle" and the busy animation live in the main window's top
    // panel; the tab drives them. The box's enabled state is the tab's busy flag.
    void SetAramaDenetimleri(QLineEdit *araedit, QAbstractButton *ara, QAbstractButton *temizle,
                             TGifResim *gifstokara);

    void Ara();               // Enter in the search box
    void SpeedButton2Click(); // "Ara"
    void SpeedButton1Click(); // "Temizle"
    void cxGrid1DBTableView1DblClick();
    void S2Click(); // "Sepete Ekle"
    void S3Click(); // "Siparişleri Göster"
    // The all-orders window of an item; without a window set, a plain note.
    void SiparisleriGoster(int stokno);
    void SetSiparisleriGosterici(std::function<void(int stokno)> gosterici) { m_siparisleriGoster = std::move(gosterici); }

    // After a salesperson picked another customer: the prices shown belong to the old one.
    void CariDegisti();
    void MusteriTipiUygula(int musteriTipi);

    int Tag() const { return m_tag; }
    bool Mesgul() const;

signals:
    void AramaBitti(); // the completion of a search has run

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void aramaBitti(CagriSonucu<MemTable> sonuc);
    void cxGrid1Resize();
    void aramaKutusunaOdaklan();

    wire::Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    StokSatiriAcici &m_satirAcici;
    QPointer<QLineEdit> m_araedit;
    SekmeYukleme m_yukleme;
    std::function<void(int)> m_siparisleriGoster;
    int m_tag = 0;
};
