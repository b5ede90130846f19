/*
 * Reopens a wire connection with pauses between attempts, and lets a test replace the pause
 * through a mutex-guarded hook.
 */
#include "client/util/baglantiac.h"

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
        // The hook is copied under the lock and run outside it, so a long pause never holds the
        // mutex against BaglantiBeklemesiKur.
        pause = beklemeYerine;
    }
    if (pause)
        pause(ms);
    else
        QThread::msleep(ms);
}

} // namespace

bool BaglantiAc(wire::Connection &connection)
{
    connection.Close();
    for (int deneme = 0; deneme < DenemeSayisi; ++deneme) {
        try {
            connection.Open();
            break;
        } catch (const wire::SecurityError &) {
            // An unverifiable server stays unverifiable: no further attempt (the connection
            // keeps the reason, SecurityFailure).
            break;
        } catch (const wire::ConnectionError &) {
            connection.Close();
            Bekle(BeklemeMs);
        }
    }
    // Reads the connection's state rather than the loop's exit. After a SecurityError, or after 11
    // failures (about 5.5 s of pauses), this is false.
    return connection.IsOpen();
}

void BaglantiBeklemesiKur(std::function<void(int ms)> pause)
{
    QMutexLocker lock(&beklemeKilidi);
    beklemeYerine = std::move(pause);
}
