/*
 * Keeps one blocking request/reply link to the application server over plain TCP or TLS. Open
 * checks the parameters, connects through Connect, then exchanges a hello frame that carries the
 * shared credentials, and records the server's sign-in answer; only then is the socket stored.
 * Call sends one framed request with a rising id and checks that the reply matches before
 * returning its result and out values. Ordinary parameters live in a per-connection map, while
 * credential parameters go to a Credentials object shared with clones.
 */
#include "platform/wire/connection.h"

#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/transportsecurity.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>

#include <cmath>

namespace wire {

namespace {

constexpr int ProtocolVersion = 1;

// The error is either a plain string or an object with a message member. Example:
// {"error":{"message":"No access"}} gives "No access"; an error of any other JSON type gives an
// empty string.
QString errorText(const QJsonObject &reply)
{
    const QJsonValue error = reply.value(QLatin1StringView("error"));
    if (error.isString())
        return error.toString();
    return error.toObject().value(QLatin1StringView("message")).toString();
}

// QJsonDocument would write NaN and infinities as null; refuse them before anything is sent.
void checkFinite(const QJsonValue &value)
{
    // Walks arrays and objects recursively, so a NaN nested at any depth fails the whole call
    // before a byte is written.
    if (value.isDouble() && !std::isfinite(value.toDouble()))
        throw ProtocolError(QStringLiteral("A parameter holds %1, which has no form on the wire").arg(value.toDouble()));
    if (value.isArray()) {
        for (const auto &item : value.toArray())
            checkFinite(item);
    } else if (value.isObject()) {
        for (const auto &item : value.toObject())
            checkFinite(item);
    }
}

} // namespace

// Defaults are tcp/ip to localhost:9091 with no filters; with no Encryption parameter, Connect
// takes the plain TCP path.
Connection::Connection()
    : m_params{{QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip")},
               {QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/")},
               {QStringLiteral("Filters"), QStringLiteral("{}")},
               {QStringLiteral("HostName"), QStringLiteral("localhost")},
               {QStringLiteral("Port"), QStringLiteral("9091")}}
{
}

// Close returns at once when there is no socket, for example in a moved-from object.
Connection::~Connection() { Close(); }

// Credential names are answered by the shared Credentials, so a value set through one clone reads
// the same through another.
QString Connection::Param(const QString &name) const
{
    return Credentials::IsCredentialParam(name) ? m_credentials->Get(name) : m_params.value(name);
}

void Connection::SetParam(const QString &name, const QString &value)
{
    if (Credentials::IsCredentialParam(name))
        m_credentials->Set(name, value);
    else
        m_params.insert(name, value);
}

// The credentials pointer is copied, not moved, so the source still shares them. The source's
// socket becomes null, so its destructor closes nothing.
Connection::Connection(Connection &&other) noexcept
    : m_params(std::move(other.m_params))
    , m_credentials(other.m_credentials)
    , m_securityFailure(std::move(other.m_securityFailure))
    , m_signInStatus(std::move(other.m_signInStatus))
    , m_signedInUser(std::move(other.m_signedInUser))
    , m_connectTimeoutMs(other.m_connectTimeoutMs)
    , m_callTimeoutMs(other.m_callTimeoutMs)
    , m_nextId(other.m_nextId)
    , m_socket(std::move(other.m_socket))
{
}

// Closes this object's socket before taking the other's, so the old socket is aborted rather than
// silently dropped.
Connection &Connection::operator=(Connection &&other) noexcept
{
    if (this != &other) {
        Close();
        m_params = std::move(other.m_params);
        m_credentials = other.m_credentials;
        m_securityFailure = std::move(other.m_securityFailure);
        m_signInStatus = std::move(other.m_signInStatus);
        m_signedInUser = std::move(other.m_signedInUser);
        m_connectTimeoutMs = other.m_connectTimeoutMs;
        m_callTimeoutMs = other.m_callTimeoutMs;
        m_nextId = other.m_nextId;
        m_socket = std::move(other.m_socket);
    }
    return *this;
}

// TLS is used only when the Encryption parameter equals "tls" in any letter case. The wait is what
// remains of the caller's deadline, never below 0. A failed TLS wait that has certificate errors
// becomes a SecurityError. Any other failure, including a time-out, becomes a ConnectionError
// naming the host and port.
std::unique_ptr<QTcpSocket> Connection::Connect(const QString &host, quint16 port, QDeadlineTimer deadline)
{
    const bool tls =
        Param(QString::fromLatin1(EncryptionParam)).compare(QLatin1StringView("tls"), Qt::CaseInsensitive) == 0;
    if (!tls && !PlainAllowed(host))
        throw SecurityError(PlainRefusal(host));
    // The socket is aborted before the error is returned, so it does not linger half-open.
    auto failure = [&](QAbstractSocket &socket) {
        const QString reason =
            socket.error() == QAbstractSocket::SocketTimeoutError ? QStringLiteral("timed out") : socket.errorString();
        socket.abort();
        return ConnectionError(QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(reason));
    };
    const int waitMs = int(qMax<qint64>(0, deadline.remainingTime()));
    if (!tls) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(host, port);
        if (!socket->waitForConnected(waitMs))
            throw failure(*socket);
        return socket;
    }
    auto socket = std::make_unique<QSslSocket>();
    // The TLS configuration is set before connecting, so the handshake is verified against the
    // authority parameter.
    socket->setSslConfiguration(ClientTlsConfiguration(Param(QString::fromLatin1(AuthorityParam))));
    socket->connectToHostEncrypted(host, port);
    if (!socket->waitForEncrypted(waitMs)) {
        const QList<QSslError> errors = socket->sslHandshakeErrors();
        if (!errors.isEmpty()) {
            socket->abort();
            throw SecurityError(CertificateRefusal(host, errors));
        }
        throw failure(*socket);
    }
    return socket;
}

// Clears the stored refusal first, so SecurityFailure reflects only this attempt. A
// SecurityError's text is kept, and the exception is rethrown unchanged.
void Connection::Open()
{
    m_securityFailure.clear();
    try {
        OpenSocket();
    } catch (const SecurityError &refusal) {
        m_securityFailure = refusal.Text();
        throw;
    }
}

// Closes any earlier socket, then rejects unusable settings before touching the network: only
// tcp/ip is accepted, and Filters must be empty or {}. The port must parse to 1..65535, so "0",
// "70000" and "abc" all throw.
void Connection::OpenSocket()
{
    Close();
    if (Param(QStringLiteral("CommunicationProtocol")).compare(QLatin1StringView("tcp/ip"), Qt::CaseInsensitive) != 0)
        throw ConnectionError(QStringLiteral("Unsupported communication protocol \"%1\"").arg(Param(QStringLiteral("CommunicationProtocol"))));
    const QString filters = Param(QStringLiteral("Filters")).trimmed();
    if (!filters.isEmpty() && filters != QLatin1StringView("{}"))
        throw ConnectionError(QStringLiteral("Transport filters are not supported"));
    const QString host = Param(QStringLiteral("HostName"));
    bool portOk = false;
    const uint port = Param(QStringLiteral("Port")).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535)
        throw ConnectionError(QStringLiteral("Invalid port \"%1\"").arg(Param(QStringLiteral("Port"))));

    // LowDelayOption turns off send batching, since each call writes one small frame and then
    // waits for its reply.
    std::unique_ptr<QTcpSocket> socket = Connect(host, quint16(port), QDeadlineTimer(m_connectTimeoutMs));
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    // The handshake has its own time: a server that accepts but never answers is given up as
    // soon as one that does not accept.
    const QDeadlineTimer deadline(m_connectTimeoutMs);
    // The hello names the context and the protocol version; AddTo adds credential members only
    // when some are held.
    QJsonObject hello{{QStringLiteral("hello"), Param(QStringLiteral("DatasnapContext"))},
                      {QStringLiteral("protocol"), ProtocolVersion}};
    m_credentials->AddTo(hello);
    QJsonObject reply;
    // A transport or framing failure during the hello is rethrown as a ConnectionError that names
    // the host and port.
    try {
        WriteFrame(*socket, hello, deadline);
        reply = ReadFrame(*socket, deadline);
    } catch (const Error &e) {
        socket->abort();
        throw ConnectionError(QStringLiteral("Handshake with %1:%2 failed: %3").arg(host).arg(port).arg(e.Text()));
    }
    // Both hello "ok" and a matching protocol number are required; otherwise the server's error
    // text is reported if it sent one.
    if (reply.value(QLatin1StringView("hello")).toString() != QLatin1StringView("ok")
        || reply.value(QLatin1StringView("protocol")).toInt() != ProtocolVersion) {
        socket->abort();
        const QString reason = reply.contains(QLatin1StringView("error")) ? errorText(reply)
                                                                          : QStringLiteral("unexpected answer");
        throw ConnectionError(QStringLiteral("The server at %1:%2 refused the connection: %3").arg(host).arg(port).arg(reason));
    }
    // The token and sign-in answer are recorded only after an accepted hello, and the socket is
    // stored last, so IsOpen stays false until setup is complete. Ids restart at 1 for each
    // socket.
    m_credentials->Accept(reply);
    m_signInStatus = reply.value(QLatin1StringView("auth")).toString();
    m_signedInUser = reply.value(QLatin1StringView("user")).toString();
    m_socket = std::move(socket);
    m_nextId = 1;
}

void Connection::Close()
{
    if (!m_socket)
        return;
    // abort drops unsent and unread bytes at once instead of flushing them.
    m_socket->abort();
    // A QObject must die on its own thread; a socket closed from elsewhere is handed back to it.
    if (m_socket->thread() == QThread::currentThread())
        m_socket.reset();
    else
        m_socket.release()->deleteLater();
}

// A stored socket may have dropped since it was opened; the state check catches that.
bool Connection::IsOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

// Only the parameters, the shared credentials and the time-outs carry over. The copy has no
// socket, starts its id counter at 1 and has an empty sign-in status.
Connection Connection::Clone() const
{
    Connection copy;
    copy.m_params = m_params;
    copy.m_credentials = m_credentials;
    copy.m_connectTimeoutMs = m_connectTimeoutMs;
    copy.m_callTimeoutMs = m_callTimeoutMs;
    return copy;
}

CallReply Connection::Call(const QString &commandText, const QJsonArray &params)
{
    if (!m_socket)
        throw ConnectionError(QStringLiteral("The connection is not open"));
    // Parameters are checked before an id is taken, so a refused call leaves the id sequence
    // unchanged.
    for (const auto &param : params)
        checkFinite(param);
    const qint64 id = m_nextId++;
    const QDeadlineTimer deadline(m_callTimeoutMs);
    QJsonObject reply;
    try {
        WriteFrame(*m_socket,
                   {{QStringLiteral("id"), id}, {QStringLiteral("method"), commandText}, {QStringLiteral("params"), params}},
                   deadline);
        reply = ReadFrame(*m_socket, deadline);
    } catch (const Error &) {
        // After a failed exchange the stream position is unknown: the connection is unusable.
        Close();
        throw;
    }

    const QJsonValue replyId = reply.value(QLatin1StringView("id"));
    // toInteger returns its default for a value that is not an exact integer, and checking with
    // two different defaults rejects such a value whatever id is. Example: id 3.5 yields -1 and
    // then -2, and neither equals 3.
    if (!replyId.isDouble() || replyId.toInteger(-1) != id || replyId.toInteger(-2) != id) {
        Close();
        QString message = replyId.isUndefined()
                              ? QStringLiteral("The reply to %1 carries no id").arg(commandText)
                              : QStringLiteral("The reply to %1 carries a wrong id").arg(commandText);
        if (reply.contains(QLatin1StringView("error")))
            message += QStringLiteral(": ") + errorText(reply);
        throw ProtocolError(message);
    }
    // The server's own error leaves the stream aligned, so unlike the other failures it keeps the
    // connection open.
    if (reply.contains(QLatin1StringView("error"))) {
        const QString message = errorText(reply);
        QString errorClass = reply.value(QLatin1StringView("error")).toObject().value(QLatin1StringView("class")).toString();
        if (errorClass.isEmpty())
            errorClass = QStringLiteral("EServerError");
        throw ServerError(errorClass, message);
    }
    // A missing or null out becomes an empty array; anything else that is not an array closes the
    // connection.
    const QJsonValue out = reply.value(QLatin1StringView("out"));
    if (!out.isUndefined() && !out.isArray() && !out.isNull()) {
        Close();
        throw ProtocolError(QStringLiteral("The out parameters of %1 are not an array").arg(commandText));
    }
    CallReply result;
    const QJsonValue value = reply.value(QLatin1StringView("result"));
    result.result = value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
    result.out = out.toArray();
    return result;
}

} // namespace wire
