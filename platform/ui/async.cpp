#include "platform/ui/async.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <exception>

namespace {

void runSwallowingErrors(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (...) {
        // The work reports its failure itself; an escaping error must not end the program.
    }
}

} // namespace

void TAwait::Await(QObject *context, std::function<void()> completion)
{
    // Lives on the calling thread, so the completion is delivered there.
    auto *receiver = new QObject;
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QThreadPool::globalInstance()->start(
        [work = std::move(m_work), completion = std::move(completion), receiver, guard, guarded] {
            runSwallowingErrors(work);
            QMetaObject::invokeMethod(
                receiver,
                [receiver, guard, guarded, completion] {
                    delete receiver;
                    if (!guarded || guard)
                        completion();
                },
                Qt::QueuedConnection);
        });
}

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

void StartThread(std::function<void()> fn)
{
    QThread *thread = QThread::create([fn = std::move(fn)] { runSwallowingErrors(fn); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
