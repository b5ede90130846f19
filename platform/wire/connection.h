#pragma once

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
// one thread at a time and needs no event loop.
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
    QString Param(const QString &name) const { return m_params.value(name); }
    void SetParam(const QString &name, const QString &value) { m_params.insert(name, value); }
    // The longest wait for the connect, and again for the handshake.
    void SetConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void SetCallTimeout(int ms) { m_callTimeoutMs = ms; }
    int ConnectTimeout() const { return m_connectTimeoutMs; }
    int CallTimeout() const { return m_callTimeoutMs; }

    // Throws ConnectionError when the server cannot be reached or refuses the handshake.
    void Open();
    void Close();
    bool IsOpen() const;
    // Same parameters and time-outs, closed.
    Connection Clone() const;

    // commandText is "TServerMethods1.<name>"; params holds one value per catalogue parameter
    // (null for out parameters). Throws ServerError for the server's own error, ConnectionError
    // for a transport failure and ProtocolError for a reply that does not fit; either of the
    // last two closes the connection.
    CallReply Call(const QString &commandText, const QJsonArray &params);

private:
    QMap<QString, QString> m_params;
    int m_connectTimeoutMs = 2000;
    int m_callTimeoutMs = 30000;
    qint64 m_nextId = 1;
    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace wire
