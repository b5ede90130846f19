#include "appserver/net/clientsession.h"

#include "appserver/methods/methodregistry.h"
#include "appserver/net/calldispatcher.h"
#include "appserver/net/calllog.h"
#include "appserver/net/notificationhub.h"
#include "platform/wire/errors.h"
#include "protocol/catalogue.h"

#include <QJsonArray>
#include <QTcpSocket>

namespace {

constexpr qint64 SocketReadBuffer = 256 * 1024;
constexpr qint64 MaxPendingOutput = 16 * 1024 * 1024;
constexpr int IdleTimeoutMs = 10 * 60 * 1000;
// Partial frames of all sessions together may hold this much; beyond it a session with a
// partial frame reads no more until others finish (or its frame time-out closes it).
constexpr qint64 PartialFrameBudget = 256 * 1024 * 1024;
qint64 g_partialFrameBytes = 0; // sessions live on the server's thread only
const QString ServerName = QStringLiteral("zelvan-appserver 0.1");
const QString CommandPrefix = QStringLiteral("TServerMethods1.");

} // namespace

ClientSession::ClientSession(QTcpSocket *socket, CallDispatcher &dispatcher, NotificationHub &hub, int frameTimeoutMs,
                             QObject *parent)
    : QObject(parent), m_socket(socket), m_dispatcher(dispatcher), m_hub(hub), m_frameTimeoutMs(frameTimeoutMs)
{
    m_socket->setParent(this);
    // Bounded: while a call runs, unread bytes stay in the kernel and the client must wait.
    m_socket->setReadBufferSize(SocketReadBuffer);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ClientSession::DeadlinePassed);
    connect(&m_ping, &QTimer::timeout, this, &ClientSession::PingChannel);
    connect(m_socket, &QTcpSocket::readyRead, this, &ClientSession::ReadAvailable);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this]() {
        if (m_socket->bytesToWrite() < MaxPendingOutput)
            ReadAvailable();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this]() {
        m_state = State::Closing;
        m_deadline.stop();
        m_ping.stop();
        emit Closed(this);
    });
    UpdateDeadline();
}

ClientSession::~ClientSession()
{
    g_partialFrameBytes -= m_accountedBytes;
    m_hub.Remove(this);
}

void ClientSession::AccountBufferedBytes()
{
    const qint64 buffered = m_reader.Buffered();
    g_partialFrameBytes += buffered - m_accountedBytes;
    m_accountedBytes = buffered;
}

void ClientSession::SendNotification(const QJsonValue &message)
{
    if (m_state == State::Channel)
        Send({{"notify", message}});
}

void ClientSession::Drain()
{
    m_draining = true;
    if (!m_busy)
        CloseGracefully();
}

bool ClientSession::MayProcess() const
{
    return !m_busy && !m_draining && m_state != State::Closing && m_socket->bytesToWrite() < MaxPendingOutput;
}

void ClientSession::ReadAvailable()
{
    if (!MayProcess())
        return;
    // Complete frames already buffered go first, so the reader never holds more than one
    // partial frame plus one socket buffer.
    ProcessFrames();
    while (MayProcess() && m_socket->bytesAvailable() > 0) {
        if (m_reader.Buffered() > 0 && g_partialFrameBytes >= PartialFrameBudget)
            break;
        m_reader.Feed(m_socket->read(SocketReadBuffer));
        ProcessFrames();
    }
}

void ClientSession::ProcessFrames()
{
    try {
        while (MayProcess()) {
            std::optional<QJsonObject> frame = m_reader.Next();
            if (!frame)
                break;
            m_deadline.stop();
            HandleFrame(*frame);
        }
    } catch (const wire::ProtocolError &error) {
        AccountBufferedBytes();
        FailAndClose(error.Text());
        return;
    }
    AccountBufferedBytes();
    UpdateDeadline();
}

void ClientSession::UpdateDeadline()
{
    if (m_state == State::Closing || m_busy) {
        m_deadline.stop();
    } else if (m_state == State::Hello || m_reader.Buffered() > 0) {
        if (!m_deadline.isActive() || m_deadline.interval() != m_frameTimeoutMs)
            m_deadline.start(m_frameTimeoutMs);
    } else if (m_state == State::Calls) {
        m_deadline.start(IdleTimeoutMs);
    } else {
        m_deadline.stop();
    }
}

void ClientSession::DeadlinePassed()
{
    if (m_state == State::Calls && m_reader.Buffered() == 0) {
        CloseGracefully();
        return;
    }
    FailAndClose(QStringLiteral("The frame did not arrive within %1 ms").arg(m_frameTimeoutMs));
}

void ClientSession::HandleFrame(const QJsonObject &frame)
{
    switch (m_state) {
    case State::Hello: HandleHello(frame); break;
    case State::Calls: HandleCall(frame); break;
    case State::Channel: HandleChannelFrame(frame); break;
    case State::Closing: break;
    }
}

