#include "appserver/web/requestguard.h"

#include <QTcpSocket>

namespace {

constexpr int LingerMs = 2000; // a refused peer gets this long to take its answer

} // namespace

RequestGuard::RequestGuard(QTcpSocket *socket, int requestTimeoutMs)
    : QObject(socket)
    , m_socket(socket)
    , m_requestTimeoutMs(requestTimeoutMs)
{
    m_request.setSingleShot(true);
    m_idle.setSingleShot(true);
    connect(&m_request, &QTimer::timeout, this, [this]() { Refuse(408, "Request Timeout"); });
    connect(&m_idle, &QTimer::timeout, m_socket, &QTcpSocket::disconnectFromHost);
    connect(m_socket, &QTcpSocket::readyRead, this, &RequestGuard::Inspect);
    m_idle.start(IdleTimeoutMs);
}

void RequestGuard::Inspect()
{
    if (m_state == State::Refused) {
        Drop();
        return;
    }
    // The HTTP server reads everything on each signal, after this slot: what is here is new.
    Consume(m_socket->peek(m_socket->bytesAvailable()));
    m_idle.start(IdleTimeoutMs);
}

void RequestGuard::Consume(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_state != State::Refused) {
        if (m_state == State::Body) {
            const qint64 taken = qMin<qint64>(m_bodyLeft, bytes.size() - at);
            m_bodyLeft -= taken;
            at += qsizetype(taken);
            if (m_bodyLeft == 0) {
                m_state = State::Head;
                m_request.stop();
            }
            continue;
        }
        if (m_head.isEmpty())
            m_request.start(m_requestTimeoutMs);
        const qsizetype searchFrom = qMax<qsizetype>(0, m_head.size() - 3);
        const qsizetype take = qMin(bytes.size() - at, MaxHeadBytes + 1 - m_head.size());
        m_head.append(bytes.data() + at, take);
        const qsizetype end = m_head.indexOf("\r\n\r\n", searchFrom);
        if (end < 0) {
            at += take;
            if (m_head.size() > MaxHeadBytes)
                Refuse(431, "Request Header Fields Too Large");
            continue;
        }
        // Only the head's own bytes are used; what follows it is body or the next request.
        const qsizetype headLength = end + 4;
        at += take - (m_head.size() - headLength);
        m_head.truncate(headLength);
        HeadComplete();
    }
}

void RequestGuard::HeadComplete()
{
    qint64 length = 0;
    const QList<QByteArray> lines = m_head.split('\n');
    m_head.clear();
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") {
            Refuse(411, "Length Required");
            return;
        }
        if (name == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0) {
                Refuse(400, "Bad Request");
                return;
            }
        }
    }
    if (length > MaxBodyBytes) {
        Refuse(413, "Payload Too Large");
        return;
    }
    m_bodyLeft = length;
    m_state = length > 0 ? State::Body : State::Head;
    if (length == 0)
        m_request.stop();
}

void RequestGuard::Refuse(int status, const char *reason)
{
    m_state = State::Refused;
    m_request.stop();
    const QByteArray text(reason);
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + text +
                    "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                    QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    Drop();
    // What the peer still sends is read and dropped for a while, so that a client that sends its
    // whole body before it reads still finds the answer (closing on unread bytes would reset it).
    QTimer::singleShot(LingerMs, m_socket, &QTcpSocket::disconnectFromHost);
    QTimer::singleShot(2 * LingerMs, m_socket, &QTcpSocket::abort);
}

void RequestGuard::Drop()
{
    // Read past what arrived and release it, so that neither the HTTP server nor the socket
    // keeps any of it.
    m_socket->skip(m_socket->bytesAvailable());
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
}
