/*
 * Counts password sign-in attempts as lists of start times in two maps, one keyed by computer id
 * and one by peer address. Begin checks both counts before recording the attempt in both.
 * Succeeded clears the computer's list and takes back the address's one entry. A sweep at most
 * once per window drops keys that no longer count.
 */
#include "appserver/auth/loginlimiter.h"

namespace {

// Drops the keys whose attempts all aged out.
void Sweep(QHash<QString, QList<qint64>> &attempts, qint64 oldest)
{
    for (auto it = attempts.begin(); it != attempts.end();) {
        if (it->isEmpty() || it->last() < oldest)
            it = attempts.erase(it);
        else
            ++it;
    }
}

} // namespace

int LoginLimiter::Live(QList<qint64> &attempts, qint64 nowMs)
{
    // Times are appended in rising order, so the oldest are at the front; an attempt exactly
    // WindowMs old no longer counts.
    while (!attempts.isEmpty() && attempts.first() <= nowMs - WindowMs)
        attempts.removeFirst();
    return int(attempts.size());
}

std::optional<LoginLimiter::Ticket> LoginLimiter::Begin(const QString &computerId, const QString &address, qint64 nowMs)
{
    if (nowMs - m_lastSweep > WindowMs) {
        Sweep(m_byComputer, nowMs - WindowMs);
        Sweep(m_byAddress, nowMs - WindowMs);
        m_lastSweep = nowMs;
    }
    // operator[] inserts an empty list for an unseen key; a later sweep removes it if it stays
    // empty.
    QList<qint64> &computer = m_byComputer[computerId];
    QList<qint64> &peer = m_byAddress[address];
    if (Live(computer, nowMs) >= PerComputer || Live(peer, nowMs) >= PerAddress)
        return std::nullopt;
    computer.append(nowMs);
    peer.append(nowMs);
    return Ticket{computerId, address, nowMs};
}

void LoginLimiter::Succeeded(const Ticket &ticket)
{
    m_byComputer.remove(ticket.computerId);
    const auto peer = m_byAddress.find(ticket.address);
    if (peer != m_byAddress.end())
        peer->removeOne(ticket.at);
}
