#pragma once

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace ordermethods {

inline constexpr int RetryWindowSeconds = 300;
inline constexpr int MaxAciklama = 1000; // characters of the order note

struct SiparisIstegi
{
    int carino = 0;
    int teslimId = 0;
    int kargoTurId = 0;
    QString aciklama;
    int verenid = 0;
    int kargoFirmaId = 0;
};

struct SiparisSonucu
{
    bool kaydedildi = false;
    int siparisNo = 0; // 0 when nothing new was stored
};

// The caller has been allowed to act for request.carino. One transaction: an order of the
// customer's selected basket lines, which leave the basket. A note above MaxAciklama characters
// throws InvalidValue and stores nothing.
// Nothing selected: false, unless the same request made an order moments ago (its reply was
// lost and the client asks again), which answers true without a second order.
SiparisSonucu SiparisKaydet(const QSqlDatabase &db, const SiparisIstegi &request);

void AddHandlers(MethodRegistry &registry);

} // namespace ordermethods
