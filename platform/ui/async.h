#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <type_traits>
#include <utility>

// The pool for work that mostly waits (server calls, web downloads): eight threads, apart from
// the CPU-sized global pool, so a hanging download never holds a load back. It belongs to the
// application object and is gone with it.
QThreadPool *IoPool();

namespace async_detail {

// Hands a step back to the thread that made it, through that thread's event loop. The step is
// dropped when the context object is gone by then (no context: it always runs).
class Delivery
{
public:
    explicit Delivery(QObject *context);
    void operator()(std::function<void()> step) const;

private:
    QObject *m_receiver;
    QPointer<QObject> m_guard;
    bool m_guarded;
};

} // namespace async_detail

// Runs work on pool and then, on the calling thread, continuation with the work's result; the
// continuation always runs later through the event loop, never inside this call, and is dropped
// when context is gone. The work reports failure in its result and must not throw: should it
// throw anyway, the continuation gets a default-made result.
template<class Work, class Continuation>
void AsyncRun(QThreadPool *pool, QObject *context, Work work, Continuation continuation)
{
    using Result = std::invoke_result_t<Work &>;
    const async_detail::Delivery deliver(context);
    pool->start([deliver, work = std::move(work), continuation = std::move(continuation)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            try {
                work();
            } catch (...) {
            }
            deliver([continuation] { continuation(); });
        } else {
            static_assert(std::is_default_constructible_v<Result>, "the result of a failed work is made by default");
            Result result{};
            try {
                result = work();
            } catch (...) {
            }
            deliver([continuation, result = std::move(result)]() mutable { continuation(std::move(result)); });
        }
    });
}

// Runs fn on the user-interface thread and waits for it; on that thread it simply runs fn.
// An exception thrown by fn reaches the caller.
void RunOnUiThread(std::function<void()> fn);

// Queues fn to the user-interface thread and returns at once.
void PostToUiThread(std::function<void()> fn);

// Runs work on a side thread while the calling user-interface thread waits for it, so the call
// blocks the window as before; once the wait passes 200 ms the wait cursor shows until it ends.
// Off the user-interface thread work simply runs. The work must not hand anything to the
// user-interface thread (RunOnUiThread, a message), which is waiting and processes no event;
// an error it throws reaches the caller. Returns whether the wait cursor was shown.
bool RunShowingWaitCursor(const std::function<void()> &work);
