#include "client/login/disipal.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

constexpr int BaglanmaSuresiMs = 15000;
constexpr int OkumaSuresiMs = 1500;
constexpr int TekrarBeklemesiMs = 1000;
constexpr int IptalYoklamaMs = 50;

// One GET: the connect time-out runs until the request is out, then each wait for data may
// last the read time-out. Any failure, a non-2xx answer included, gives no value.
std::optional<QString> TekDene(QNetworkAccessManager &manager, const QUrl &address, const IptalBayragi &iptal)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer sureAsimi;
    sureAsimi.setSingleShot(true);
    QTimer iptalYoklama;
    QObject::connect(&sureAsimi, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(&iptalYoklama, &QTimer::timeout, reply, [&] {
        if (iptal->load())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, &sureAsimi, [&] { sureAsimi.start(OkumaSuresiMs); });
    QObject::connect(reply, &QNetworkReply::readyRead, &sureAsimi, [&] { sureAsimi.start(OkumaSuresiMs); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    sureAsimi.start(BaglanmaSuresiMs);
    iptalYoklama.start(IptalYoklamaMs);
    if (!reply->isFinished())
        loop.exec();

    std::optional<QString> sonuc;
    const int durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && durum >= 200 && durum < 300)
        sonuc = QString::fromUtf8(reply->readAll()).trimmed();
    delete reply;
    return sonuc;
}

} // namespace

QString DisIpAl(const QString &yankiSitesi, const IptalBayragi &iptal)
{
    const QUrl address(yankiSitesi + QStringLiteral("/ip.php"));
    QNetworkAccessManager manager;
    while (!iptal->load()) {
        if (const std::optional<QString> adres = TekDene(manager, address, iptal))
            return *adres;
        QElapsedTimer beklenen;
        beklenen.start();
        while (!iptal->load() && beklenen.elapsed() < TekrarBeklemesiMs)
            QThread::msleep(IptalYoklamaMs);
    }
    return {};
}