void ClientSession::HandleHello(const QJsonObject &frame)
{
    if (frame.value("hello").toString() != QLatin1String("datasnap/") || frame.value("protocol").toInt(-1) != 1) {
        FailAndClose(QStringLiteral("Unsupported handshake: context \"datasnap/\" and protocol 1 are served"));
        return;
    }
    Send({{"hello", "ok"}, {"protocol", 1}, {"server", ServerName}});
    if (frame.contains("channel")) {
        m_state = State::Channel;
        const QJsonValue carino = frame.value("carino");
        m_hub.Add(this, carino.isString() ? carino.toString().toInt() : carino.toInt(0));
        m_ping.start(qMax(1000, m_frameTimeoutMs / 2));
    } else {
        m_state = State::Calls;
    }
}

void ClientSession::HandleCall(const QJsonObject &frame)
{
    if (frame.contains("admin")) {
        HandleAdmin(frame);
        return;
    }
    const QJsonValue id = frame.value("id");
    if (!id.isDouble() || double(id.toInteger()) != id.toDouble()) {
        FailAndClose(QStringLiteral("A call needs a whole number \"id\""));
        return;
    }
    const QJsonValue method = frame.value("method");
    const QJsonValue params = frame.value("params");
    if (!method.isString() || !params.isArray()) {
        ReplyError(id, "EProtocolError", QStringLiteral("A call needs a \"method\" text and a \"params\" array"));
        return;
    }
    const QString command = method.toString();
    const QString name = command.startsWith(CommandPrefix) ? command.mid(CommandPrefix.size()) : QString();
    const catalogue::Method *entry = catalogue::Find(name);
    if (!entry) {
        ReplyError(id, "EServerError", QStringLiteral("Unknown method %1").arg(command));
        return;
    }
    if (!ServerMethods().Find(name)) {
        LogCall(name, 0, QStringLiteral("not implemented"));
        ReplyError(id, "EServerError", QStringLiteral("%1 is not implemented by this server").arg(command));
        return;
    }
    try {
        catalogue::CheckArguments(*entry, params.toArray());
    } catch (const wire::ProtocolError &error) {
        LogCall(name, 0, QStringLiteral("bad arguments: ") + error.Text());
        ReplyError(id, "EProtocolError", error.Text());
        return;
    }
    m_busy = true;
    m_deadline.stop();
    m_dispatcher.Submit(this, {{"id", id}, {"method", command}, {"params", params}},
                        [this](const QJsonObject &reply) { CallFinished(reply); });
}

void ClientSession::CallFinished(const QJsonObject &reply)
{
    m_busy = false;
    if (m_state == State::Closing)
        return;
    Send(reply);
    if (m_draining) {
        CloseGracefully();
        return;
    }
    UpdateDeadline();
    ReadAvailable();
}

void ClientSession::HandleAdmin(const QJsonObject &frame)
{
    if (!m_socket->peerAddress().isLoopback()) {
        FailAndClose(QStringLiteral("Administration is accepted over loopback only"));
        return;
    }
    if (frame.value("admin").toString() != QLatin1String("notify")) {
        FailAndClose(QStringLiteral("Unknown administration command"));
        return;
    }
    const QJsonValue message = frame.contains("notify") ? frame.value("notify") : QJsonValue(true);
    const int reached = m_hub.Deliver(frame.value("carino").toInt(0), message);
    LogCall(QStringLiteral("admin notify"), 0, QStringLiteral("%1 channel(s)").arg(reached));
    Send({{"admin", "ok"}, {"channels", reached}});
}

void ClientSession::HandleChannelFrame(const QJsonObject &frame)
{
    if (frame.contains("ack") || frame.contains("pong")) {
        m_awaitingPong = false;
    } else if (frame.contains("ping")) {
        Send({{"pong", 1}});
    } else {
        FailAndClose(QStringLiteral("A channel carries acks, pings and pongs only"));
    }
}

void ClientSession::PingChannel()
{
    if (m_awaitingPong) {
        LogLine(QStringLiteral("channel %1 dropped: no answer to a ping").arg(m_socket->peerAddress().toString()));
        m_socket->abort();
        return;
    }
    m_awaitingPong = true;
    Send({{"ping", 1}});
}

void ClientSession::Send(const QJsonObject &frame)
{
    QByteArray bytes;
    try {
        bytes = wire::EncodeFrame(frame);
    } catch (const wire::ProtocolError &error) {
        bytes = wire::EncodeFrame({{"id", frame.value("id")},
                                   {"error", QJsonObject{{"class", "EServerError"}, {"message", error.Text()}}}});
    }
    m_socket->write(bytes);
}

void ClientSession::ReplyError(const QJsonValue &id, const QString &errorClass, const QString &message)
{
    Send({{"id", id}, {"error", QJsonObject{{"class", errorClass}, {"message", message}}}});
}

void ClientSession::FailAndClose(const QString &message)
{
    if (m_state == State::Closing)
        return;
    Send({{"error", QJsonObject{{"class", "EProtocolError"}, {"message", message}}}});
    CloseGracefully();
}

void ClientSession::CloseGracefully()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        if (m_state != State::Closing) {
            m_state = State::Closing;
            emit Closed(this);
        }
        return;
    }
    m_state = State::Closing;
    m_ping.stop();
    // A peer that does not take the last bytes is cut off after one frame time-out.
    QTimer::singleShot(m_frameTimeoutMs, m_socket, &QTcpSocket::abort);
    m_socket->disconnectFromHost();
}
