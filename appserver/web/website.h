#pragma once

#include <QHttpServer>
#include <QString>

class Database;

// The wholesaler's web-site stand-in: address echo, item pictures, start page, request form,
// update file over plain HTTP, and the payment page over TLS.
class WebSite
{
public:
    WebSite(Database &database, QString updateFile);

    // Port 0 here means "pick a free port"; the caller leaves a site off by not calling these.
    bool Listen(quint16 port, QString *error);
    bool ListenTls(quint16 port, const QString &certificateFile, const QString &keyFile, QString *error);
    quint16 Port() const { return m_port; }
    quint16 TlsPort() const { return m_tlsPort; }

private:
    void AddPlainRoutes();
    QHttpServerResponse Picture(const QHttpServerRequest &request);
    QHttpServerResponse StartPage();
    QHttpServerResponse RequestForm(const QHttpServerRequest &request);
    QHttpServerResponse UpdateFile();
    static QHttpServerResponse PaymentPage(const QHttpServerRequest &request);

    Database &m_database;
    QString m_updateFile;
    QHttpServer m_plain;
    QHttpServer m_tls;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
};
