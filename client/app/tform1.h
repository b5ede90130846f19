#pragma once

#include "client/app/tform1ui.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"

#include <QMainWindow>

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void BasliklariKur();
    void KimlikBilgileriniAl();
    void SunucuAdresiniKur();
    bool FormCloseQuery();
    void G1Click();

    TForm1Ui ui;
    wire::Connection bagc;
    TSonucBilgisi sbilgi;
    int _acilisadet = 0;
    bool _acilisgoruldu = false;
};
