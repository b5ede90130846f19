#pragma once

#include <QObject>

#include <functional>

// A work step waiting to be started by Await.
class TAwait
{
public:
    explicit TAwait(std::function<void()> work) : m_work(std::move(work)) {}

    // Runs the work on the shared thread pool and afterwards the completion on the thread that
    // called Await, through its event loop. The completion is dropped when context is gone by
    // then; it runs even when the work threw (the work records its own failure).
    void Await(QObject *context, std::function<void()> completion);

private:
    std::function<void()> m_work;
};

[[nodiscard]] inline TAwait Async(std::function<void()> work)
{
    return TAwait(std::move(work));
}

// Runs fn on the user-interface thread and waits for it; on that thread it simply runs fn.
// An exception thrown by fn reaches the caller.
void RunOnUiThread(std::function<void()> fn);

// Queues fn to the user-interface thread and returns at once.
void PostToUiThread(std::function<void()> fn);

// Runs fn on a thread of its own that frees itself when fn returns.
void StartThread(std::function<void()> fn);
