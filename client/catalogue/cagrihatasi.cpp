/*
 * Turns a caught exception into text for the user, choosing the wording by its dynamic wire error
 * type.
 */
#include "client/catalogue/cagrihatasi.h"

#include "client/util/mesajlar.h"
#include "platform/ui/mesajgoster.h"
#include "platform/wire/errors.h"

void CagriHatasiGoster(const std::exception &hata)
{
    const bool baglantiKoptu = dynamic_cast<const wire::ConnectionError *>(&hata) != nullptr;
    const QString metin = baglantiKoptu ? BaglantiHatasiMesaji : QString::fromUtf8(hata.what());
    MesajGoster(metin, MesajTuru::Hata, mbOK, 0, mbOK);
}

QString HataTuruVeMetni(const std::exception &hata)
{
    // Any exception outside the three wire kinds is labelled Exception. For example, a
    // ProtocolError whose what() is "bad frame" gives "ProtocolError: bad frame".
    QString tur = QStringLiteral("Exception");
    if (const auto *sunucu = dynamic_cast<const wire::ServerError *>(&hata))
        tur = sunucu->ErrorClass();
    else if (dynamic_cast<const wire::ConnectionError *>(&hata))
        tur = QStringLiteral("ConnectionError");
    else if (dynamic_cast<const wire::ProtocolError *>(&hata))
        tur = QStringLiteral("ProtocolError");
    return tur + QStringLiteral(": ") + QString::fromUtf8(hata.what());
}
