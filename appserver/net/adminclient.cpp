/*
 * Sends one administrative notify request to a running server over a local connection and returns
 * the channel count the server reports. The exchange is a hello frame and its answer, then the
 * notify frame and a reply whose admin field must be "ok". Each step waits at most ten seconds,
 * and every failure surfaces as a wire exception.
 */
#include "appserver/net/adminclient.h"

#include "platform/wire/errors.h"
#include "platform/wire/frame.h"

#include <QJsonObject>
#include <QSslCertificate>
#include <QSslSocket>

int SendAdminNotify(const QHostAddress &address, quint16 port, int carino, const QJsonValue &message,
                    const QString &serverCertificate)
{
    // Only a loopback address is accepted, and this is checked before any connection is tried.
    if (!address.isLoopback())
        throw wire::ConnectionError(QStringLiteral("notify reaches the server over loopback only"));
    constexpr int TimeoutMs = 10000;
    QSslSocket socket;
    if (serverCertificate.isEmpty()) {
        socket.connectToHost(address, port);
        if (!socket.waitForConnected(TimeoutMs))
            throw wire::ConnectionError(QStringLiteral("cannot reach the server: ") + socket.errorString());
    } else {
        const QList<QSslCertificate> expected = QSslCertificate::fromPath(serverCertificate, QSsl::Pem);
        if (expected.isEmpty())
            throw wire::ConnectionError(QStringLiteral("cannot read the certificate ") + serverCertificate);
        // The server's own certificate is compared whole, so no name needs to fit the loopback address.
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        // Peer verification is off, so the whole-certificate comparison below is the only check of
        // the server's identity.
        socket.connectToHostEncrypted(address.toString(), port);
        if (!socket.waitForEncrypted(TimeoutMs))
            throw wire::ConnectionError(QStringLiteral("cannot reach the server over TLS: ") + socket.errorString());
        // Only the first certificate in the file is compared, so a file holding a chain must list
        // the server's own certificate first.
        if (socket.peerCertificate() != expected.first())
            throw wire::SecurityError(QStringLiteral("the server does not present the certificate ") +
                                      serverCertificate);
    }
    // The answer to the hello is read but not inspected; it only has to arrive within the timeout.
    wire::WriteFrame(socket, {{"hello", "datasnap/"}, {"protocol", 1}}, TimeoutMs);
    wire::ReadFrame(socket, TimeoutMs);
    wire::WriteFrame(socket, {{"admin", "notify"}, {"carino", carino}, {"notify", message}}, TimeoutMs);
    const QJsonObject reply = wire::ReadFrame(socket, TimeoutMs);
    // Any answer other than admin "ok" throws with the server's error message text.
    if (reply.value("admin").toString() != QLatin1String("ok"))
        throw wire::ProtocolError(reply.value("error").toObject().value("message").toString());
    return reply.value("channels").toInt();
}
