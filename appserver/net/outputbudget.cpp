/*
 * Adjusts the shared total; Freed fires only on falling below the budget.
 */
#include "appserver/net/outputbudget.h"

void OutputBudget::Change(qint64 delta)
{
    const bool wasExhausted = Exhausted();
    m_queued += delta;
    if (wasExhausted && !Exhausted())
        emit Freed();
}
