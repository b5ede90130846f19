#include "client/login/indirmeisi.h"

#include "client/util/aghatasimetni.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {

constexpr int ZamanAsimiMs = 60000;

QNetworkRequest IndirmeIstegi(const QUrl &adres)
{
    QNetworkRequest request(adres);
    request.setTransferTimeout(ZamanAsimiMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept",
                         "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8");
    // The manager itself offers gzip and deflate (and newer packings) and unpacks the body;
    // naming Accept-Encoding here would hand over the packed bytes.
    request.setRawHeader("Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4");
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/60.0.3112.32 Safari/537.36");
    return request;
}

} // namespace

IndirmeIsi::IndirmeIsi(QUrl adres, QString hedefYol)
    : adres(std::move(adres))
    , hedefYol(std::move(hedefYol))
{
}

void IndirmeIsi::Baslat()
{
    QDir().mkpath(QFileInfo(hedefYol).absolutePath());
    if (QFile::exists(hedefYol) && !QFile::remove(hedefYol)) {
        Basarisiz(QStringLiteral("Eski dosya silinemedi: ") + hedefYol);
        return;
    }
    dosya = new QSaveFile(hedefYol, this);
    if (!dosya->open(QIODevice::WriteOnly)) {
        Basarisiz(QStringLiteral("Dosya oluşturulamadı: ") + hedefYol);
        return;
    }
    manager = new QNetworkAccessManager(this);
    reply = manager->get(IndirmeIstegi(adres));
    connect(reply, &QNetworkReply::downloadProgress, this, &IndirmeIsi::Ilerleme);
    connect(reply, &QNetworkReply::readyRead, this, &IndirmeIsi::VeriGeldi);
    connect(reply, &QNetworkReply::finished, this, &IndirmeIsi::Bitti);
}

void IndirmeIsi::VeriGeldi()
{
    const QByteArray parca = reply->readAll();
    if (yazmaHatasi)
        return;
    if (dosya->write(parca) != parca.size()) {
        yazmaHatasi = true;
        reply->abort();
        return;
    }
    yazilan += parca.size();
}

void IndirmeIsi::Bitti()
{
    VeriGeldi();
    reply->deleteLater();
    const int durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString indirilemedi = QStringLiteral("Dosya indirilemedi. ");
    if (yazmaHatasi)
        Basarisiz(QStringLiteral("Dosya diske yazılamadı: ") + hedefYol);
    else if (reply->error() != QNetworkReply::NoError)
        Basarisiz(indirilemedi + AgHatasiMetni(reply->error()));
    else if (durum < 200 || durum > 299)
        Basarisiz(indirilemedi + HttpDurumMetni(durum));
    else if (yazilan == 0)
        Basarisiz(indirilemedi + QStringLiteral("Sunucu boş bir dosya gönderdi."));
    else if (!dosya->commit())
        Basarisiz(QStringLiteral("Dosya diske yazılamadı: ") + hedefYol);
    else {
        // A setup program must be runnable; on Linux a fresh file is not.
        QFile::setPermissions(hedefYol, QFile::permissions(hedefYol) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        emit Tamamlandi(hedefYol);
    }
}

void IndirmeIsi::Basarisiz(const QString &metin)
{
    if (dosya)
        dosya->cancelWriting();
    emit Hata(metin);
}
