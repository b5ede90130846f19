#pragma once

#include "client/login/disipal.h"
#include "client/login/girisadresleri.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGifResim;
// The modal login window. It asks the server for the user record of this computer and compares
// the typed name and password with it; after a successful login (result Accepted) Bilgim()
// holds the server's record with this computer's identity. Every way out but that or the
// close box ends the program.
class Tgirisform : public QDialog
{
    Q_OBJECT

public:
    explicit Tgirisform(QWidget *parent = nullptr);
    ~Tgirisform() override;

    // The server's endpoint; the login works on a clone of it.
    void SetBagim(const wire::Connection &connection) { bagim = connection.Clone(); }
    void SetAdresler(const GirisAdresleri &addresses) { adresler = addresses; }
    const TSonucBilgisi &Bilgim() const { return bilgim; }

    // Where the remembered name and password live.
    static QString AyarDosyasi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct SunucuSonucu;

    void KontrolleriKur();
    void FormCreate();
    void AyarlariYukle();
    void AyarlariKaydet();

    void adiKeyDown();
    void sifreKeyDown();
    void Button1Click();
    void Button2Click();
    void Devamet(const QString &ip);
    void SunucuAdimiBitti(SunucuSonucu sonuc);
    bool MusteriSecimiAc();
    void HataliGiris();
    void BostaKal();

    QString idsi;
    wire::Connection bagim;
    TSonucBilgisi bilgim;
    GirisAdresleri adresler;
    bool calisiyor = false; // one login sequence at a time
    IptalBayragi iptal = std::make_shared<std::atomic_bool>(false);

    QLabel *Image1 = nullptr;
    QLabel *RxLabel1 = nullptr;
    QCheckBox *benihatirla = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *adi = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *sifre = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TGifResim *RxGIFAnimator1 = nullptr;
};
