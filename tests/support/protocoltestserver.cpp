/*
 * Runs a fake wire server on a thread of its own. Core owns the listener and every socket on that
 * thread. The public methods run Core's work there with blocking queued calls, so each returns
 * only after the work is done. Shared is the only state both threads touch: the handler, the
 * recorded calls and hellos, the raw reply and the counters, each guarded by one mutex. A client
 * must first send a valid hello. After that, a channel client only pings and acks and receives
 * notifications, while other clients send calls that are recorded and answered.
 */
#include "tests/support/protocoltestserver.h"

#include "platform/wire/errors.h"
#include "platform/wire/frame.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <map>

// Both the outer object and Core hold this through a shared_ptr. Every field is read and written
// only under the mutex.
struct ProtocolTestServer::Shared
{
    mutable QMutex mutex;
    Handler handler;
    QList<QJsonObject> calls;
    QList<QJsonObject> channelHellos;
    // When this is not empty, it replaces the handler's reply for every call.
    QByteArray rawReply;
    // Recomputed from the client map after every change, so it counts greeted channels only.
    int channels = 0;
    int acks = 0;
    quint16 port = 0;
};

// Lives on the server thread; every socket and the listener belong to it.
class ProtocolTestServer::Core : public QObject
{
public:
    explicit Core(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    // The listener is created on the first call. That call runs on the server thread, so the
    // listener belongs to that thread. Port 0 asks for a free port, and Restart passes the
    // previous one.
    void Listen(quint16 port)
    {
        if (!m_server) {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
        }
        if (m_server->isListening())
            return;
        // The old port may linger briefly after a stop; keep trying for a moment.
        const QDeadlineTimer deadline(5000);
        while (!m_server->listen(QHostAddress::LocalHost, port) && !deadline.hasExpired())
            QThread::msleep(20);
        if (!m_server->isListening())
            qWarning("ProtocolTestServer: cannot listen on port %u", port);
        const QMutexLocker lock(&m_shared->mutex);
        // serverPort is 0 when listening failed, so Port() shows the failure.
        m_shared->port = m_server->serverPort();
    }

    void StopListening()
    {
        // The listener is kept after closing, so a later Listen reuses it.
        if (m_server)
            m_server->close();
        DropClients();
    }

    void DropClients()
    {
        for (auto &[socket, client] : m_clients) {
            // Signals are cut before abort() so that the disconnected signal cannot call forget()
            // and erase from the map during this loop.
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
        m_clients.clear();
        updateChannelCount();
    }

    void Notify(const QJsonValue &value)
    {
        for (auto &[socket, client] : m_clients) {
            // Only greeted channel clients get notifications, since channel is set only in
            // greet().
            if (client.channel)
                socket->write(wire::EncodeFrame({{QStringLiteral("notify"), value}}));
        }
    }

private:
    struct Client
    {
        // Each socket keeps its own reader, which holds partial frames until the rest arrives.
        wire::FrameReader reader;
        bool greeted = false;
        bool channel = false;
    };

    void accept()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            m_clients.emplace(socket, Client{});
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        }
    }

    void forget(QTcpSocket *socket)
    {
        // Erase returns 0 for a socket that was already dropped, so it is not deleted twice.
        if (m_clients.erase(socket) > 0) {
            socket->deleteLater();
            updateChannelCount();
        }
    }

    void updateChannelCount()
    {
        int channels = 0;
        for (const auto &[socket, client] : m_clients)
            channels += client.channel ? 1 : 0;
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->channels = channels;
    }

    static void send(QTcpSocket *socket, const QJsonObject &frame) { socket->write(wire::EncodeFrame(frame)); }

    static QJsonObject error(const QString &errorClass, const QString &message)
    {
        return {{QStringLiteral("error"),
                 QJsonObject{{QStringLiteral("class"), errorClass}, {QStringLiteral("message"), message}}}};
    }

    void refuse(QTcpSocket *socket, const QString &message)
    {
        send(socket, error(QStringLiteral("EProtocolError"), message));
        // disconnectFromHost lets the queued error frame be written before the connection closes.
        socket->disconnectFromHost();
    }

    void read(QTcpSocket *socket)
    {
        auto found = m_clients.find(socket);
        if (found == m_clients.end())
            return;
        Client &client = found->second;
        // All available bytes are fed first. The loop then takes every complete frame, and an
        // incomplete tail waits for the next readyRead.
        client.reader.Feed(socket->readAll());
        try {
            while (auto frame = client.reader.Next()) {
                if (!client.greeted)
                    greet(socket, client, *frame);
                else
                    serve(socket, client, *frame);
                // A refused client stops being read, so frames after a bad hello are ignored.
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
            }
        } catch (const wire::ProtocolError &e) {
            // Malformed bytes end the connection with an EProtocolError frame.
            refuse(socket, e.Text());
        }
    }

