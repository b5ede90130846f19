/*
 * Downloads the update as a worker. It fetches the detached signature, streams the body into a
 * QSaveFile, commits it, then reads the file back and verifies it with the public key before
 * Tamamlandi gives the path. Each failure ends with one Hata signal carrying Turkish text, and
 * progress is relayed as Ilerleme while the body arrives.
 */
#include "client/login/indirmeisi.h"

#include "protocol/updatesignature.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// One limit, one minute, serves for both connecting and reading, for the signature and for the
// body.
constexpr int ZamanAsimiMs = 60000;

HttpIstegi IndirmeIstegi(const QUrl &adres)
{
    HttpIstegi istek;
    istek.adres = adres;
    istek.baglanmaSuresiMs = ZamanAsimiMs;
    istek.okumaSuresiMs = ZamanAsimiMs;
    // The manager itself offers gzip and deflate (and newer packings) and unpacks the body;
    // naming Accept-Encoding here would hand over the packed bytes.
    istek.basliklar = {
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"},
        {"Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"},
        {"User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/60.0.3112.32 Safari/537.36"},
    };
    return istek;
}

} // namespace

IndirmeIsi::IndirmeIsi(QUrl adres, QString hedefYol, QByteArray acikAnahtar, IptalBayragi iptal)
    : adres(std::move(adres))
    , hedefYol(std::move(hedefYol))
    , acikAnahtar(std::move(acikAnahtar))
    , iptal(std::move(iptal))
{
}

void IndirmeIsi::Baslat()
{
    // The folder is made first, and any old file is removed, so that a setup program left from an
    // earlier run cannot be started if this run fails.
    QDir().mkpath(QFileInfo(hedefYol).absolutePath());
    if (QFile::exists(hedefYol) && !QFile::remove(hedefYol)) {
        emit Hata(QStringLiteral("Eski dosya silinemedi: ") + hedefYol);
        return;
    }
    // The signature first: without one the program is not even fetched.
    HttpIstegi imzaIstegi = IndirmeIstegi(QUrl(adres.toString() + QStringLiteral(".sig")));
    imzaIstegi.iptal = iptal;
    const HttpCevabi imza = HttpGetir(imzaIstegi);
    // A signature of any length other than exactly SignatureBytes is refused before the body is
    // requested.
    if (!imza.basarili || imza.govde.size() != updatesignature::SignatureBytes) {
        emit Hata(QStringLiteral("Güncelleme dosyasının imzası alınamadı; hiçbir şey çalıştırılmadı.") +
                  (imza.hata.isEmpty() ? QString() : QStringLiteral("\r\n") + imza.hata));
        return;
    }
    const QString hata = IndirVeDogrula(imza.govde);
    if (!hata.isEmpty()) {
        emit Hata(hata);
        return;
    }
    // A setup program must be runnable; on Linux a fresh file is not.
    QFile::setPermissions(hedefYol, QFile::permissions(hedefYol) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    emit Tamamlandi(hedefYol);
}

QString IndirmeIsi::IndirVeDogrula(const QByteArray &imza)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    QSaveFile dosya(hedefYol);
    if (!dosya.open(QIODevice::WriteOnly))
        return QStringLiteral("Dosya oluşturulamadı: ") + hedefYol;
    qint64 yazilan = 0;
    bool yazmaHatasi = false;
    HttpIstegi istek = IndirmeIstegi(adres);
    istek.iptal = iptal;
    istek.ilerleme = [this](qint64 okunan, qint64 toplam) { emit Ilerleme(okunan, toplam); };
    // Each chunk's return value tells whether the whole chunk was written. A short write is
    // remembered for the error text below.
    istek.parcaAl = [&](const QByteArray &parca) {
        yazmaHatasi = dosya.write(parca) != parca.size();
        yazilan += parca.size();
        return !yazmaHatasi;
    };
    const HttpCevabi cevap = HttpGetir(istek);

    const QString indirilemedi = QStringLiteral("Dosya indirilemedi. ");
    QString hata;
    // A disk write error is reported ahead of the request's own result, then a failed request,
    // then an empty body with a success status, and last a failed commit.
    if (yazmaHatasi)
        hata = QStringLiteral("Dosya diske yazılamadı: ") + hedefYol;
    else if (!cevap.basarili)
        hata = indirilemedi + cevap.hata;
    else if (yazilan == 0)
        hata = indirilemedi + QStringLiteral("Sunucu boş bir dosya gönderdi.");
    else if (!dosya.commit())
        hata = QStringLiteral("Dosya diske yazılamadı: ") + hedefYol;
    if (!hata.isEmpty()) {
        // Discards the temporary file, so nothing is left at the target path from this attempt.
        dosya.cancelWriting();
        return hata;
    }
    // What is checked is what was written, read back from the file that would be started.
    QFile kurulum(hedefYol);
    // The bytes verified are the committed file's contents, not the chunks held in memory.
    if (!kurulum.open(QIODevice::ReadOnly) || !updatesignature::Verify(acikAnahtar, kurulum.readAll(), imza)) {
        // The file is closed before it is removed, since an open handle can block deletion on
        // Windows.
        kurulum.close();
        QFile::remove(hedefYol);
        return QStringLiteral("Güncelleme dosyasının imzası doğrulanamadı; dosya çalıştırılmadı.");
    }
    return {};
}
