#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <optional>

// Accepts the connections of the method port. With a TLS configuration every connection is a
// QSslSocket that starts its handshake at once and is handed over straight away, so the
// session's hello time-out and the caps on strangers cover connections that never finish
// the handshake as well.
class MethodListener : public QTcpServer
{
public:
    explicit MethodListener(std::optional<QSslConfiguration> tls, QObject *parent = nullptr)
        : QTcpServer(parent)
        , m_tls(std::move(tls))
    {}

    bool UsesTls() const { return m_tls.has_value(); }

protected:
    void incomingConnection(qintptr handle) override;

private:
    std::optional<QSslConfiguration> m_tls;
};
