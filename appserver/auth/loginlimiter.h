#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Password sign-ins per computer id and per peer address within a sliding minute. An attempt
// counts from its start (so parallel attempts cannot slip past the limit) and stops counting
// when it succeeds; beyond a limit the password is not even checked. Nothing is locked for
// longer than the window: the oldest attempt ages out after a minute.
class LoginLimiter
{
public:
    static constexpr int PerComputer = 10;
    static constexpr int PerAddress = 30;
    static constexpr qint64 WindowMs = 60000;

    struct Ticket
    {
        QString computerId;
        QString address;
        qint64 at = 0;
    };

    // A ticket when the attempt may go ahead; none when a limit is reached.
    std::optional<Ticket> Begin(const QString &computerId, const QString &address, qint64 nowMs);
    void Succeeded(const Ticket &ticket); // the computer's count starts again; the address's attempt is taken back

private:
    static int Live(QList<qint64> &attempts, qint64 nowMs);

    QHash<QString, QList<qint64>> m_byComputer;
    QHash<QString, QList<qint64>> m_byAddress;
    qint64 m_lastSweep = 0;
};
