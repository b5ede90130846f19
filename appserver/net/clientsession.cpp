/*
 * Drives each client connection through its states: Hello, then SigningIn while credentials are
 * checked on the dispatcher, then Calls or Channel, and finally Closing. Reading is gated by
 * MayProcess: nothing more is read while a call or sign-in runs, while this session's own output
 * is unsent, while the shared output budget is exhausted, or while draining. Work goes to the
 * CallDispatcher with this session as receiver, and the result comes back on this thread through
 * CallFinished or SignInFinished. The deadline, write-stall and ping timers close peers that
 * stall, and each way of closing ends with the Closed signal.
 */
#include "appserver/net/clientsession.h"

#include "appserver/auth/signinrequest.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/net/calldispatcher.h"
#include "appserver/net/calllog.h"
#include "appserver/net/notificationhub.h"
#include "appserver/net/outputbudget.h"
#include "platform/wire/errors.h"
#include "protocol/catalogue.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Caps both Qt's read buffer for the socket and each read into the frame reader, at 256 KiB.
constexpr qint64 SocketReadBuffer = 256 * 1024;
// Partial frames of all sessions together may hold this much; beyond it a session with a
// partial frame reads no more until others finish (or its frame time-out closes it).
constexpr qint64 PartialFrameBudget = 256 * 1024 * 1024;
// Sum of m_accountedBytes over live sessions: each session adds its change in AccountBufferedBytes
// and takes its share back in the destructor.
qint64 g_partialFrameBytes = 0; // sessions live on the server's thread only
// Reported as "server" in every hello reply.
const QString ServerName = QStringLiteral("zelvan-appserver 0.1");
// Method names arrive as this prefix plus the catalogue name; a command without the prefix is
// looked up by an empty name.
const QString CommandPrefix = QStringLiteral("TServerMethods1.");
// Client-facing "message" of a hello answered with auth "error".
const QString DatabaseFailed = QStringLiteral("Sunucuda bir veritabanı hatası oluştu, lütfen tekrar deneyin.");
// Client-facing "message" of a hello answered with auth "limited".
const QString TooManyAttempts =
    QStringLiteral("Çok sayıda hatalı giriş denemesi yapıldı; lütfen bir dakika sonra tekrar deneyiniz.");

} // namespace

ClientSession::ClientSession(QTcpSocket *socket, SessionServices &services, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_services(services)
    , m_peer(socket->peerAddress())
{
    // The session owns the socket from here on, so deleting the session deletes the socket.
    m_socket->setParent(this);
    // Bounded: while a call runs, unread bytes stay in the kernel and the client must wait.
    m_socket->setReadBufferSize(SocketReadBuffer);
    // The deadline and stall timers fire once per start; the ping timer repeats.
    m_deadline.setSingleShot(true);
    m_writeStall.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ClientSession::DeadlinePassed);
    connect(&m_ping, &QTimer::timeout, this, &ClientSession::PingChannel);
    connect(&m_writeStall, &QTimer::timeout, this, [this]() {
        LogLine(QStringLiteral("%1 cut off: it stopped taking its replies").arg(m_peer.toString()));
        Abort();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &ClientSession::ReadAvailable);
    // Written bytes may bring this session's queued output to zero, which MayProcess waits for, so
    // reading is retried here.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this]() {
        AccountOutput();
        ReadAvailable();
    });
    // A TLS socket also re-accounts when encrypted bytes are written, keeping the budget and the
    // stall timer in step.
    if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, &ClientSession::AccountOutput);
    // When the shared output budget falls back below its limit, every session tries to read again.
    connect(&m_services.output, &OutputBudget::Freed, this, &ClientSession::ReadAvailable);
    // A disconnect stops all three timers, so none of them fires on a closed session.
    connect(m_socket, &QTcpSocket::disconnected, this, [this]() {
        m_state = State::Closing;
        m_deadline.stop();
        m_ping.stop();
        m_writeStall.stop();
        emit Closed(this);
    });
    // Starts the hello wait at once.
    UpdateDeadline();
}

