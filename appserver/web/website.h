#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QSslConfiguration>
#include <QString>

class Database;

// The wholesaler's web-site stand-in: address echo, item pictures, start page, request form,
// update file with its signature over plain HTTP, and the payment page over TLS. Every connection is guarded
// (RequestGuard): small bodies only, and a request must arrive whole within requestTimeoutMs.
class WebSite
{
public:
    WebSite(Database &database, QString updateFile, int requestTimeoutMs);

    // Port 0 here means "pick a free port"; the caller leaves a site off by not calling these.
    bool Listen(const QHostAddress &address, quint16 port, QString *error);
    bool ListenTls(const QHostAddress &address, quint16 port, const QSslConfiguration &tls, QString *error);
    quint16 Port() const { return m_port; }
    quint16 TlsPort() const { return m_tlsPort; }

private:
    // The listener, owned by the HTTP server, serves it once it listens: its port, or 0 with
    // the reason in *error.
    static quint16 Bind(QHttpServer &http, QTcpServer *listener, const QHostAddress &address, quint16 port,
                        QString *error);
    void AddPlainRoutes();
    QHttpServerResponse Picture(const QHttpServerRequest &request);
    QHttpServerResponse StartPage();
    QHttpServerResponse RequestForm(const QHttpServerRequest &request);
    // The update file or its signature; 404 without --update-file or when the file is missing.
    QHttpServerResponse UpdateFile(const QString &path) const;
    static QHttpServerResponse PaymentPage(const QHttpServerRequest &request);

    Database &m_database;
    QString m_updateFile;
    int m_requestTimeoutMs;
    QHttpServer m_plain;
    QHttpServer m_tls;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
};
