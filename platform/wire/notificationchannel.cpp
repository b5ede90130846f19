/*
 * Runs a server notification channel on a thread of its own. The public NotificationChannel builds
 * the greeting and starts a QThread. A Session moved onto that thread owns the socket, the frame
 * reader and four timers. Session opens TCP or TLS, sends the greeting after the connect or the
 * handshake, and treats the first frame as the greeting reply; later frames are notifications,
 * pings or pongs. Every error, disconnect or time-out leads into fail(), which drops the socket
 * and arms a jittered reconnect that calls open() again. The handler sits in a HandlerSlot that
 * the channel and the session share through a shared_ptr, guarded by its mutex.
 */
#include "platform/wire/notificationchannel.h"

#include "platform/wire/connection.h"
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/transportsecurity.h"

#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace wire {

// NotificationChannel writes the handler in SetHandler and Session calls it on the channel thread;
// the mutex guards only the handler field.
struct NotificationChannel::HandlerSlot
{
    QMutex mutex;
    Handler handler;

    void Call(const QJsonValue &value)
    {
        // The handler is copied under the lock and called after the lock is released, so a handler
        // that calls SetHandler does not deadlock, and a concurrent SetHandler cannot swap the
        // function while it runs.
        Handler copy;
        {
            const QMutexLocker lock(&mutex);
            copy = handler;
        }
        // With no handler set the notification is dropped, but serve() still sends the ack.
        if (!copy)
            return;
        // Every exception from the handler is swallowed here, so none escapes into the socket's
        // signal handling.
        try {
            copy(value);
        } catch (...) {
            // The server always gets its ack; a failing handler is the receiver's business.
        }
    }
};

// Lives on the channel thread; owns the socket and the timers.
class NotificationChannel::Session : public QObject
{
public:
    struct Endpoint
    {
        QString host;
        quint16 port = 0;
        bool tls = false;
        QString authority;
    };

    Session(NotificationChannel *owner, QJsonObject hello, SharedCredentials credentials, Endpoint endpoint,
            Timing timing, std::shared_ptr<HandlerSlot> handler)
        : m_owner(owner)
        , m_hello(std::move(hello))
        , m_credentials(std::move(credentials))
        , m_endpoint(std::move(endpoint))
        , m_timing(timing)
        , m_handler(std::move(handler))
        , m_delayMs(timing.firstDelayMs)
    {
        // Parenting the member timers to the session makes moveToThread in Start() carry them
        // along, so they fire on the channel thread.
        for (QTimer *timer : {&m_pingTimer, &m_pongTimer, &m_connectTimer, &m_reconnectTimer})
            timer->setParent(this);
        // The ping timer repeats; the other three fire once each time they are armed.
        m_pongTimer.setSingleShot(true);
        m_connectTimer.setSingleShot(true);
        m_reconnectTimer.setSingleShot(true);
        connect(&m_pingTimer, &QTimer::timeout, this, [this] { ping(); });
        connect(&m_pongTimer, &QTimer::timeout, this, [this] { fail(); });
        connect(&m_connectTimer, &QTimer::timeout, this, [this] { fail(); });
        connect(&m_reconnectTimer, &QTimer::timeout, this, [this] { open(); });
    }

    ~Session() override { dropSocket(); }

    // Starts one connection attempt from scratch. The old socket, any partial frame and the
    // greeted flag are discarded first, so bytes from the previous attempt cannot leak into this
    // one.
    void open()
    {
        dropSocket();
        m_reader = FrameReader();
        m_greeted = false;
        // A plain endpoint that is not loopback is never dialled. fail() only schedules another
        // attempt, so the channel keeps retrying with back-off until Stop().
        if (!m_endpoint.tls && !PlainAllowed(m_endpoint.host)) {
            fail();
            return;
        }
        auto greetServer = [this] {
            // Built at each connect: the credentials may have gained a token meanwhile.
            QJsonObject hello = m_hello;
            m_credentials->AddTo(hello);
            send(hello);
        };
        if (m_endpoint.tls) {
            auto *tls = new QSslSocket(this);
            tls->setSslConfiguration(ClientTlsConfiguration(m_endpoint.authority));
            // For TLS the greeting waits for the encrypted signal, so it never goes out before the
            // handshake and the certificate check have finished.
            connect(tls, &QSslSocket::encrypted, this, greetServer);
            m_socket = tls;
        } else {
            m_socket = new QTcpSocket(this);
            connect(m_socket, &QTcpSocket::connected, this, greetServer);
        }
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { fail(); });
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { fail(); });
        // The connect timer covers the TCP connect, the TLS handshake and the greeting reply
        // together; only greet() stops it.
        m_connectTimer.start(m_timing.connectTimeoutMs);
        if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
            tls->connectToHostEncrypted(m_endpoint.host, m_endpoint.port);
        else
            m_socket->connectToHost(m_endpoint.host, m_endpoint.port);
    }

