#pragma once

#include "client/app/tform1ui.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"

#include <QMainWindow>

#include <memory>

class DurumYenileme;
class TGeriBildirim;

// The main window: the frame every part of the program lives in. Building it never logs in,
// so it can be made in tests as it is.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize TasarimBoyutu{1350, 710};

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TForm1Ui &Arayuz() { return ui; }
    const TForm1Ui &Arayuz() const { return ui; }
    wire::Connection &Baglanti() { return bagc; }
    TSonucBilgisi &Bilgi() { return sbilgi; }
    int AcilisAdet() const { return _acilisadet; }
    void AcilisAdetYaz(int adet) { _acilisadet = adet; }
    bool AcilisGoruldu() const { return _acilisgoruldu; }

    // What a customer type (1 to 4, set by the server at login) may see; other values keep the
    // window as designed.
    void MusteriTipineGoreAyarla(int tip);

    // The rest of start-up, after construction: login, the first status refresh in the
    // background and the notification channel. A failed login ends the program.
    void Baslat();

    DurumYenileme &Durum() { return *m_durum; }
    void AnaBilgiAl();
    void BalonYaz();
    // Registers for server notifications on the shared connection's endpoint and session.
    void GeriBildirimKaydet();
    // Queues one status refresh for a server notification; callable from any thread while
    // the window lives.
    void GeriBildirimAlQue(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void BasliklariKur();
    void KimlikBilgileriniAl();
    void SunucuAdresiniKur();
    bool FormCloseQuery();
    void G1Click();
    bool GirisYap();
    void IlkYenilemeBitti();
    void AcilisReklamAdimi();

    TForm1Ui ui;
    wire::Connection bagc;
    TSonucBilgisi sbilgi;
    int _acilisadet = 0;
    bool _acilisgoruldu = false;
    DurumYenileme *m_durum;
    std::unique_ptr<TGeriBildirim> m_geriBildirim;
};
