#pragma once

#include "client/util/httpgetir.h"

#include <QObject>
#include <QUrl>

// Downloads the setup program on the thread it lives on, with its signature ("<adres>.sig"). The
// body goes to a temporary file next to the target, which takes the target's name only once the
// whole body has arrived with a 2xx status and its signature verifies with the public key;
// otherwise nothing is left behind to start.
class IndirmeIsi : public QObject
{
    Q_OBJECT

public:
    // A raised flag ends a download that is still running.
    IndirmeIsi(QUrl adres, QString hedefYol, QByteArray acikAnahtar, IptalBayragi iptal);

    // Blocks its thread until the download is over, then reports how it ended.
    void Baslat();

signals:
    void Ilerleme(qint64 okunan, qint64 toplam);
    void Tamamlandi(const QString &yol);
    void Hata(const QString &metin);

private:
    QString IndirVeDogrula(const QByteArray &imza); // the error text; empty when all went well

    QUrl adres;
    QString hedefYol;
    QByteArray acikAnahtar;
    IptalBayragi iptal;
};
