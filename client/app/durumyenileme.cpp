#include "client/app/durumyenileme.h"

#include "client/app/sayacbasliklari.h"
#include "client/app/tform1.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/ui/async.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/gifresim.h"

#include <QLabel>
#include <QPointer>

#include <optional>

struct DurumYenileme::Ortak
{
    QPointer<TForm1> form;
};

namespace {

using Ortak = std::shared_ptr<DurumYenileme::Ortak>;

// Runs fn with the window on the user-interface thread; nothing when the window is gone.
template<class Fn>
void Pencerede(const Ortak &o, Fn fn)
{
    RunOnUiThread([&] {
        if (TForm1 *form = o->form.data())
            fn(*form);
    });
}

// A clone of the shared connection and a copy of the login record, taken on the UI thread so
// they never interleave with a change of customer.
bool Kopyala(const Ortak &o, wire::Connection &baglanti, TSonucBilgisi &bilgi)
{
    bool var = false;
    Pencerede(o, [&](TForm1 &form) {
        baglanti = form.Baglanti().Clone();
        bilgi.Kopyala(form.Bilgi());
        var = true;
    });
    return var;
}

void SekmeBasligi(TForm1 &form, QWidget *sayfa, const QString &baslik)
{
    BadgeTabWidget *sekmeler = form.Arayuz().sPageControl1;
    sekmeler->setTabText(sekmeler->indexOf(sayfa), baslik);
}

// One server step: opens its own clone in reporting mode, calls, closes. Errors of the call
// are the step's own business (fn catches what it wants to ignore).
template<class Fn>
void SunucuAdimi(const Ortak &o, Fn fn)
{
    wire::Connection baglanti;
    TSonucBilgisi bilgi;
    if (!Kopyala(o, baglanti, bilgi) || !BaglantiAc(baglanti, true))
        return;
    TServerMethods1Client sunucu(baglanti);
    fn(sunucu, bilgi);
    baglanti.Close();
}

// Banner bytes: empty for "no banner", nullopt when the answer is unusable (error or a length
// that differs from the announced size); such answers are ignored without a message.
std::optional<QByteArray> BannerOku(TServerMethods1Client &sunucu, QByteArray (TServerMethods1Client::*yontem)(qint64 &))
{
    try {
        qint64 boy = 0;
        QByteArray veri = (sunucu.*yontem)(boy);
        if (boy == 0)
            return QByteArray();
        if (veri.size() != boy)
            return std::nullopt;
        return veri;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void AnaBilgiYaz(const Ortak &o)
{
    Pencerede(o, [](TForm1 &form) {
        const TSonucBilgisi &b = form.Bilgi();
        TForm1Ui &ui = form.Arayuz();
        ui.kullanicilbl->setText(b.FADI);
        ui.cariadilbl->setText(b.FCariAdi);
        ui.saticilbl->setText(b.FSaticiAdi + QStringLiteral(" Telefonu: ") + b.FSaticiTelefon
                              + QStringLiteral(" email: ") + b.FSaticiMail);
    });
}

void KayanYazi(const Ortak &o)
{
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &) {
        QString metin;
        try {
            metin = sunucu.KayanYaziGetir();
        } catch (const std::exception &) {
            return;
        }
        Pencerede(o, [&](TForm1 &form) {
            form.Arayuz().kayanyazi->setText(metin.trimmed().isEmpty() ? QString() : metin);
        });
    });
}

void UstBanner(const Ortak &o)
{
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &) {
        const auto veri = BannerOku(sunucu, &TServerMethods1Client::BannerResimVer);
        if (!veri || veri->isEmpty())
            return;
        Pencerede(o, [&](TForm1 &form) {
            TGifResim *banner = form.Arayuz().GifResim1;
            banner->SetAnimate(false);
            if (banner->SetPicture(*veri))
                banner->SetAnimate(true);
        });
    });
}

void SeritBanner(const Ortak &o)
{
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &) {
        const auto veri = BannerOku(sunucu, &TServerMethods1Client::BannerResimVer2);
        if (!veri)
            return;
        Pencerede(o, [&](TForm1 &form) {
            TGifResim *serit = form.Arayuz().RxGIFAnimator2;
            if (veri->isEmpty() || !serit->SetGif(*veri)) {
                serit->ClearPicture();
                serit->setFixedHeight(0);
                return;
            }
            serit->setFixedHeight(serit->sizeHint().height());
            serit->SetAnimate(true);
        });
    });
}

