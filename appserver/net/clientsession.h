#pragma once

#include "appserver/auth/connectionidentity.h"
#include "appserver/auth/loginlimiter.h"
#include "appserver/net/sessionservices.h"
#include "platform/wire/frame.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class QTcpSocket;
class SignInRequest;

// One client connection: the hello with its credentials, then either method calls (one at a
// time, in the order sent, each judged by the identity the hello proved) or a notification
// channel. A frame must arrive whole within the frame time-out; the next call is read only once
// the previous reply was handed to the kernel, and a peer that stops taking its reply is cut
// off. A bad frame is answered with an error where possible and closes this connection only.
class ClientSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxHelloWaitMs = 10000;
    static constexpr int NotSignedInIdleMs = 30000;
    static constexpr int SignedInIdleMs = 10 * 60 * 1000;
    static constexpr int FailedSignInDelayMs = 500;

    ClientSession(QTcpSocket *socket, SessionServices &services, QObject *parent = nullptr);
    ~ClientSession() override;

    void SendNotification(const QJsonValue &message);
    void Drain(); // shutdown: answer the call in flight, then close
    void Abort();

    const QHostAddress &PeerAddress() const { return m_peer; }
    bool IsSignedIn() const { return m_identity.user.has_value(); }
    // Not signed in and waiting for nothing of the server: the first to go when room is short.
    bool IsIdleStranger() const;

signals:
    void Closed(ClientSession *session);
    void SignedIn(ClientSession *session);

private:
    enum class State { Hello, SigningIn, Calls, Channel, Closing };

    void ReadAvailable();
    void ProcessFrames();
    bool MayProcess() const;
    void HandleFrame(const QJsonObject &frame);
    void HandleHello(const QJsonObject &frame);
    void BeginSignIn(std::shared_ptr<SignInRequest> request);
    void SignInFinished(const std::shared_ptr<SignInRequest> &request,
                        const std::optional<LoginLimiter::Ticket> &ticket);
    void CompleteHello(const std::shared_ptr<SignInRequest> &request, const QString &status);
    void HandleCall(const QJsonObject &frame);
    void HandleAdmin(const QJsonObject &frame);
    void HandleChannelFrame(const QJsonObject &frame);
    void CallFinished(const QJsonObject &reply);
    void Send(const QJsonObject &frame);
    void AccountOutput();
    void ReplyError(const QJsonValue &id, const QString &errorClass, const QString &message);
    void FailAndClose(const QString &message);
    void CloseGracefully();
    void UpdateDeadline();
    void DeadlinePassed();
    void PingChannel();
    void AccountBufferedBytes();

    QTcpSocket *m_socket;
    SessionServices &m_services;
    QHostAddress m_peer;
    wire::FrameReader m_reader;
    State m_state = State::Hello;
    ConnectionIdentity m_identity;
    bool m_busy = false;
    bool m_draining = false;
    bool m_awaitingPong = false;
    qint64 m_accountedBytes = 0;
    qint64 m_queuedOutput = 0;
    QTimer m_deadline;
    QTimer m_ping;
    QTimer m_writeStall;
};
