#pragma once

#include "client/app/durumverisi.h"

#include <QList>
#include <QObject>

#include <functional>

struct TSonucBilgisi;
namespace wire {
class Connection;
}

// Reads the status refresh items from the server: the ticker, the three banners, the opening
// advertisement count and the tab counters, each on its own clone of connection, opened in
// reporting mode. Blocks, so it runs on a worker; touches nothing of a window.
DurumVerisi DurumOku(const wire::Connection &baglanti, const TSonucBilgisi &bilgi);

// The main window's status refresh: DurumOku on a worker, then the window's apply step on the
// user-interface thread with what it read. Runs are queued and run one after another, never
// overlapping, so each notification gives exactly one full refresh, in arrival order.
class DurumYenileme : public QObject
{
    Q_OBJECT

public:
    using Uygula = std::function<void(const DurumVerisi &)>;

    // The connection and the login record are the window's; a run copies both on the
    // user-interface thread when it starts.
    DurumYenileme(const wire::Connection &bagc, const TSonucBilgisi &sbilgi, Uygula uygula, QObject *parent);

    // Queues one refresh; `sonra` runs on the user-interface thread once it has been applied.
    void Yenile(std::function<void()> sonra = {});
    bool Calisiyor() const { return m_calisiyor; }
    int Bekleyen() const { return int(m_bekleyen.size()); }

signals:
    void YenilemeBitti();

private:
    void SiradakiniBaslat();

    const wire::Connection &m_bagc;
    const TSonucBilgisi &m_sbilgi;
    Uygula m_uygula;
    QList<std::function<void()>> m_bekleyen;
    bool m_calisiyor = false;
};
