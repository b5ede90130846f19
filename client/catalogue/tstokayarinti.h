#pragma once

#include "client/catalogue/stokayarintigirdisi.h"
#include "client/catalogue/stokayarintigorunumu.h"
#include "client/catalogue/stokayarintisonucu.h"

#include <QDialog>
#include <QPixmap>

class AdetAlani;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Sepete Ekle": how many of an item go into the basket, with the line's discount, VAT-inclusive
// unit price and total computed while the user types. It opens on one row (StokAyarintiGirdisi)
// and returns how it was left (Sonuc()); the opener sends the line (StokSatiriAcici).
class Tstokayarinti : public QDialog
{
    Q_OBJECT
public:
    explicit Tstokayarinti(const StokAyarintiGirdisi &girdi, QWidget *parent = nullptr);

    // The web site whose picture service shows the item; the program's own unless set.
    void SetWebSitesi(const QString &adres) { m_webSitesi = adres; }

    // Starts the web picture download on the I/O pool; a picture arriving after the dialog is
    // gone is dropped with it.
    void ResimGoster();

    // Added or changed with the confirmed quantity (1-10000) and unit price, or cancelled.
    StokAyarintiSonucu Sonuc() const { return m_sonuc; }

    void accept() override;

protected:
    bool event(QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void Hesapla();
    void IlkToplamYaz();
    // Decodes a picture into Image1; bytes that are no picture leave the current one.
    bool ResimYukle(const QByteArray &veri);
    void adetDegisti();
    void resmiOlcekle();

    StokAyarintiGirdisi::Kaynak m_kaynak;
    StokAyarintiGorunumu m_gorunum;

    QLabel *barkod;
    QLabel *adi;
    QLabel *finishkod;
    QLabel *marka;
    QLabel *model;
    QLabel *Image1;
    AdetAlani *adet;
    QLabel *Label2;
    QDoubleSpinBox *birimfiyat;
    QLabel *indirimoran;
    QDoubleSpinBox *indtutar;
    QDoubleSpinBox *kdvdahiltutar;
    QDoubleSpinBox *geneltutar;
    QPushButton *ParcaliTus1;
    QPushButton *ParcaliTus2;

    QString m_webSitesi;
    QPixmap m_resim;
    StokAyarintiSonucu m_sonuc;
};
