#include "client/catalogue/webresmi.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace {

constexpr int AktarimSuresi = 15000;

} // namespace

QByteArray GosterYeni(const QString &webSitesi, int stokno)
{
    const QUrl adres(webSitesi + QStringLiteral("resimgoster.ashx?id=") + QString::number(stokno));
    if (!adres.isValid())
        return {};
    QNetworkAccessManager erisim;
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(AktarimSuresi);
    std::unique_ptr<QNetworkReply> yanit(erisim.get(istek));
    QEventLoop bekleme;
    QObject::connect(yanit.get(), &QNetworkReply::finished, &bekleme, &QEventLoop::quit);
    if (!yanit->isFinished())
        bekleme.exec();
    if (yanit->error() != QNetworkReply::NoError)
        return {};
    return yanit->readAll();
}
