#pragma once

#include "client/catalogue/sepetsekmesi.h"
#include "client/catalogue/stoklistesisekmesi.h"
#include "client/catalogue/stoksatiriacici.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/grid/gridview.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/busyanimation.h"
#include "platform/ui/gifresim.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/serverfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The catalogue's widgets the way the main window holds them: search box, buttons and busy
// animation above a tab widget with the stock list and the basket, over one connection to a
// real server and the demo dealer's login record.
struct KatalogPenceresi
{
    KatalogPenceresi(const wire::Connection &sablon, const TSonucBilgisi &bilgi)
        : bagc(sablon.Clone())
        , sbilgi(bilgi)
    {
        ust.resize(1366, 700);
        auto *duzen = new QVBoxLayout(&ust);
        auto *aramaSatiri = new QHBoxLayout;
        araedit = new QLineEdit(&ust);
        araedit->setObjectName("araedit");
        ara = new QPushButton("Ara", &ust);
        temizle = new QPushButton("Temizle", &ust);
        gifstokara = MesgulAnimasyonu(&ust, "gifstokara");
        aramaSatiri->addWidget(araedit);
        aramaSatiri->addWidget(ara);
        aramaSatiri->addWidget(temizle);
        aramaSatiri->addWidget(gifstokara);
        aramaSatiri->addStretch();
        duzen->addLayout(aramaSatiri);
        sekmeler = new BadgeTabWidget(&ust);
        duzen->addWidget(sekmeler);
        sepetSekmesi = new SepetSekmesi(bagc, sbilgi);
        stokSekmesi = new StokListesiSekmesi(bagc, sbilgi, sepetSekmesi->SatirAcici());
        stokSekmesi->SetAramaDenetimleri(araedit, ara, temizle, gifstokara);
        sepetSekmesi->SetAramaKutusu(araedit);
        sekmeler->addTab(stokSekmesi, "Stok Listesi");
        sekmeler->addTab(sepetSekmesi, "Sepet");
    }

    wire::Connection bagc;
    TSonucBilgisi sbilgi;
    QWidget ust;
    QLineEdit *araedit;
    QPushButton *ara;
    QPushButton *temizle;
    TGifResim *gifstokara;
    QTabWidget *sekmeler;
    SepetSekmesi *sepetSekmesi;
    StokListesiSekmesi *stokSekmesi;
};

// A port where nothing listens: the connection opener gives up on it.
inline QString KapaliPort()
{
    QTcpServer deneme;
    deneme.listen(QHostAddress::LocalHost, 0);
    return QString::number(deneme.serverPort());
}

// The running demo server and its dealer.
struct KatalogSunucusu
{
    explicit KatalogSunucusu(QStringList ekArgumanlar = {}) : sunucu(ServerFixture::Options{true, ekArgumanlar}) {}

    ServerFixture sunucu;
    TSonucBilgisi bayi;

    bool Baslat()
    {
        BaglantiBeklemesiKur([](int) {});
        if (!sunucu.Start())
            return false;
        wire::Connection baglanti = sunucu.OpenConnection();
        bayi = TServerMethods1Client(baglanti).BuyukGetir(sunucu.ComputerId());
        return bayi.FVarmi;
    }

    MemTable Sepet()
    {
        wire::Connection baglanti = sunucu.OpenConnection();
        return TServerMethods1Client(baglanti).SepetVer2(bayi.FCARINO);
    }

    void SepetiBosalt()
    {
        wire::Connection baglanti = sunucu.OpenConnection();
        TServerMethods1Client(baglanti).SepetHepsiniSil(bayi);
    }

    // Puts items 1..adet into the basket, quantity 2 each.
    void SepeteKoy(int adet)
    {
        wire::Connection baglanti = sunucu.OpenConnection();
        TServerMethods1Client proxy(baglanti);
        for (int stokno = 1; stokno <= adet; ++stokno)
            proxy.SepetEkle2(bayi, bayi.FCARINO, stokno, {}, {}, 2, 20, 100, 0, bayi.FSirano, 0, 0, 0, 0);
    }

    // Empties the basket and shows a fresh window on it, logged in as the demo dealer;
    // false when the window was not exposed.
    bool BosSepetlePencereAc(std::unique_ptr<KatalogPenceresi> &pencere)
    {
        SepetiBosalt();
        pencere = std::make_unique<KatalogPenceresi>(sunucu.Connection(), bayi);
        pencere->ust.show();
        return QTest::qWaitForWindowExposed(&pencere->ust);
    }

    void SecimYaz(int sirano, int secim)
    {
        wire::Connection baglanti = sunucu.OpenConnection();
        TServerMethods1Client(baglanti).SepetSecimGuncelle(sirano, secim);
    }
};