// Takes this session's share out of the shared partial-frame and output totals and drops it from
// the hub, so the shared counters stay true after it goes.
ClientSession::~ClientSession()
{
    g_partialFrameBytes -= m_accountedBytes;
    m_services.output.Change(-m_queuedOutput);
    m_services.hub.Remove(this);
}

bool ClientSession::IsIdleStranger() const
{
    // Only the Hello and Calls states qualify, so a channel or a sign-in in progress is never
    // picked.
    return !IsSignedIn() && !m_busy && (m_state == State::Hello || m_state == State::Calls);
}

// Moves the shared total by this reader's change since the last call: with 1000 bytes accounted
// and 300 buffered now, the total drops by 700.
void ClientSession::AccountBufferedBytes()
{
    const qint64 buffered = m_reader.Buffered();
    g_partialFrameBytes += buffered - m_accountedBytes;
    m_accountedBytes = buffered;
}

void ClientSession::AccountOutput()
{
    const qint64 queued = m_socket->bytesToWrite();
    // Only the difference goes to the budget: 4096 bytes queued before and 1024 now gives
    // Change(-3072).
    m_services.output.Change(queued - m_queuedOutput);
    m_queuedOutput = queued;
    // Each step of progress gives the peer another frame time-out to take the rest.
    if (queued > 0)
        m_writeStall.start(m_services.frameTimeoutMs);
    else
        m_writeStall.stop();
}

void ClientSession::SendNotification(const QJsonValue &message)
{
    // Only channel sessions carry notifications; in any other state they are ignored.
    if (m_state == State::Channel)
        Send({{"notify", message}});
}

void ClientSession::Drain()
{
    // With a call or sign-in in flight, CallFinished or CompleteHello sees the flag and closes
    // after the reply.
    m_draining = true;
    if (!m_busy)
        CloseGracefully();
}

void ClientSession::Abort()
{
    // If the disconnected handler has already set Closing, Closed is not emitted again here.
    m_socket->abort();
    if (m_state != State::Closing) {
        m_state = State::Closing;
        emit Closed(this);
    }
}

bool ClientSession::MayProcess() const
{
    // m_queuedOutput == 0 means the kernel took the previous reply before the next frame is read.
    return !m_busy && !m_draining && m_state != State::Closing && m_queuedOutput == 0 && !m_services.output.Exhausted();
}

void ClientSession::ReadAvailable()
{
    if (!MayProcess())
        return;
    // Complete frames already buffered go first, so the reader never holds more than one
    // partial frame plus one socket buffer.
    ProcessFrames();
    while (MayProcess() && m_socket->bytesAvailable() > 0) {
        // A session that holds part of a frame stops once the shared budget is reached; a session
        // with nothing buffered may still read, so a fresh frame can begin.
        if (m_reader.Buffered() > 0 && g_partialFrameBytes >= PartialFrameBudget)
            break;
        m_reader.Feed(m_socket->read(SocketReadBuffer));
        ProcessFrames();
    }
}

void ClientSession::ProcessFrames()
{
    // Any frame that sends a reply or starts work ends the loop through MayProcess, and later
    // frames stay buffered until a reply or bytesWritten resumes reading.
    try {
        while (MayProcess()) {
            std::optional<QJsonObject> frame = m_reader.Next();
            if (!frame)
                break;
            // Stopped before each frame, so the handler's new state picks the next deadline in
            // UpdateDeadline.
            m_deadline.stop();
            HandleFrame(*frame);
        }
    } catch (const wire::ProtocolError &error) {
        // Accounting still runs here, so the shared total reflects what the failed reader holds.
        AccountBufferedBytes();
        FailAndClose(error.Text());
        return;
    }
    AccountBufferedBytes();
    UpdateDeadline();
}

