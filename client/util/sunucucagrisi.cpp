/*
 * Runs one server call over an opened connection and maps every outcome to a CagriHatasi. It opens
 * the connection, runs the caller's function on a proxy, and closes the connection.
 */
#include "client/util/sunucucagrisi.h"

#include "client/util/baglantiac.h"
#include "client/util/mesajlar.h"
#include "client/util/verihatasi.h"
#include "platform/ui/async.h"
#include "platform/wire/errors.h"

namespace {

using Tur = CagriHatasi::Tur;

CagriHatasi Hata(Tur tur, const QString &metin, bool bildirilir = true)
{
    return {tur, metin, bildirilir};
}

QString ProtokolMetni(const wire::ProtocolError &hata)
{
    // Names the unreadable field when the error carries one; for example, a field "x" gives a
    // message quoting "x".
    if (!hata.Field().isEmpty())
        return QStringLiteral("Sunucunun cevabındaki \"%1\" alanı okunamadı.").arg(hata.Field());
    return QStringLiteral("Sunucunun cevabı okunamadı.");
}

std::optional<CagriHatasi> Ac(wire::Connection &baglanti, CagriAcilisi acilis)
{
    if (acilis != CagriAcilisi::Duz) {
        // BaglantiAc retries, and the "Sessiz" mode only clears bildirilir on the resulting error.
        if (BaglantiAc(baglanti))
            return std::nullopt;
        // An unverifiable server is told whatever the mode: only its own text says why.
        if (!baglanti.SecurityFailure().isEmpty())
            return Hata(Tur::Baglanamadi, baglanti.SecurityFailure());
        return Hata(Tur::Baglanamadi, BaglantiHatasiMesaji, acilis == CagriAcilisi::Bildiren);
    }
    try {
        baglanti.Open();
        return std::nullopt;
    } catch (const wire::Error &hata) {
        // Closed at once so a half-open attempt leaves nothing behind.
        baglanti.Close();
        return Hata(Tur::Baglanamadi, hata.Text());
    }
}

std::optional<CagriHatasi> Yurut(wire::Connection &baglanti, const std::function<void(TServerMethods1Client &)> &cagri)
{
    try {
        // A fresh proxy per call, bound to the connection Ac just opened.
        TServerMethods1Client proxy(baglanti);
        cagri(proxy);
        return std::nullopt;
    } catch (const wire::ServerError &hata) {
        return Hata(Tur::Sunucu, hata.Message());
    } catch (const wire::ConnectionError &) {
        return Hata(Tur::BaglantiKoptu, BaglantiHatasiMesaji);
    } catch (const wire::ProtocolError &hata) {
        return Hata(Tur::Protokol, ProtokolMetni(hata));
    } catch (const VeriHatasi &hata) {
        return Hata(Tur::Veri, hata.Metin());
    } catch (const std::exception &hata) {
        return Hata(Tur::Beklenmeyen, QStringLiteral("Beklenmeyen bir hata oluştu: ") + QString::fromUtf8(hata.what()));
    } catch (...) {
        return Hata(Tur::Beklenmeyen, QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
}

} // namespace

std::optional<CagriHatasi> SunucuCagrisiYap(wire::Connection &bagc, CagriBaglantisi baglanti, CagriAcilisi acilis,
                                            const std::function<void(TServerMethods1Client &)> &cagri)
{
    std::optional<wire::Connection> klon;
    if (baglanti == CagriBaglantisi::Klon)
        klon.emplace(bagc.Clone());
    wire::Connection &kullanilan = klon ? *klon : bagc;
    std::optional<CagriHatasi> hata;
    RunShowingWaitCursor([&] {
        hata = Ac(kullanilan, acilis);
        if (!hata)
            hata = Yurut(kullanilan, cagri);
        // Runs after both success and failure, so the connection is always left closed.
        kullanilan.Close();
    });
    return hata;
}
