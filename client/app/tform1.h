#pragma once

#include "client/app/tform1ui.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"

#include <QMainWindow>

#include <memory>

class DurumYenileme;
class TGeriBildirim;
struct DurumVerisi;

// The main window: the frame every part of the program lives in. Building it never logs in,
// so it can be made in tests as it is.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize TasarimBoyutu{1350, 710};

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The application server the window talks to: its endpoint, transport and sign-in, which
    // the connection's clones share. Start-up sets the program's own (TLS, the build's authority).
    void SunucuBaglantisiniKur(const wire::Connection &baglanti);
    void SunucuAdresiniKur(const QString &host, const QString &port);
    // The login record of this run, as the login dialog returned it: the window adapts itself
    // to the user's customer type.
    void OturumuAc(const TSonucBilgisi &bilgi);
    const TSonucBilgisi &Bilgi() const { return sbilgi; }
    int AcilisAdet() const { return _acilisadet; }

    // The rest of start-up, after construction: login, the first status refresh in the
    // background and the notification channel. A failed login ends the program.
    void Baslat();

    DurumYenileme &Durum() { return *m_durum; }
    // Writes the user header from the login record.
    void AnaBilgiAl();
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
    void MusteriTipineGoreAyarla(int tip);
    void DurumuUygula(const DurumVerisi &veri);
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