void ClientSession::UpdateDeadline()
{
    // With a 30000 ms frame time-out, the hello wait is min(30000, 10000) = 10000 ms.
    const int helloWaitMs = qMin(m_services.frameTimeoutMs, MaxHelloWaitMs);
    if (m_state == State::Closing || m_busy) {
        m_deadline.stop();
    } else if (m_state == State::Hello) {
        // Later bytes do not restart it, so the whole hello must arrive within one wait.
        if (!m_deadline.isActive())
            m_deadline.start(helloWaitMs);
    } else if (m_reader.Buffered() > 0) {
        // Restarted only when switching over from the idle interval, so bytes that trickle in do
        // not extend a partial frame's time.
        if (!m_deadline.isActive() || m_deadline.interval() != m_services.frameTimeoutMs)
            m_deadline.start(m_services.frameTimeoutMs);
    } else if (m_state == State::Calls) {
        // Between calls the idle limit applies: 30 s before sign-in, 10 min after.
        m_deadline.start(IsSignedIn() ? SignedInIdleMs : NotSignedInIdleMs);
    } else {
        // A channel with nothing buffered has no deadline; the ping timer watches it.
        m_deadline.stop();
    }
}

void ClientSession::DeadlinePassed()
{
    // An idle call session is closed quietly; a partial frame or an unfinished hello gets an error
    // frame first.
    if (m_state == State::Calls && m_reader.Buffered() == 0) {
        CloseGracefully();
        return;
    }
    FailAndClose(QStringLiteral("The frame did not arrive within %1 ms").arg(m_deadline.interval()));
}

void ClientSession::HandleFrame(const QJsonObject &frame)
{
    switch (m_state) {
    case State::Hello: HandleHello(frame); break;
    case State::Calls: HandleCall(frame); break;
    case State::Channel: HandleChannelFrame(frame); break;
    // No frame is read while signing in (m_busy) or closing, so these cases only keep the switch
    // complete.
    case State::SigningIn:
    case State::Closing: break;
    }
}

void ClientSession::HandleHello(const QJsonObject &frame)
{
    // Only context "datasnap/" with protocol 1 is served; anything else closes the connection.
    if (frame.value("hello").toString() != QLatin1String("datasnap/") || frame.value("protocol").toInt(-1) != 1) {
        FailAndClose(QStringLiteral("Unsupported handshake: context \"datasnap/\" and protocol 1 are served"));
        return;
    }
    // Shared because the worker, the done callback and a delayed failure reply all use it after
    // this method returns.
    auto request = std::make_shared<SignInRequest>(frame);
    if (request->HasCredentials()) {
        BeginSignIn(std::move(request));
    } else if (request->IsChannel()) {
        FailAndClose(QStringLiteral("A notification channel needs a session token or a password"));
    } else {
        // Without credentials, the hello is answered with auth "none" and the session takes calls
        // without an identity.
        m_state = State::Calls;
        CompleteHello(request, QStringLiteral("none"));
    }
}

void ClientSession::BeginSignIn(std::shared_ptr<SignInRequest> request)
{
    m_state = State::SigningIn;
    // Busy until CompleteHello, so no frame is read while the check runs.
    m_busy = true;
    m_deadline.stop();
    std::optional<LoginLimiter::Ticket> ticket;
    // Only password sign-ins take a limiter ticket, keyed by computer id and peer address; other
    // sign-ins skip the limiter.
    if (request->ByPassword()) {
        ticket =
            m_services.limiter.Begin(request->ComputerId(), m_peer.toString(), QDateTime::currentMSecsSinceEpoch());
        if (!ticket) {
            LogLine(QStringLiteral("sign-in refused, too many attempts: user %1 from %2")
                        .arg(request->User(), m_peer.toString()));
            // Answered at once: the password was not looked at, and the connection is free to go.
            CompleteHello(request, QStringLiteral("limited"));
            return;
        }
    }
    // Password checks run on their own lane; any other credentials use a call worker.
    const CallDispatcher::Lane lane =
        request->ByPassword() ? CallDispatcher::Lane::Passwords : CallDispatcher::Lane::Calls;
    m_services.dispatcher.Run(
        this, lane, [request](const QSqlDatabase &db) { request->Run(db); },
        [this, request, ticket]() { SignInFinished(request, ticket); });
}

