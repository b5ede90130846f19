#pragma once

#include "platform/wire/credentials.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <memory>

class QTcpSocket;

namespace wire {

struct CallReply
{
    QJsonValue result; // null when the method has no result
    QJsonArray out;    // the out parameters in catalogue order
};

// One TCP connection to the application server. Opening is connect + handshake, closing
// closes the socket. The socket belongs to the thread that opened it; a Connection is used by
// one thread at a time and needs no event loop. The credential parameters (Credentials) are
// shared with the connection's clones: they sign in as one user, with one session token.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(Connection &&other) noexcept;
    Connection &operator=(Connection &&other) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString DriverName() const { return QStringLiteral("DataSnap"); }
    QString ConnectionName() const { return QStringLiteral("DataSnapCONNECTION"); }
    QString Param(const QString &name) const;
    void SetParam(const QString &name, const QString &value);
    // The longest wait for the connect (with the TLS handshake), and again for the hello.
    void SetConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void SetCallTimeout(int ms) { m_callTimeoutMs = ms; }
    int ConnectTimeout() const { return m_connectTimeoutMs; }
    int CallTimeout() const { return m_callTimeoutMs; }

    // Throws ConnectionError when the server cannot be reached or refuses the handshake, and
    // SecurityError (a ConnectionError) when it would not be safe: with parameter Encryption
    // "tls" the server's certificate must verify (transportsecurity.h); plain TCP ("none", the
    // default) is refused for any host but this computer.
    void Open();
    // The text of the last Open's SecurityError; empty when it failed otherwise or succeeded.
    QString SecurityFailure() const { return m_securityFailure; }
    void Close();
    bool IsOpen() const;
    // The server's answer about the credentials of the last hello: "ok" (signed in), "none"
    // (none given), "failed", "limited" (too many failed attempts; not looked at), "error" (the
    // server could not check them). Only "ok" signs the connection in.
    QString SignInStatus() const { return m_signInStatus; }
    QString SignedInUser() const { return m_signedInUser; }
    // Same parameters and time-outs, closed; the credentials are shared, not copied.
    Connection Clone() const;
    SharedCredentials SignInCredentials() const { return m_credentials; }

    // commandText is "TServerMethods1.<name>"; params holds one value per catalogue parameter
    // (null for out parameters). Throws ServerError for the server's own error, ConnectionError
    // for a transport failure and ProtocolError for a reply that does not fit; either of the
    // last two closes the connection.
    CallReply Call(const QString &commandText, const QJsonArray &params);

private:
    void OpenSocket();
    std::unique_ptr<QTcpSocket> Connect(const QString &host, quint16 port, QDeadlineTimer deadline);

    QMap<QString, QString> m_params;
    SharedCredentials m_credentials = std::make_shared<Credentials>();
    QString m_securityFailure;
    QString m_signInStatus;
    QString m_signedInUser;
    int m_connectTimeoutMs = 2000;
    int m_callTimeoutMs = 30000;
    qint64 m_nextId = 1;
    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace wire
