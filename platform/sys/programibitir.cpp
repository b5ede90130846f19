/*
 * Ends the process through an installed handler, or else with std::_Exit, which skips atexit
 * functions and static destructors.
 */
#include "platform/sys/programibitir.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

namespace {

QMutex handlerMutex;
ProgramBitirici &installedHandler()
{
    static ProgramBitirici handler;
    return handler;
}

} // namespace

void ProgramiBitir(int code)
{
    ProgramBitirici handler;
    {
        const QMutexLocker lock(&handlerMutex);
        // The handler is copied under the lock and called outside it, so a handler may itself call
        // ProgramBitiriciKur.
        handler = installedHandler();
    }
    if (handler) {
        handler(code);
        return;
    }
    std::_Exit(code);
}

void ProgramBitiriciKur(ProgramBitirici handler)
{
    const QMutexLocker lock(&handlerMutex);
    installedHandler() = std::move(handler);
}