void ClientSession::SignInFinished(const std::shared_ptr<SignInRequest> &request,
                                   const std::optional<LoginLimiter::Ticket> &ticket)
{
    // A session that closed during the check drops the result unanswered.
    if (m_state == State::Closing)
        return;
    // A database failure is answered with auth "error" and a message.
    if (request->Failed()) {
        LogLine(QStringLiteral("sign-in not checked, the database failed: user %1 from %2")
                    .arg(request->User(), m_peer.toString()));
        CompleteHello(request, QStringLiteral("error"));
        return;
    }
    if (!request->Accepted()) {
        // Only password failures are logged, since the ticket is empty otherwise.
        if (ticket)
            LogLine(QStringLiteral("sign-in failed: user %1 from %2").arg(request->User(), m_peer.toString()));
        // The refusal waits 500 ms with the session still busy, so a wrong credential is answered
        // slowly.
        QTimer::singleShot(FailedSignInDelayMs, this,
                           [this, request]() { CompleteHello(request, QStringLiteral("failed")); });
        return;
    }
    // Only an accepted password reports its ticket as succeeded.
    if (ticket)
        m_services.limiter.Succeeded(*ticket);
    CompleteHello(request, QStringLiteral("ok"));
}

void ClientSession::CompleteHello(const std::shared_ptr<SignInRequest> &request, const QString &status)
{
    m_busy = false;
    if (m_state == State::Closing)
        return;
    if (request->IsChannel()) {
        // A channel needs status "ok" and permission for the customer it names; a refusal closes
        // the connection.
        if (status != QLatin1String("ok") || !request->ChannelAllowed()) {
            FailAndClose(QStringLiteral("The notification channel was refused: sign in with a session token of a "
                                        "user who may hear the customer it names"));
            return;
        }
        m_state = State::Channel;
        Send({{"hello", "ok"}, {"protocol", 1}, {"server", ServerName}, {"auth", status}});
        m_services.hub.Add(this, request->ChannelCustomer());
        // Pings every half frame time-out, at least 1 s: 30000 ms gives 15000 ms, and the peer has
        // one interval to answer.
        m_ping.start(qMax(1000, m_services.frameTimeoutMs / 2));
        return;
    }
    QJsonObject reply{{"hello", "ok"}, {"protocol", 1}, {"server", ServerName}, {"auth", status}};
    if (status == QLatin1String("ok")) {
        // The identity is stored only on "ok"; every later call is judged by it.
        m_identity = {request->Accepted(), request->ComputerId(), request->SignedInPassword()};
        reply.insert("user", m_identity.user->adi);
        if (!request->NewToken().isEmpty())
            reply.insert("token", request->NewToken());
    } else if (status == QLatin1String("limited")) {
        reply.insert("message", TooManyAttempts);
    } else if (status == QLatin1String("error")) {
        reply.insert("message", DatabaseFailed);
    }
    // Every non-channel outcome leaves the connection in Calls, so a failed or limited client may
    // still send calls, judged without an identity.
    m_state = State::Calls;
    Send(reply);
    if (IsSignedIn())
        emit SignedIn(this);
    // A drain that arrived during sign-in closes right after the reply.
    if (m_draining) {
        CloseGracefully();
        return;
    }
    UpdateDeadline();
    // Frames that arrived during the sign-in may already be buffered, so reading resumes at once.
    ReadAvailable();
}

