/*
 * Performs one blocking HTTP GET by running a local event loop until the reply finishes. Timers
 * and the cancel flag abort the reply, and the first abort reason decides the error text.
 */
#include "client/util/httpgetir.h"

#include "client/util/aghatasimetni.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

// The cancel flag is polled, so a raised flag takes effect within about 50 ms.
constexpr int IptalYoklamaMs = 50;

QNetworkRequest Istek(const HttpIstegi &istek)
{
    QNetworkRequest request(istek.adres);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, istek.yonlendirmeIzlenir
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::ManualRedirectPolicy);
    // With manual cookie control, no cookies are loaded into or saved from this request.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto &[ad, deger] : istek.basliklar)
        request.setRawHeader(ad, deger);
    return request;
}

} // namespace

HttpCevabi HttpGetir(const HttpIstegi &istek)
{
    HttpCevabi cevap;
    if (!istek.adres.isValid()) {
        cevap.hata = QStringLiteral("Geçersiz adres: ") + istek.adres.toString();
        return cevap;
    }
    QNetworkAccessManager erisim;
    // reply is declared after erisim, so it is destroyed first, before its manager.
    std::unique_ptr<QNetworkReply> reply(erisim.get(Istek(istek)));

    enum class Durdu { Hayir, SureDoldu, Iptal, ParcaReddedildi } durdu = Durdu::Hayir;
    const auto durdur = [&](Durdu neden) {
        // Only the first reason is kept, because abort() can lead to further calls here while the
        // reply winds down.
        if (durdu == Durdu::Hayir)
            durdu = neden;
        reply->abort();
    };
    QEventLoop bekleme;
    QTimer sure;
    sure.setSingleShot(true);
    QTimer iptalYoklama;
    QObject::connect(&sure, &QTimer::timeout, &bekleme, [&] { durdur(Durdu::SureDoldu); });
    QObject::connect(&iptalYoklama, &QTimer::timeout, &bekleme, [&] {
        if (istek.iptal->load())
            durdur(Durdu::Iptal);
    });
    // Once the request is out, the deadline switches from the connect time to the read time.
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &bekleme, [&] { sure.start(istek.okumaSuresiMs); });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &bekleme, [&] {
        // Each arriving chunk restarts the timer, so okumaSuresiMs limits each silent gap, not the
        // whole download.
        sure.start(istek.okumaSuresiMs);
        if (istek.parcaAl && durdu == Durdu::Hayir && !istek.parcaAl(reply->readAll()))
            durdur(Durdu::ParcaReddedildi);
    });
    if (istek.ilerleme)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &bekleme, istek.ilerleme);
    QObject::connect(reply.get(), &QNetworkReply::finished, &bekleme, &QEventLoop::quit);
    sure.start(istek.baglanmaSuresiMs);
    // The poll lambda dereferences istek.iptal, so it is started only when a flag was given.
    if (istek.iptal)
        iptalYoklama.start(IptalYoklamaMs);
    // A reply that has already finished would never emit finished again, and exec() would then
    // wait until a timer fired.
    if (!reply->isFinished())
        bekleme.exec();

    cevap.durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durdu == Durdu::Hayir && reply->error() == QNetworkReply::NoError) {
        // What is left after the readyRead chunks, which is all of the body when parcaAl is unset.
        const QByteArray kalan = reply->readAll();
        if (!istek.parcaAl)
            cevap.govde = kalan;
        else if (!istek.parcaAl(kalan))
            durdu = Durdu::ParcaReddedildi;
    }
    switch (durdu) {
    case Durdu::SureDoldu:
        cevap.hata = QStringLiteral("Sunucu zamanında cevap vermedi.");
        break;
    case Durdu::Iptal:
        cevap.hata = QStringLiteral("İndirme iptal edildi.");
        break;
    case Durdu::ParcaReddedildi:
        cevap.hata = QStringLiteral("İndirilen veri yazılamadı.");
        break;
    case Durdu::Hayir:
        if (reply->error() != QNetworkReply::NoError)
            cevap.hata = AgHatasiMetni(reply->error());
        else if (cevap.durum < 200 || cevap.durum > 299)
            cevap.hata = HttpDurumMetni(cevap.durum);
        else
            cevap.basarili = true;
        break;
    }
    return cevap;
}