    void greet(QTcpSocket *socket, Client &client, const QJsonObject &hello)
    {
        // The hello must name "datasnap/" with protocol 1. Anything else is refused before any
        // call is served.
        if (hello.value(QLatin1StringView("hello")).toString() != QLatin1StringView("datasnap/")
            || hello.value(QLatin1StringView("protocol")).toInt() != 1) {
            refuse(socket, QStringLiteral("Unknown context or protocol"));
            return;
        }
        client.greeted = true;
        // Only the presence of a "channel" key matters, not its value.
        client.channel = hello.contains(QLatin1StringView("channel"));
        if (client.channel) {
            const QMutexLocker lock(&m_shared->mutex);
            m_shared->channelHellos.append(hello);
        }
        send(socket, {{QStringLiteral("hello"), QStringLiteral("ok")},
                      {QStringLiteral("protocol"), 1},
                      {QStringLiteral("server"), QStringLiteral("zelvan-appserver 0.1")}});
        updateChannelCount();
    }

    void serve(QTcpSocket *socket, Client &client, const QJsonObject &frame)
    {
        if (frame.contains(QLatin1StringView("ping"))) {
            // Pings are answered on both kinds of connection.
            send(socket, {{QStringLiteral("pong"), 1}});
            return;
        }
        // A channel client's other frames are not recorded as calls; only acks are counted.
        if (client.channel) {
            if (frame.contains(QLatin1StringView("ack"))) {
                const QMutexLocker lock(&m_shared->mutex);
                ++m_shared->acks;
            }
            return;
        }
        Handler handler;
        QByteArray raw;
        {
            // The call is recorded before it is answered. The handler and raw bytes are copied
            // under the lock, so the handler runs without the mutex held and may call the server's
            // readers.
            const QMutexLocker lock(&m_shared->mutex);
            m_shared->calls.append(frame);
            handler = m_shared->handler;
            raw = m_shared->rawReply;
        }
        if (!raw.isEmpty()) {
            socket->write(raw);
            return;
        }
        QJsonObject reply;
        try {
            // Without a handler, each call gets a null result and an empty out array.
            reply = handler ? handler(frame)
                            : QJsonObject{{QStringLiteral("result"), QJsonValue::Null},
                                          {QStringLiteral("out"), QJsonArray()}};
        } catch (const std::exception &e) {
            reply = error(QStringLiteral("EServerError"), QString::fromUtf8(e.what()));
        }
        // The call's id is copied only when the reply has none, so a handler can send a wrong id
        // on purpose.
        if (!reply.contains(QLatin1StringView("id")))
            reply.insert(QStringLiteral("id"), frame.value(QLatin1StringView("id")));
        send(socket, reply);
    }

    std::shared_ptr<Shared> m_shared;
    QTcpServer *m_server = nullptr;
    std::map<QTcpSocket *, Client> m_clients;
};

ProtocolTestServer::ProtocolTestServer(Handler handler)
    : m_shared(std::make_shared<Shared>()), m_thread(std::make_unique<QThread>())
{
    m_shared->handler = std::move(handler);
    m_thread->setObjectName(QStringLiteral("ProtocolTestServer"));
    m_core = new Core(m_shared);
    // Core has no parent, so it can move to the thread. It is deleted on that thread by the
    // destructor.
    m_core->moveToThread(m_thread.get());
    m_thread->start();
    // This blocks until listening is done, so Port() holds the chosen port once the constructor
    // returns.
    QMetaObject::invokeMethod(m_core, [core = m_core] { core->Listen(0); }, Qt::BlockingQueuedConnection);
}

ProtocolTestServer::~ProtocolTestServer()
{
    // Core and its sockets are deleted on their own thread before the thread stops. Deleting them
    // from this thread afterwards would touch objects of a finished thread.
    QMetaObject::invokeMethod(m_core, [core = m_core] { delete core; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

quint16 ProtocolTestServer::Port() const
{
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->port;
}

QList<QJsonObject> ProtocolTestServer::Calls() const
{
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->calls;
}

QList<QJsonObject> ProtocolTestServer::ChannelHellos() const
{
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->channelHellos;
}

int ProtocolTestServer::ChannelCount() const
{
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->channels;
}

int ProtocolTestServer::AcksReceived() const
{
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->acks;
}

void ProtocolTestServer::Notify(const QJsonValue &value)
{
    QMetaObject::invokeMethod(m_core, [core = m_core, value] { core->Notify(value); }, Qt::BlockingQueuedConnection);
}

void ProtocolTestServer::SetRawReply(const QByteArray &bytes)
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->rawReply = bytes;
}

void ProtocolTestServer::DropClients()
{
    QMetaObject::invokeMethod(m_core, [core = m_core] { core->DropClients(); }, Qt::BlockingQueuedConnection);
}

void ProtocolTestServer::Stop()
{
    QMetaObject::invokeMethod(m_core, [core = m_core] { core->StopListening(); }, Qt::BlockingQueuedConnection);
}

void ProtocolTestServer::Restart()
{
    // Stop leaves the stored port in place, so Restart asks for the same number again.
    const quint16 port = Port();
    QMetaObject::invokeMethod(m_core, [core = m_core, port] { core->Listen(port); }, Qt::BlockingQueuedConnection);
}
