/*
 * Tests the async helpers. AsyncRun runs work on IoPool and hands the result to a continuation
 * through the event loop of the calling thread, dropping it when the context object is gone.
 * RunOnUiThread blocks a worker until the UI thread has run the call and rethrows its error.
 * PostToUiThread returns before running. RunShowingWaitCursor runs elsewhere while the UI thread
 * waits, shows the wait cursor only for slow work, rethrows, and runs in place off the UI thread.
 * The QTRY macros spin the event loop so queued continuations get delivered.
 */
#include "platform/ui/async.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>

class TstAsync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void continuationRunsOnTheCallingThreadWithTheResult()
    {
        QObject context;
        // Atomic because the pool thread writes it while this thread reads it.
        std::atomic<QThread *> workThread{nullptr};
        QThread *continuationThread = nullptr;
        int result = 0;

        AsyncRun(
            IoPool(), &context,
            [&] {
                workThread = QThread::currentThread();
                return 42;
            },
            [&](int value) {
                continuationThread = QThread::currentThread();
                result = value;
            });
        QTRY_COMPARE(result, 42);
        QVERIFY(workThread.load() != QThread::currentThread());
        QCOMPARE(continuationThread, QThread::currentThread());
    }

    // Even work that is over before AsyncRun returns hands over through the event loop, so a
    // caller may set up after the call what the continuation relies on.
    void continuationNeverRunsInsideTheCall()
    {
        QObject context;
        bool continued = false;
        AsyncRun(IoPool(), &context, [] {}, [&] { continued = true; });
        // Waiting for the pool without processing events finishes the work but leaves the
        // continuation queued.
        QVERIFY(IoPool()->waitForDone(10000));
        QVERIFY(!continued);
        QTRY_VERIFY(continued);
    }

    void continuationGoesToTheThreadThatStartedTheWork()
    {
        QThread caller;
        caller.start();
        // A heap object moved to the caller thread, so AsyncRun is invoked from that thread with a
        // context that lives there.
        auto *context = new QObject;
        context->moveToThread(&caller);
        std::atomic<QThread *> continuationThread{nullptr};
        QMetaObject::invokeMethod(context, [&] {
            AsyncRun(IoPool(), context, [] {}, [&] { continuationThread = QThread::currentThread(); });
        });
        QTRY_VERIFY(continuationThread.load() != nullptr);
        QCOMPARE(continuationThread.load(), &caller);
        // BlockingQueuedConnection deletes the context on its own thread before that thread quits.
        QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
        caller.quit();
        caller.wait();
    }

    void continuationDroppedWhenTheContextIsGone()
    {
        auto *context = new QObject;
        QSemaphore release;
        std::atomic<bool> workRan{false};
        bool continued = false;
        AsyncRun(
            IoPool(), context,
            [&] {
                // The work blocks here, so the context is deleted before the work can finish.
                release.acquire();
                workRan = true;
            },
            [&] { continued = true; });

        delete context;
        release.release();
        QVERIFY(IoPool()->waitForDone(10000));
        // Flushes any queued continuation; with the context gone, it must not run.
        QCoreApplication::processEvents();
        QVERIFY(workRan);
        QVERIFY(!continued);
    }

    void workThatThrowsGivesADefaultResult()
    {
        QObject context;
        std::optional<QString> result;
        AsyncRun(
            IoPool(), &context, []() -> QString { throw std::runtime_error("sunucu yok"); },
            [&](const QString &value) { result = value; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(result->isEmpty());
    }

    // The global pool busy with CPU work (or a caller's waits) holds no I/O work back.
    void ioWorkDoesNotQueueBehindTheGlobalPool()
    {
        QThreadPool *global = QThreadPool::globalInstance();
        QSemaphore release;
        // Each global-pool thread is blocked, yet the IoPool work must finish within 5 s; the
        // threads are released afterwards.
        for (int i = 0; i < global->maxThreadCount(); ++i)
            global->start([&release] { release.acquire(); });
        QObject context;
        bool continued = false;
        AsyncRun(IoPool(), &context, [] {}, [&] { continued = true; });
        QTRY_VERIFY_WITH_TIMEOUT(continued, 5000);
        release.release(global->maxThreadCount());
        QVERIFY(global->waitForDone(10000));
    }

    void runOnUiThreadFromAWorkerWaitsForTheUpdate()
    {
        std::atomic<bool> updatedBeforeReturn{false};
        QThread *updateThread = nullptr;
        bool updated = false;
        bool workerDone = false;
        QObject context;
        AsyncRun(
            IoPool(), &context,
            [&] {
                RunOnUiThread([&] {
                    QThread::msleep(20);
                    updateThread = QThread::currentThread();
                    updated = true;
                });
                // Read just after RunOnUiThread returns; true shows the worker waited, and the 20
                // ms sleep makes a call that did not wait likely to see false.
                updatedBeforeReturn = updated;
            },
            [&] { workerDone = true; });
        QTRY_VERIFY(workerDone);
        QVERIFY(updatedBeforeReturn);
        QCOMPARE(updateThread, QThread::currentThread());
    }

    void runOnUiThreadPassesErrorsBack()
    {
        QObject context;
        bool caught = false;
        AsyncRun(
            IoPool(), &context,
            [] {
                try {
                    // The UI-thread lambda's exception is rethrown here in the worker.
                    RunOnUiThread([] { throw std::runtime_error("hata"); });
                } catch (const std::runtime_error &) {
                    return true;
                }
                return false;
            },
            [&](bool value) { caught = value; });
        QTRY_VERIFY(caught);
    }

    void postToUiThreadReturnsAtOnce()
    {
        QThread *ranOn = nullptr;
        // Posted from a short-lived thread that ends before the call runs, which still happens on
        // the UI thread.
        std::unique_ptr<QThread> poster(QThread::create([&] { PostToUiThread([&] { ranOn = QThread::currentThread(); }); }));
        poster->start();
        QVERIFY(poster->wait(10000));
        QTRY_COMPARE(ranOn, QThread::currentThread());

        bool ran = false;
        PostToUiThread([&] { ran = true; });
        // Even from the UI thread the call is only queued.
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void waitingCallRunsElsewhereAndShowsTheWaitCursorWhenSlow_data()
    {
        QTest::addColumn<int>("workMs");
        QTest::addColumn<bool>("cursorShown");
        // 10 ms is quick enough for no cursor and 500 ms is slow enough to show it.
        QTest::newRow("quick") << 10 << false;
        QTest::newRow("slow") << 500 << true;
    }
    void waitingCallRunsElsewhereAndShowsTheWaitCursorWhenSlow()
    {
        QFETCH(int, workMs);
        QFETCH(bool, cursorShown);
        QThread *ranOn = nullptr;
        const bool shown = RunShowingWaitCursor([&] {
            ranOn = QThread::currentThread();
            QThread::msleep(workMs);
        });
        QVERIFY(ranOn && ranOn != QThread::currentThread());
        QCOMPARE(shown, cursorShown);
        // The override cursor is removed again after the call.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void waitingCallPassesItsErrorBack()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 RunShowingWaitCursor([] { throw std::runtime_error("kopuk"); }));
        // Quick work returns false, which also shows the side thread can run again.
        QVERIFY(!RunShowingWaitCursor([] {})); // and the side thread is free again
    }

    void waitingCallOffTheUiThreadRunsInPlace()
    {
        QObject context;
        bool inPlace = false;
        AsyncRun(
            IoPool(), &context,
            [] {
                const QThread *worker = QThread::currentThread();
                const QThread *ranOn = nullptr;
                // Called from a pool thread, the lambda runs on that same thread.
                RunShowingWaitCursor([&] { ranOn = QThread::currentThread(); });
                return ranOn == worker;
            },
            [&](bool value) { inPlace = value; });
        QTRY_VERIFY(inPlace);
    }
};

QTEST_MAIN(TstAsync)
#include "tst_async.moc"
