#include "platform/ui/async.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <stdexcept>

namespace {

// Delivers everything the pool's workers have queued so far.
void finishPoolWork()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TstAsync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completionRunsOnTheCallingThreadAfterTheWork()
    {
        QObject context;
        std::atomic<bool> workDone{false};
        QThread *workThread = nullptr;
        QThread *completionThread = nullptr;
        bool workDoneAtCompletion = false;
        bool completed = false;

        Async([&] {
            workThread = QThread::currentThread();
            QThread::msleep(50);
            workDone = true;
        }).Await(&context, [&] {
            completionThread = QThread::currentThread();
            workDoneAtCompletion = workDone;
            completed = true;
        });
        QVERIFY(!completed); // Await returns at once

        QTRY_VERIFY(completed);
        QVERIFY(workDoneAtCompletion);
        QVERIFY(workThread != QThread::currentThread());
        QCOMPARE(completionThread, QThread::currentThread());
    }

    void completionGoesToAWorkerThreadThatCalledAwait()
    {
        QThread caller;
        caller.start();
        auto *context = new QObject;
        context->moveToThread(&caller);
        std::atomic<QThread *> completionThread{nullptr};
        QMetaObject::invokeMethod(context, [&] {
            Async([] {}).Await(context, [&] { completionThread = QThread::currentThread(); });
        });
        QTRY_VERIFY(completionThread.load() != nullptr);
        QCOMPARE(completionThread.load(), &caller);
        QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
        caller.quit();
        caller.wait();
    }

    void completionDroppedWhenTheContextIsGone()
    {
        auto *context = new QObject;
        QSemaphore release;
        std::atomic<bool> workRan{false};
        bool completed = false;
        Async([&] {
            release.acquire();
            workRan = true;
        }).Await(context, [&] { completed = true; });

        delete context;
        release.release();
        finishPoolWork();
        QVERIFY(workRan);
        QVERIFY(!completed);
    }

    void completionRunsWhenTheWorkThrows()
    {
        QObject context;
        bool completed = false;
        Async([] { throw std::runtime_error("sunucu yok"); }).Await(&context, [&] { completed = true; });
        QTRY_VERIFY(completed);
    }

    void runOnUiThreadFromAWorkerWaitsForTheUpdate()
    {
        std::atomic<bool> updatedBeforeReturn{false};
        std::atomic<bool> workerDone{false};
        QThread *updateThread = nullptr;
        bool updated = false;
        QObject context;
        Async([&] {
            RunOnUiThread([&] {
                QThread::msleep(20);
                updateThread = QThread::currentThread();
                updated = true;
            });
            updatedBeforeReturn = updated;
            workerDone = true;
        }).Await(&context, [] {});
        QTRY_VERIFY(workerDone);
        QVERIFY(updatedBeforeReturn);
        QCOMPARE(updateThread, QThread::currentThread());
    }

    void runOnUiThreadOnTheUiThreadRunsDirectly()
    {
        bool ran = false;
        RunOnUiThread([&] { ran = true; });
        QVERIFY(ran);
    }

    void runOnUiThreadPassesErrorsBack()
    {
        std::atomic<bool> caught{false};
        std::atomic<bool> workerDone{false};
        StartThread([&] {
            try {
                RunOnUiThread([] { throw std::runtime_error("hata"); });
            } catch (const std::runtime_error &) {
                caught = true;
            }
            workerDone = true;
        });
        QTRY_VERIFY(workerDone);
        QVERIFY(caught);
    }

    void postToUiThreadReturnsAtOnce()
    {
        QThread *ranOn = nullptr;
        std::atomic<bool> posted{false};
        StartThread([&] {
            PostToUiThread([&] { ranOn = QThread::currentThread(); });
            posted = true;
        });
        QTRY_VERIFY(posted);
        QTRY_COMPARE(ranOn, QThread::currentThread());

        bool ran = false;
        PostToUiThread([&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void startThreadRunsOnAThreadOfItsOwn()
    {
        std::atomic<QThread *> ranOn{nullptr};
        StartThread([&] { ranOn = QThread::currentThread(); });
        QTRY_VERIFY(ranOn.load() != nullptr);
        QVERIFY(ranOn.load() != QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TstAsync)
#include "tst_async.moc"
