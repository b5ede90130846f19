#pragma once

#include "platform/wire/frame.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

class CallDispatcher;
class NotificationHub;
class QTcpSocket;

// One client connection: the handshake, then either method calls (one at a time, in the
// order sent) or a notification channel. A frame must arrive whole within the frame time-out;
// a bad frame is answered with an error where possible and closes this connection only.
class ClientSession : public QObject
{
    Q_OBJECT

public:
    ClientSession(QTcpSocket *socket, CallDispatcher &dispatcher, NotificationHub &hub, int frameTimeoutMs,
                  QObject *parent = nullptr);
    ~ClientSession() override;

    void SendNotification(const QJsonValue &message);
    void Drain(); // shutdown: answer the call in flight, then close

signals:
    void Closed(ClientSession *session);

private:
    enum class State { Hello, Calls, Channel, Closing };

    void ReadAvailable();
    void ProcessFrames();
    bool MayProcess() const;
    void HandleFrame(const QJsonObject &frame);
    void HandleHello(const QJsonObject &frame);
    void HandleCall(const QJsonObject &frame);
    void HandleAdmin(const QJsonObject &frame);
    void HandleChannelFrame(const QJsonObject &frame);
    void CallFinished(const QJsonObject &reply);
    void Send(const QJsonObject &frame);
    void ReplyError(const QJsonValue &id, const QString &errorClass, const QString &message);
    void FailAndClose(const QString &message);
    void CloseGracefully();
    void UpdateDeadline();
    void DeadlinePassed();
    void PingChannel();
    void AccountBufferedBytes();

    QTcpSocket *m_socket;
    CallDispatcher &m_dispatcher;
    NotificationHub &m_hub;
    int m_frameTimeoutMs;
    wire::FrameReader m_reader;
    State m_state = State::Hello;
    bool m_busy = false;
    bool m_draining = false;
    bool m_awaitingPong = false;
    qint64 m_accountedBytes = 0;
    QTimer m_deadline;
    QTimer m_ping;
};
