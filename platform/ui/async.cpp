#include "platform/ui/async.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <exception>
#include <memory>

namespace {

constexpr int IoThreads = 8;
constexpr int WaitCursorAfterMs = 200;

QThreadPool *ioPool = nullptr;
QThreadPool *sidePool = nullptr;

// Both pools go with the application object, each waiting for the work it still runs.
void deletePools()
{
    delete std::exchange(ioPool, nullptr);
    delete std::exchange(sidePool, nullptr);
}

void makePools()
{
    static const bool made = [] {
        ioPool = new QThreadPool;
        ioPool->setMaxThreadCount(IoThreads);
        // The user-interface thread waits for one call at a time.
        sidePool = new QThreadPool;
        sidePool->setMaxThreadCount(1);
        qAddPostRoutine(deletePools);
        return true;
    }();
    Q_UNUSED(made);
}

bool onUiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QThreadPool *IoPool()
{
    makePools();
    return ioPool;
}

bool RunShowingWaitCursor(const std::function<void()> &work)
{
    // A call made while another one waits (nothing processes events meanwhile, so only a
    // caller that does so itself) runs in place rather than queue behind the one it waits in.
    static bool waiting = false;
    if (waiting || !onUiThread() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        work();
        return false;
    }
    makePools();
    struct State
    {
        QMutex mutex;
        QWaitCondition done;
        bool finished = false;
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>();
    sidePool->start([state, &work] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        const QMutexLocker lock(&state->mutex);
        state->error = error;
        state->finished = true;
        state->done.wakeAll();
    });
    waiting = true;
    bool cursorShown = false;
    {
        QMutexLocker lock(&state->mutex);
        const QDeadlineTimer quick(WaitCursorAfterMs);
        while (!state->finished && !quick.hasExpired())
            state->done.wait(&state->mutex, quick);
        if (!state->finished) {
            // The window system takes the cursor at once; no event is processed meanwhile.
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            cursorShown = true;
            while (!state->finished)
                state->done.wait(&state->mutex);
        }
    }
    waiting = false;
    if (cursorShown)
        QGuiApplication::restoreOverrideCursor();
    if (state->error)
        std::rethrow_exception(state->error);
    return cursorShown;
}

namespace async_detail {

Delivery::Delivery(QObject *context)
    : m_receiver(new QObject) // lives on the calling thread, so the step is delivered there
    , m_guard(context)
    , m_guarded(context != nullptr)
{
}

void Delivery::operator()(std::function<void()> step) const
{
    QMetaObject::invokeMethod(
        m_receiver,
        [receiver = m_receiver, guard = m_guard, guarded = m_guarded, step = std::move(step)] {
            delete receiver;
            if (!guarded || guard)
                step();
        },
        Qt::QueuedConnection);
}

} // namespace async_detail

void RunOnUiThread(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        app,
        [&] {
            try {
                fn();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
}

void PostToUiThread(std::function<void()> fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}
