/*
 * Lists channel sessions with the customer each names, and sends notifications to the matching
 * ones.
 */
#include "appserver/net/notificationhub.h"

#include "appserver/net/clientsession.h"

void NotificationHub::Add(ClientSession *channel, int carino)
{
    m_channels.append({channel, carino});
}

void NotificationHub::Remove(ClientSession *channel)
{
    // Also prunes entries whose session is already destroyed.
    m_channels.removeIf([channel](const Channel &c) { return c.session == channel || !c.session; });
}

void NotificationHub::Push(int carino, const QJsonValue &message)
{
    // Queued onto the hub's thread, so a worker may push while the list is touched only there.
    QMetaObject::invokeMethod(this, [this, carino, message]() { Deliver(carino, message); }, Qt::QueuedConnection);
}

int NotificationHub::Deliver(int carino, const QJsonValue &message)
{
    int reached = 0;
    // Customer 5 reaches channels naming 5 or 0.
    for (const Channel &channel : std::as_const(m_channels)) {
        // a channel that named no customer hears everything
        if (channel.session && (carino == 0 || channel.carino == 0 || channel.carino == carino)) {
            channel.session->SendNotification(message);
            ++reached;
        }
    }
    return reached;
}
