#pragma once

#include <QObject>

#include <functional>
#include <memory>

class TForm1;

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

    // What a worker may hold: the window, reached only on the user-interface thread.
    struct Ortak;

signals:
    void YenilemeBitti();

private:
    void SiradakiniBaslat();

    std::shared_ptr<Ortak> m_ortak;
    QList<std::function<void()>> m_bekleyen;
    bool m_calisiyor = false;
};
