#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// Raised from any thread: a GET waiting for its answer gives up.
using IptalBayragi = std::shared_ptr<std::atomic_bool>;

// One GET of the web: what to ask and how long to wait.
struct HttpIstegi
{
    QUrl adres;
    int baglanmaSuresiMs = 15000;   // until the request has gone out
    int okumaSuresiMs = 15000;      // each wait for more of the answer
    bool yonlendirmeIzlenir = true; // redirects that are no less safe; false: none
    QList<std::pair<QByteArray, QByteArray>> basliklar;
    // Takes the body piece by piece instead of the answer's govde; false stops the download.
    std::function<bool(const QByteArray &parca)> parcaAl;
    std::function<void(qint64 okunan, qint64 toplam)> ilerleme;
    IptalBayragi iptal;
};

struct HttpCevabi
{
    bool basarili = false; // a 2xx answer, read to its end
    int durum = 0;         // the HTTP status; 0 when none came
    QByteArray govde;      // empty when parcaAl took it
    QString hata;          // why it failed
};

// The client's one HTTP GET. Blocks its thread, so it runs on a worker (IoPool()); progress and
// pieces are reported on that thread.
HttpCevabi HttpGetir(const HttpIstegi &istek);