private:
    void dropSocket()
    {
        if (!m_socket)
            return;
        // Signals are disconnected before abort() so that the disconnected signal abort() may
        // raise does not re-enter fail(). deleteLater defers the deletion because dropSocket can
        // run inside one of this socket's own signal handlers.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }

    void send(const QJsonObject &frame)
    {
        // With no socket open the frame is silently dropped.
        if (m_socket)
            m_socket->write(EncodeFrame(frame));
    }

    void read()
    {
        // Everything available is buffered first. The loop then drains each complete frame and
        // stops early once fail() has cleared m_socket.
        m_reader.Feed(m_socket->readAll());
        try {
            while (m_socket) {
                const std::optional<QJsonObject> frame = m_reader.Next();
                if (!frame)
                    break;
                if (m_greeted)
                    serve(*frame);
                else
                    greet(*frame);
            }
        } catch (const ProtocolError &) {
            // A malformed frame leaves the stream out of step, so the connection is abandoned
            // rather than resynchronised.
            fail();
        }
    }

    void greet(const QJsonObject &reply)
    {
        // The first frame after connecting must carry "hello":"ok", or the attempt fails. On
        // success the reply goes to the credentials, the back-off delay returns to its first value
        // and pinging starts.
        if (reply.value(QLatin1StringView("hello")).toString() != QLatin1StringView("ok")) {
            fail();
            return;
        }
        m_credentials->Accept(reply);
        m_greeted = true;
        m_connectTimer.stop();
        m_delayMs = m_timing.firstDelayMs;
        m_pingTimer.start(m_timing.pingIntervalMs);
        emit m_owner->Connected();
    }

    void serve(const QJsonObject &frame)
    {
        // Frames that are not a notification, ping or pong are ignored. A notification is
        // acknowledged after the handler returns, whether or not the handler threw.
        if (frame.contains(QLatin1StringView("notify"))) {
            m_handler->Call(frame.value(QLatin1StringView("notify")));
            send({{QStringLiteral("ack"), true}});
        } else if (frame.contains(QLatin1StringView("ping"))) {
            send({{QStringLiteral("pong"), 1}});
        } else if (frame.contains(QLatin1StringView("pong"))) {
            m_pongTimer.stop();
        }
    }

    void ping()
    {
        send({{QStringLiteral("ping"), 1}});
        // The pong timer is armed only when it is idle, so a later ping does not push back the
        // deadline of an earlier unanswered one; any pong frame stops it.
        if (!m_pongTimer.isActive())
            m_pongTimer.start(m_timing.pongTimeoutMs);
    }

    // Any failure ends this connection and schedules the next attempt.
    void fail()
    {
        // Once a reconnect is scheduled, further failure calls before it fires are ignored, so one
        // broken attempt does not double the delay twice.
        if (m_reconnectTimer.isActive())
            return;
        m_pingTimer.stop();
        m_pongTimer.stop();
        m_connectTimer.stop();
        dropSocket();
        // Half fixed, half random, so many clients do not return in step after a server restart.
        const int half = std::max(1, m_delayMs / 2);
        // With the default 250 ms first delay, half is 125, so the wait falls between 125 and 250
        // ms and the next delay becomes 500. The delay keeps doubling up to maxDelayMs, where the
        // wait lies between half of it and all of it.
        m_reconnectTimer.start(half + int(QRandomGenerator::global()->bounded(half + 1)));
        m_delayMs = std::min(m_delayMs * 2, m_timing.maxDelayMs);
    }

    // Raw pointer back to the owning channel, used only to emit Connected(); the owner deletes the
    // session in Stop(), which its destructor calls.
    NotificationChannel *m_owner;
    const QJsonObject m_hello;
    const SharedCredentials m_credentials;
    const Endpoint m_endpoint;
    const Timing m_timing;
    std::shared_ptr<HandlerSlot> m_handler;
    QTcpSocket *m_socket = nullptr;
    FrameReader m_reader;
    bool m_greeted = false;
    // Current back-off base in milliseconds; fail() doubles it and greet() resets it.
    int m_delayMs;
    QTimer m_pingTimer;
    QTimer m_pongTimer;
    QTimer m_connectTimer;
    QTimer m_reconnectTimer;
};

