#include "client/util/baglantiac.h"

#include "client/util/mesajlar.h"
#include "platform/ui/async.h"
#include "platform/ui/mesajgoster.h"
#include "platform/wire/errors.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int DenemeSayisi = 11;
constexpr int BeklemeMs = 500;

QMutex beklemeKilidi;
std::function<void(int)> beklemeYerine;

void Bekle(int ms)
{
    std::function<void(int)> pause;
    {
        QMutexLocker lock(&beklemeKilidi);
        pause = beklemeYerine;
    }
    if (pause)
        pause(ms);
    else
        QThread::msleep(ms);
}

} // namespace

bool BaglantiAc(wire::Connection &connection, bool reporting)
{
    connection.Close();
    QString mesaj = BaglantiHatasiMesaji;
    for (int deneme = 0; deneme < DenemeSayisi; ++deneme) {
        try {
            connection.Open();
            break;
        } catch (const wire::SecurityError &guvensiz) {
            // An unverifiable server stays unverifiable: no further attempt, and its own reason.
            mesaj = guvensiz.Text();
            break;
        } catch (const wire::ConnectionError &) {
            connection.Close();
            Bekle(BeklemeMs);
        }
    }
    const bool acik = connection.IsOpen();
    if (!acik && reporting)
        RunOnUiThread([mesaj] { MesajGoster(mesaj, MesajTuru::Hata, mbOK, 0, mbOK); });
    return acik;
}

void BaglantiBeklemesiKur(std::function<void(int ms)> pause)
{
    QMutexLocker lock(&beklemeKilidi);
    beklemeYerine = std::move(pause);
}