void ClientSession::HandleCall(const QJsonObject &frame)
{
    // Admin frames need no id and are handled here on the server thread.
    if (frame.contains("admin")) {
        HandleAdmin(frame);
        return;
    }
    const QJsonValue id = frame.value("id");
    // The id must be an integral number: 3 passes, while 3.5 or "3" fails and closes the
    // connection, since there is no id to answer.
    if (!id.isDouble() || double(id.toInteger()) != id.toDouble()) {
        FailAndClose(QStringLiteral("A call needs a whole number \"id\""));
        return;
    }
    const QJsonValue method = frame.value("method");
    const QJsonValue params = frame.value("params");
    // From here on, errors are answered by id and the connection stays open.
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
    // Listed in the catalogue but without a handler in this server.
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
    // Busy until CallFinished, so the next call is not read before this one is answered.
    m_busy = true;
    m_deadline.stop();
    // Only id, the full command and params are passed on; any other keys of the frame are dropped.
    m_services.dispatcher.Submit(this, {{"id", id}, {"method", command}, {"params", params}}, m_identity,
                                 [this](const QJsonObject &reply) { CallFinished(reply); });
}

void ClientSession::CallFinished(const QJsonObject &reply)
{
    m_busy = false;
    // A session that closed meanwhile drops the reply.
    if (m_state == State::Closing)
        return;
    Send(reply);
    if (m_draining) {
        CloseGracefully();
        return;
    }
    // Re-arms the idle or frame deadline, then reads the next call that waited in the kernel or
    // the reader.
    UpdateDeadline();
    ReadAvailable();
}

void ClientSession::HandleAdmin(const QJsonObject &frame)
{
    // Administration is accepted only from a loopback peer in the Calls state.
    if (!m_peer.isLoopback()) {
        FailAndClose(QStringLiteral("Administration is accepted over loopback only"));
        return;
    }
    if (frame.value("admin").toString() != QLatin1String("notify")) {
        FailAndClose(QStringLiteral("Unknown administration command"));
        return;
    }
    // Without "notify" the message is true; without "carino" the customer is 0, which reaches
    // every channel.
    const QJsonValue message = frame.contains("notify") ? frame.value("notify") : QJsonValue(true);
    const int reached = m_services.hub.Deliver(frame.value("carino").toInt(0), message);
    LogCall(QStringLiteral("admin notify"), 0, QStringLiteral("%1 channel(s)").arg(reached));
    Send({{"admin", "ok"}, {"channels", reached}});
}

void ClientSession::HandleChannelFrame(const QJsonObject &frame)
{
    // Any ack or pong clears the pending ping; the peer's own pings are answered.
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
    // A ping still unanswered at the next tick drops the channel.
    if (m_awaitingPong) {
        LogLine(QStringLiteral("channel %1 dropped: no answer to a ping").arg(m_peer.toString()));
        Abort();
        return;
    }
    m_awaitingPong = true;
    Send({{"ping", 1}});
}

void ClientSession::Send(const QJsonObject &frame)
{
    QByteArray bytes;
    try {
        // If the frame cannot be encoded, the peer gets an EServerError with the same id instead.
        bytes = wire::EncodeFrame(frame);
    } catch (const wire::ProtocolError &error) {
        bytes = wire::EncodeFrame({{"id", frame.value("id")},
                                   {"error", QJsonObject{{"class", "EServerError"}, {"message", error.Text()}}}});
    }
    // Accounting right after the write starts the stall timer and holds reading until the kernel
    // takes the bytes.
    m_socket->write(bytes);
    AccountOutput();
}

void ClientSession::ReplyError(const QJsonValue &id, const QString &errorClass, const QString &message)
{
    Send({{"id", id}, {"error", QJsonObject{{"class", errorClass}, {"message", message}}}});
}

void ClientSession::FailAndClose(const QString &message)
{
    if (m_state == State::Closing)
        return;
    // Sent without an id, since it concerns the connection and not a call.
    Send({{"error", QJsonObject{{"class", "EProtocolError"}, {"message", message}}}});
    CloseGracefully();
}

void ClientSession::CloseGracefully()
{
    // An unconnected socket needs no disconnect; only the state change and Closed remain.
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
    QTimer::singleShot(m_services.frameTimeoutMs, m_socket, &QTcpSocket::abort);
    // disconnectFromHost closes once pending bytes are written, and the disconnected handler then
    // emits Closed; the abort timer above is bound to the socket and ends with it.
    m_socket->disconnectFromHost();
}
