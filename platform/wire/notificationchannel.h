#pragma once

#include "platform/wire/credentials.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace wire {

class Connection;

// The server's notification channel: a connection of its own, served on a thread of its own.
// Each notification goes to the handler (on that thread) and is acknowledged with {"ack":true};
// pings keep the line checked both ways, and a dropped channel reconnects with capped,
// jittered exponential back-off until Stop().
class NotificationChannel : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QJsonValue &)>;

    NotificationChannel(QString host, quint16 port, QString carino = {});
    // To the endpoint of the connection, over its transport (TLS or plain TCP to this computer),
    // signed in with its (shared) credentials.
    NotificationChannel(const Connection &connection, QString carino);
    ~NotificationChannel() override;

    void SetHandler(Handler handler);
    void Start();
    void Stop();

    // Timing; takes effect at the next Start().
    void SetPingInterval(int ms) { m_timing.pingIntervalMs = ms; }
    void SetPongTimeout(int ms) { m_timing.pongTimeoutMs = ms; }
    void SetConnectTimeout(int ms) { m_timing.connectTimeoutMs = ms; }
    void SetReconnectDelays(int firstMs, int maxMs)
    {
        m_timing.firstDelayMs = firstMs;
        m_timing.maxDelayMs = maxMs;
    }

    struct Timing
    {
        int pingIntervalMs = 15000;
        int pongTimeoutMs = 10000;
        int connectTimeoutMs = 5000;
        int firstDelayMs = 250;
        int maxDelayMs = 10000;
    };

signals:
    // The channel is open and greeted; emitted on the channel's thread after every (re)connect.
    void Connected();

private:
    class Session;
    struct HandlerSlot;

    QString m_host;
    quint16 m_port;
    QString m_carino;
    QString m_encryption;
    QString m_authority;
    SharedCredentials m_credentials = std::make_shared<Credentials>();
    Timing m_timing;
    std::shared_ptr<HandlerSlot> m_handler;
    std::unique_ptr<QThread> m_thread;
    Session *m_session = nullptr;
};

} // namespace wire
