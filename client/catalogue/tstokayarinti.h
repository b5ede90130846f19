#pragma once

#include <QDialog>
#include <QPixmap>

class AdetAlani;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// "Sepete Ekle": how many of an item go into the basket, with the line's discount, VAT-inclusive
// unit price and total computed while the user types. The openers fill it (StokSatiriAcici).
class Tstokayarinti : public QDialog
{
    Q_OBJECT
public:
    explicit Tstokayarinti(QWidget *parent = nullptr);

    // Set by the opener before the dialog is shown.
    double kdvoran = 0;
    double ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    double kdvlifiyat = 0;
    int _stokno = 0;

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

    void SetBirimFiyatYazilabilir(bool yazilabilir);
    void SetWebSitesi(const QString &adres) { m_webSitesi = adres; }

    void Hesapla();
    void IlkToplamYaz();
    // Starts the web picture download on the thread pool; a picture arriving after the
    // dialog is gone is dropped with it.
    void ResimGoster();
    // Decodes a picture into Image1; bytes that are no picture leave the current one.
    bool ResimYukle(const QByteArray &veri);

    // The quantity confirmed, within 1-10000.
    int Miktar() const { return m_miktar; }

    void accept() override;

protected:
    bool event(QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void adetDegisti();
    void resmiOlcekle();

    QString m_webSitesi;
    QPixmap m_resim;
    int m_miktar = 0;
};
