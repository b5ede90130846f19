#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <functional>
#include <memory>

class QThread;

// An application server stand-in for wire-level tests: a QTcpServer on 127.0.0.1 (free port)
// running on its own thread. It speaks the handshake, records every call, answers with the
// handler and serves notification channels.
class ProtocolTestServer
{
public:
    // Runs on the server's thread. Returns the reply without "id"; the server adds the call's id. A reply that already
    // carries "id" is sent as it is (tests use that for wrong ids). A handler that throws
    // answers {"error":{"class":"EServerError","message":what()}}.
    using Handler = std::function<QJsonObject(const QJsonObject &call)>;

    explicit ProtocolTestServer(Handler handler = {});
    ~ProtocolTestServer();
    ProtocolTestServer(const ProtocolTestServer &) = delete;
    ProtocolTestServer &operator=(const ProtocolTestServer &) = delete;

    quint16 Port() const;
    QList<QJsonObject> Calls() const;         // every call frame received, in order
    QList<QJsonObject> ChannelHellos() const; // the hello of every channel that opened
    int ChannelCount() const;                 // channels connected now
    int AcksReceived() const;

    void Notify(const QJsonValue &value); // push {"notify":value} to every channel
    // Answers every call with these bytes as they are (no frame added); empty restores the handler.
    void SetRawReply(const QByteArray &bytes);
    void DropClients();
    void Stop();    // stop listening and drop every client
    void Restart(); // listen again on the same port

private:
    class Core;
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    Core *m_core = nullptr;
    std::unique_ptr<QThread> m_thread;
};