void AltBanner(const Ortak &o)
{
    constexpr int PanelYuksekligi = 40;
    constexpr int EnKucukBitmap = 11;
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &) {
        const auto veri = BannerOku(sunucu, &TServerMethods1Client::BannerResimVer3);
        if (!veri)
            return;
        Pencerede(o, [&](TForm1 &form) {
            TForm1Ui &ui = form.Arayuz();
            if (veri->isEmpty()) {
                ui.Panel5->setFixedHeight(PanelYuksekligi);
                return;
            }
            QPixmap resim;
            if (veri->size() < EnKucukBitmap || !resim.loadFromData(*veri, "BMP"))
                return;
            ui.Image3->setPixmap(resim);
            ui.RealTimeMarquee1->setVisible(true);
            ui.RealTimeMarquee1->setFixedHeight(resim.height());
            ui.Panel5->setFixedHeight(resim.height() + PanelYuksekligi);
        });
    });
}

void AcilisReklamAdedi(const Ortak &o)
{
    Pencerede(o, [](TForm1 &form) { form.AcilisAdetYaz(0); });
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &) {
        try {
            const qint32 adet = sunucu.AcilisReklamAdet();
            Pencerede(o, [&](TForm1 &form) {
                form.AcilisAdetYaz(adet);
                SekmeBasligi(form, form.Arayuz().sTabSheetduyuru, QString::number(adet) + QStringLiteral("=Duyurular"));
            });
        } catch (const std::exception &) {
            Pencerede(o, [](TForm1 &form) { form.AcilisAdetYaz(0); });
        }
    });
}

void Sayaclar(const Ortak &o)
{
    SunucuAdimi(o, [&](TServerMethods1Client &sunucu, const TSonucBilgisi &bilgi) {
        MemTable sayaclar;
        try {
            sayaclar = sunucu.BalonGetir(bilgi);
        } catch (const std::exception &) {
            return;
        }
        for (int satir = 0; satir < sayaclar.RecordCount(); ++satir) {
            const SayacBasliklari b = BalonBasliklari(sayaclar, satir);
            Pencerede(o, [&](TForm1 &form) {
                TForm1Ui &ui = form.Arayuz();
                SekmeBasligi(form, ui.ssepet, b.sepet);
                SekmeBasligi(form, ui.syeniler, b.yeniler);
                SekmeBasligi(form, ui.skampanyali, b.kampanyali);
                SekmeBasligi(form, ui.sTabSheetduyuru, b.duyurular);
                SekmeBasligi(form, ui.sTabbakiyeler, b.bakiyeler);
            });
        }
    });
}

void Liste(const Ortak &o)
{
    AnaBilgiYaz(o);
    KayanYazi(o);
    UstBanner(o);
    SeritBanner(o);
    AltBanner(o);
    AcilisReklamAdedi(o);
    Sayaclar(o);
}

} // namespace

DurumYenileme::DurumYenileme(TForm1 &form)
    : QObject(&form), m_ortak(std::make_shared<Ortak>())
{
    m_ortak->form = &form;
}

void DurumYenileme::Yenile(std::function<void()> sonra)
{
    m_bekleyen.append(std::move(sonra));
    if (!m_calisiyor)
        SiradakiniBaslat();
}

void DurumYenileme::SiradakiniBaslat()
{
    if (m_bekleyen.isEmpty())
        return;
    m_calisiyor = true;
    std::function<void()> sonra = m_bekleyen.takeFirst();
    Async([o = m_ortak] { Liste(o); }).Await(this, [this, sonra = std::move(sonra)] {
        m_calisiyor = false;
        if (sonra)
            sonra();
        emit YenilemeBitti();
        SiradakiniBaslat();
    });
}

void DurumYenileme::AnaBilgiAl() { AnaBilgiYaz(m_ortak); }
void DurumYenileme::KayanYaziYenile() { KayanYazi(m_ortak); }
void DurumYenileme::BannerREsimAl() { UstBanner(m_ortak); }
void DurumYenileme::BannerREsimAlUst() { SeritBanner(m_ortak); }
void DurumYenileme::BannerREsimAlAlt() { AltBanner(m_ortak); }
void DurumYenileme::AcilisReklamAdetAl() { AcilisReklamAdedi(m_ortak); }
void DurumYenileme::BalonYaz() { Sayaclar(m_ortak); }
