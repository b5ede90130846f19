/*
 * Applies one status refresh to the main window. Basarili checks each item and reports some of the
 * failures. An item that succeeded is written to the ticker, the top, strip or bottom banner, or
 * the tab captions. A banner item whose optional is empty is skipped, so its control keeps what it
 * showed.
 */
#include "client/app/durumgosterimi.h"

#include "client/app/durumverisi.h"
#include "client/app/tform1ui.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/gifresim.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The bottom panel's height without a banner; a banner adds its picture height to this.
constexpr int AltPanelYuksekligi = 40;
constexpr int EnKucukBitmap = 11;

// A refresh item that could not reach the server says so (the opener's reporting mode); one
// whose answer cannot be read names what is wrong; other failures pass without a word.
template<class T>
bool Basarili(const CagriSonucu<T> &sonuc)
{
    // Only connection failures and answers that cannot be read are shown; any other failure just
    // returns false.
    if (!sonuc && (sonuc.Hata().tur == CagriHatasi::Tur::Baglanamadi || sonuc.Hata().CevapSorunu()))
        sonuc.Hata().Goster();
    return bool(sonuc);
}

void SekmeBasligi(TForm1Ui &ui, QWidget *sayfa, const QString &baslik)
{
    ui.sPageControl1->setTabText(ui.sPageControl1->indexOf(sayfa), baslik);
}

void UstBanner(TForm1Ui &ui, const QByteArray &veri)
{
    if (veri.isEmpty())
        return;
    // Animation stops before the picture changes and restarts only if the new picture loaded.
    // After a failed load the old state stays, not animating.
    ui.GifResim1->SetAnimate(false);
    if (ui.GifResim1->SetPicture(veri))
        ui.GifResim1->SetAnimate(true);
}

void SeritBanner(TForm1Ui &ui, const QByteArray &veri)
{
    TGifResim *serit = ui.RxGIFAnimator2;
    // An empty or unreadable strip banner is cleared and collapsed to height 0.
    if (veri.isEmpty() || !serit->SetGif(veri)) {
        serit->ClearPicture();
        serit->setFixedHeight(0);
        return;
    }
    serit->setFixedHeight(serit->sizeHint().height());
    serit->SetAnimate(true);
}

void AltBanner(TForm1Ui &ui, const QByteArray &veri)
{
    // With no bottom banner, only the panel goes back to its base height; the old picture and
    // marquee are left as they are.
    if (veri.isEmpty()) {
        ui.Panel5->setFixedHeight(AltPanelYuksekligi);
        return;
    }
    QPixmap resim;
    // Data under EnKucukBitmap bytes, or data that fails to decode as BMP, leaves every control
    // unchanged.
    if (veri.size() < EnKucukBitmap || !resim.loadFromData(veri, "BMP"))
        return;
    ui.Image3->setPixmap(resim);
    ui.RealTimeMarquee1->setVisible(true);
    ui.RealTimeMarquee1->setFixedHeight(resim.height());
    // For example, a 60 px picture makes the panel 100 px tall.
    ui.Panel5->setFixedHeight(resim.height() + AltPanelYuksekligi);
}

} // namespace

void DurumGoster(TForm1Ui &ui, const DurumVerisi &veri)
{
    // A ticker that is empty or only whitespace is cleared.
    if (Basarili(veri.kayanYazi))
        ui.kayanyazi->setText(veri.kayanYazi->trimmed().isEmpty() ? QString() : *veri.kayanYazi);
    // The second test reads the optional: nullopt, a length mismatch, is skipped.
    if (Basarili(veri.ustBanner) && *veri.ustBanner)
        UstBanner(ui, **veri.ustBanner);
    if (Basarili(veri.seritBanner) && *veri.seritBanner)
        SeritBanner(ui, **veri.seritBanner);
    if (Basarili(veri.altBanner) && *veri.altBanner)
        AltBanner(ui, **veri.altBanner);
    // For example, a count of 3 gives the caption "3=Duyurular".
    if (Basarili(veri.acilisAdet))
        SekmeBasligi(ui, ui.sTabSheetduyuru, QString::number(*veri.acilisAdet) + QStringLiteral("=Duyurular"));
    if (Basarili(veri.sayaclar)) {
        // Each row overwrites the same five captions, so with several rows the last one wins. Any
        // row also replaces the announcement caption set just above.
        for (const SayacBasliklari &b : *veri.sayaclar) {
            SekmeBasligi(ui, ui.ssepet, b.sepet);
            SekmeBasligi(ui, ui.syeniler, b.yeniler);
            SekmeBasligi(ui, ui.skampanyali, b.kampanyali);
            SekmeBasligi(ui, ui.sTabSheetduyuru, b.duyurular);
            SekmeBasligi(ui, ui.sTabbakiyeler, b.bakiyeler);
        }
    }
}
