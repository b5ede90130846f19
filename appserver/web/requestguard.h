#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// Watches the bytes of one web connection before the HTTP server reads them. A request whose
// head passes MaxHeadBytes, whose body is announced beyond MaxBodyBytes (or sent in chunks of
// unknown length), or that does not arrive whole within the request time-out is answered with
// its error status and the connection closes; what the peer still sends is read and dropped,
// never kept. A connection that sends nothing for IdleTimeoutMs is closed.
class RequestGuard : public QObject
{
public:
    static constexpr qsizetype MaxHeadBytes = 16 * 1024;
    static constexpr qint64 MaxBodyBytes = 64 * 1024;
    static constexpr int IdleTimeoutMs = 30000;

    // Must be made before the HTTP server connects to the socket, so that it looks first.
    RequestGuard(QTcpSocket *socket, int requestTimeoutMs);

private:
    enum class State { Head, Body, Refused };

    void Inspect();
    void Consume(QByteArrayView bytes);
    void HeadComplete();
    void Refuse(int status, const char *reason);
    void Drop();

    QTcpSocket *m_socket;
    int m_requestTimeoutMs;
    State m_state = State::Head;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    QTimer m_request;
    QTimer m_idle;
};
