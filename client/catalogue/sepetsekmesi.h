#pragma once

#include "platform/data/memtable.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class GridView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class SiparisPaneli;
class StokSatiriAcici;
struct TSonucBilgisi;
namespace wire { class Connection; }

// The basket tab "ssepet": the server's basket lines with their selection flags, the totals
// of the selected lines, line changes and deletes, and the order panel under it.
class SepetSekmesi : public QWidget
{
    Q_OBJECT
public:
    SepetSekmesi(wire::Connection &bagc, TSonucBilgisi &sbilgi, QWidget *parent = nullptr);
    ~SepetSekmesi() override;

    MemTable sepet;

    // False when the basket could not be loaded (the failure shown); the old lines stay.
    bool SepetAl();
    void SepetToplamYaz();
    // Stores one line's selection on the server; false when it could not.
    bool SecimGonder(int sirano, int secim);

    void Button4Click(); // "Hepsini Seç"
    void Button5Click(); // "Seçimleri Kaldır"
    void Deitir1Click(); // "Satır Değiştir"
    void SatrSil1Click();
    void HepsiniSil1Click();
    void Button2Click(); // "Excel Kaydet"
    void ssepetShow();

    // Customer-type adjustments of the basket grid after login.
    void MusteriTipiUygula(int musteriTipi);

    // The search box that gets the focus back after select all / none.
    void SetAramaKutusu(QLineEdit *araedit) { m_araedit = araedit; }
    // The overdue-balance warning, started each time the tab is shown; it fills the label.
    void SetBakiyeUyarisi(std::function<void(QLabel *lbluyarbakiye)> uyari) { m_bakiyeUyarisi = std::move(uyari); }
    void CariBakiyeUyariBak();

    StokSatiriAcici &SatirAcici() const { return *m_satirAcici; }
    SiparisPaneli &Siparis() const { return *m_siparis; }
    GridView *cxGrid2;
    QMenu *PopupMenu1;
    QLabel *lbluyarbakiye;
    QPushButton *Button4;
    QPushButton *Button5;

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    enum class SecimSonucu { Tamam, BaglantiYok, Hata };
    SecimSonucu secimYaz(int sirano, int secim);
    // Sets one line's flag and stores it; a flag the server did not store is set back.
    SecimSonucu satirSeciminiYaz(int tabloSatiri, int secim);
    void hepsiniIsaretle(int secim);
    void satirIslemi(int tabloSatiri, const QString &alan);
    void cxGrid2Resize();

    wire::Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    StokSatiriAcici *m_satirAcici;
    SiparisPaneli *m_siparis;
    QPointer<QLineEdit> m_araedit;
    std::function<void(QLabel *)> m_bakiyeUyarisi;
};
