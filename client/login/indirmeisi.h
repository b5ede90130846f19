#pragma once

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Downloads one file on the thread it lives on. The body goes to a temporary file next to the
// target, which takes the target's name only once the whole body has arrived with a 2xx status.
class IndirmeIsi : public QObject
{
    Q_OBJECT

public:
    IndirmeIsi(QUrl adres, QString hedefYol);

    void Baslat();

signals:
    void Ilerleme(qint64 okunan, qint64 toplam);
    void Tamamlandi(const QString &yol);
    void Hata(const QString &metin);

private:
    void VeriGeldi();
    void Bitti();
    void Basarisiz(const QString &metin);

    QUrl adres;
    QString hedefYol;
    QNetworkAccessManager *manager = nullptr;
    QNetworkReply *reply = nullptr;
    QSaveFile *dosya = nullptr;
    qint64 yazilan = 0;
    bool yazmaHatasi = false;
};
