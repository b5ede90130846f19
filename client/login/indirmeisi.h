#pragma once

#include "client/util/httpgetir.h"

#include <QObject>
#include <QUrl>

// Downloads one file on the thread it lives on. The body goes to a temporary file next to the
// target, which takes the target's name only once the whole body has arrived with a 2xx status.
class IndirmeIsi : public QObject
{
    Q_OBJECT

public:
    // A raised flag ends a download that is still running.
    IndirmeIsi(QUrl adres, QString hedefYol, IptalBayragi iptal);

    // Blocks its thread until the download is over, then reports how it ended.
    void Baslat();

signals:
    void Ilerleme(qint64 okunan, qint64 toplam);
    void Tamamlandi(const QString &yol);
    void Hata(const QString &metin);

private:
    QUrl adres;
    QString hedefYol;
    IptalBayragi iptal;
};