NotificationChannel::NotificationChannel(QString host, quint16 port, QString carino)
    : m_host(std::move(host)), m_port(port), m_carino(std::move(carino)), m_handler(std::make_shared<HandlerSlot>())
{
}

// The port text converts through toUInt and is narrowed to quint16. The encryption parameter, the
// authority parameter and the shared sign-in credentials also come from the connection.
NotificationChannel::NotificationChannel(const Connection &connection, QString carino)
    : NotificationChannel(connection.Param(QStringLiteral("HostName")),
                          quint16(connection.Param(QStringLiteral("Port")).toUInt()), std::move(carino))
{
    m_encryption = connection.Param(QString::fromLatin1(EncryptionParam));
    m_authority = connection.Param(QString::fromLatin1(AuthorityParam));
    m_credentials = connection.SignInCredentials();
}

NotificationChannel::~NotificationChannel() { Stop(); }

void NotificationChannel::SetHandler(Handler handler)
{
    const QMutexLocker lock(&m_handler->mutex);
    m_handler->handler = std::move(handler);
}

void NotificationChannel::Start()
{
    // Start does nothing while a thread exists. The Session is built on the caller's thread with
    // copies of the greeting, timing and endpoint, and then moved. open() is queued, so its first
    // run happens on the channel thread once that thread's event loop starts.
    if (m_thread)
        return;
    QJsonObject hello{{QStringLiteral("hello"), QStringLiteral("datasnap/")},
                      {QStringLiteral("protocol"), 1},
                      {QStringLiteral("channel"), QStringLiteral("TamsurOto")},
                      {QStringLiteral("managerId"), QStringLiteral("TamsurOtoId")},
                      {QStringLiteral("callback"), QStringLiteral("TamsurOto")}};
    // A numeric carino is sent as a JSON number and anything else as text; for example "42"
    // becomes 42, while "A7" stays "A7".
    if (!m_carino.isEmpty()) {
        bool isNumber = false;
        const int number = m_carino.toInt(&isNumber);
        hello.insert(QStringLiteral("carino"), isNumber ? QJsonValue(number) : QJsonValue(m_carino));
    }
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("NotificationChannel"));
    // Any encryption value other than "tls" in any letter case, including an unset one, means
    // plain TCP, which open() allows only to loopback hosts.
    const bool tls = m_encryption.compare(QLatin1StringView("tls"), Qt::CaseInsensitive) == 0;
    m_session = new Session(this, hello, m_credentials, {m_host, m_port, tls, m_authority}, m_timing, m_handler);
    m_session->moveToThread(m_thread.get());
    QMetaObject::invokeMethod(m_session, [session = m_session] { session->open(); }, Qt::QueuedConnection);
    m_thread->start();
}

void NotificationChannel::Stop()
{
    // Without a thread Stop does nothing, so it can safely run twice, once directly and once from
    // the destructor.
    if (!m_thread)
        return;
    if (QThread::currentThread() == m_thread.get()) {
        // Stopped from the handler: the thread cannot wait for itself, so it ends on its own.
        m_session->deleteLater();
        QThread *thread = m_thread.release();
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->quit();
    } else {
        // From any other thread the session is deleted on its own thread while the caller blocks;
        // only then is the thread told to quit and joined. A blocking queued call from the channel
        // thread itself would wait on itself, hence the separate branch above.
        QMetaObject::invokeMethod(m_session, [session = m_session] { delete session; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        m_thread.reset();
    }
    // In both branches the channel stops referring to a session, so a later Start() builds a new
    // one.
    m_session = nullptr;
}

} // namespace wire
