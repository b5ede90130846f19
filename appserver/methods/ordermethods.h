#pragma once

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace ordermethods {

inline constexpr int RetryWindowSeconds = 300;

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

// One transaction: an order of the customer's selected basket lines, which leave the basket.
// Nothing selected: false, unless the same request made an order moments ago (its reply was
// lost and the client asks again), which answers true without a second order.
SiparisSonucu SiparisKaydet(const QSqlDatabase &db, const SiparisIstegi &request);

void AddHandlers(MethodRegistry &registry);

} // namespace ordermethods
