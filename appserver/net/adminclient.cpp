#include "appserver/net/adminclient.h"

#include "platform/wire/errors.h"
#include "platform/wire/frame.h"

#include <QJsonObject>
#include <QTcpSocket>

int SendAdminNotify(const QHostAddress &address, quint16 port, int carino, const QJsonValue &message)
{
    if (!address.isLoopback())
        throw wire::ConnectionError(QStringLiteral("notify reaches the server over loopback only"));
    constexpr int TimeoutMs = 10000;
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(TimeoutMs))
        throw wire::ConnectionError(QStringLiteral("cannot reach the server: ") + socket.errorString());
    wire::WriteFrame(socket, {{"hello", "datasnap/"}, {"protocol", 1}}, TimeoutMs);
    wire::ReadFrame(socket, TimeoutMs);
    wire::WriteFrame(socket, {{"admin", "notify"}, {"carino", carino}, {"notify", message}}, TimeoutMs);
    const QJsonObject reply = wire::ReadFrame(socket, TimeoutMs);
    if (reply.value("admin").toString() != QLatin1String("ok"))
        throw wire::ProtocolError(reply.value("error").toObject().value("message").toString());
    return reply.value("channels").toInt();
}
