#pragma once

#include <QObject>

// The bytes that all sessions have queued for sending and the kernel has not taken yet. While
// the total is at or above the budget no session starts another call; when it falls below,
// Freed tells them to go on.
class OutputBudget : public QObject
{
    Q_OBJECT

public:
    explicit OutputBudget(qint64 budget, QObject *parent = nullptr)
        : QObject(parent)
        , m_budget(budget)
    {}

    void Change(qint64 delta);
    bool Exhausted() const { return m_queued >= m_budget; }
    qint64 Queued() const { return m_queued; }

signals:
    void Freed();

private:
    qint64 m_budget;
    qint64 m_queued = 0;
};
