#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>

class ClientSession;

// The open notification channels. Push may be called from any thread; delivery happens on
// the hub's thread.
class NotificationHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Add(ClientSession *channel, int carino);
    void Remove(ClientSession *channel);
    void Push(int carino, const QJsonValue &message); // carino 0: every channel
    int Deliver(int carino, const QJsonValue &message); // on the hub's thread; channels reached

private:
    struct Channel
    {
        QPointer<ClientSession> session;
        int carino = 0;
    };
    QList<Channel> m_channels;
};
