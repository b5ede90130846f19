#pragma once

#include "client/endpoints.h"
#include "client/util/httpgetir.h"

#include <QDialog>
#include <QThread>

#include <functional>

class QLabel;
class QProgressBar;
class TGifResim;

// Starts a downloaded program detached; returns whether it started.
using SurecBaslatici = std::function<bool(const QString &program, const QStringList &arguments)>;

// The forced update: downloads the newest setup program and its signature, starts it silently
// when the signature verifies, and ends this program. Every way out of the window ends the
// program; a missing or wrong signature shows an error and starts nothing.
class Tdosyaindir : public QDialog
{
    Q_OBJECT

public:
    Tdosyaindir(QWidget *parent, int _y,
                const QString &guncellemeSitesi = QString::fromUtf8(endpoints::GuncellemeSitesi));
    ~Tdosyaindir() override;

    void SetSurecBaslatici(SurecBaslatici starter) { baslatici = std::move(starter); }
    // The Ed25519 public key whose signature the setup program must carry; the build's own by default.
    void SetImzaAnahtari(const QByteArray &anahtar) { imzaAnahtari = anahtar; }

    // Where the setup program is saved: the per-user local data folder.
    static QString KurulumDosyasi();
    // "Bilgi: %50,00  İndirilen: 1,00/2,00 Mb" in the given locale.
    static QString IlerlemeMetni(qint64 okunan, qint64 toplam, const QLocale &locale);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormActivate();
    void NetHTTPClient1ReceiveData(qint64 okunan, qint64 toplam);
    void NetHTTPClient1RequestError(const QString &hata);
    void IndirmeBitti(const QString &yol);

    QString adres;
    QByteArray imzaAnahtari = QByteArray::fromHex(endpoints::GuncellemeAnahtari);
    bool basladi = false;
    SurecBaslatici baslatici;
    IptalBayragi iptal = std::make_shared<std::atomic_bool>(false);
    QThread indirmeThread;

    QLabel *sLabel1 = nullptr;
    QLabel *bilgi = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    TGifResim *ActivityIndicator1 = nullptr;
};
