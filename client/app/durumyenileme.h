#pragma once

#include "protocol/tsonucbilgisi.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TForm1;
class TGifResim;
namespace wire {
class Connection;
}

// The status refresh of the main window: user header, ticker, the three banners, the opening
// advertisement count and the tab counters, in that order. The server calls run on a worker,
// each item on its own clone of the shared connection; every control change is handed to the
// user-interface thread. Runs are queued and run one after another, never overlapping, so each
// notification gives exactly one full refresh, in arrival order.
class DurumYenileme : public QObject
{
    Q_OBJECT

public:
    explicit DurumYenileme(TForm1 &form);

    // Queues one refresh; `sonra` runs on the user-interface thread once it has finished.
    void Yenile(std::function<void()> sonra = {});
    bool Calisiyor() const { return m_calisiyor; }
    int Bekleyen() const { return m_bekleyen.size(); }

    // The refresh items; each may run on any thread.
    void AnaBilgiAl();
    void KayanYaziYenile();
    void BannerREsimAl();
    void BannerREsimAlUst();
    void BannerREsimAlAlt();
    void AcilisReklamAdetAl();
    void BalonYaz();

signals:
    void YenilemeBitti();

private:
    void SiradakiniBaslat();
    void ListeyiCalistir();
    // A clone of the shared connection and a copy of the login record, taken on the UI thread.
    void KopyalariAl(wire::Connection &baglanti, TSonucBilgisi &bilgi);
    // Fetches a banner; empty when the server has none (size 0), nullopt when it is unusable.
    std::optional<QByteArray> BannerAl(int hangisi);

    QPointer<TForm1> m_form;
    QList<std::function<void()>> m_bekleyen;
    bool m_calisiyor = false;
};
