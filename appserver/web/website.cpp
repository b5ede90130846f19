#include "appserver/web/website.h"

#include "appserver/db/database.h"
#include "appserver/db/dberror.h"
#include "appserver/db/query.h"
#include "appserver/methods/stockmethods.h"
#include "appserver/web/guardedlistener.h"

#include <QFile>
#include <QFileInfo>
#include <QSslServer>
#include <QUrlQuery>

namespace {

QHttpServerResponse Html(const QString &title, const QString &body)
{
    const QString page = QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>%1</title>"
                                        "<style>body{font-family:sans-serif;margin:2em;color:#222}"
                                        "h1{color:#e08a1e}td{padding:4px 12px}</style></head><body>%2</body></html>")
                             .arg(title.toHtmlEscaped(), body);
    return QHttpServerResponse("text/html; charset=utf-8", page.toUtf8());
}

QString QueryValue(const QHttpServerRequest &request, const QString &key)
{
    return request.query().queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

WebSite::WebSite(Database &database, QString updateFile, int requestTimeoutMs)
    : m_database(database)
    , m_updateFile(std::move(updateFile))
    , m_requestTimeoutMs(requestTimeoutMs)
{
    AddPlainRoutes();
    m_tls.route("/qorvankart.html", [](const QHttpServerRequest &request) { return PaymentPage(request); });
}

void WebSite::AddPlainRoutes()
{
    m_plain.route("/ip.php", [](const QHttpServerRequest &request) {
        QHostAddress address = request.remoteAddress();
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        if (isV4)
            address = QHostAddress(v4);
        return QHttpServerResponse("text/plain; charset=utf-8", address.toString().toUtf8());
    });
    m_plain.route("/resimgoster.ashx", [this](const QHttpServerRequest &request) { return Picture(request); });
    m_plain.route("/formmailgonder.aspx", [this](const QHttpServerRequest &request) { return RequestForm(request); });
    // The longer path first: a route's path also matches the paths it starts.
    m_plain.route("/exe/TorvexSetup.exe.sig", [this]() { return UpdateFile(m_updateFile + QStringLiteral(".sig")); });
    m_plain.route("/exe/TorvexSetup.exe", [this]() { return UpdateFile(m_updateFile); });
    m_plain.route("/", [this]() { return StartPage(); });
}

bool WebSite::Listen(const QHostAddress &address, quint16 port, QString *error)
{
    m_port = Bind(m_plain, new GuardedListener<QTcpServer>(m_requestTimeoutMs), address, port, error);
    return m_port != 0;
}

bool WebSite::ListenTls(const QHostAddress &address, quint16 port, const QSslConfiguration &tls, QString *error)
{
    auto *listener = new GuardedListener<QSslServer>(m_requestTimeoutMs);
    listener->setSslConfiguration(tls);
    m_tlsPort = Bind(m_tls, listener, address, port, error);
    return m_tlsPort != 0;
}

quint16 WebSite::Bind(QHttpServer &http, QTcpServer *listener, const QHostAddress &address, quint16 port,
                      QString *error)
{
    listener->setParent(&http);
    if (!listener->listen(address, port)) {
        *error = QStringLiteral("the web port %1:%2 cannot be opened: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(listener->errorString());
        return 0;
    }
    http.bind(listener);
    return listener->serverPort();
}

QHttpServerResponse WebSite::Picture(const QHttpServerRequest &request)
{
    bool ok = false;
    const int stokno = QueryValue(request, "id").toInt(&ok);
    QByteArray jpeg;
    if (ok) {
        try {
            jpeg = stockmethods::ResimVer5(m_database.Connection(), stokno);
        } catch (const DbError &) {
            jpeg.clear();
        }
    }
    if (jpeg.isEmpty())
        return QHttpServerResponse("text/plain; charset=utf-8", QByteArray("resim yok"));
    return QHttpServerResponse("image/jpeg", jpeg);
}

QHttpServerResponse WebSite::StartPage()
{
    QString name = QStringLiteral("Zelvan Oto");
    QString lines;
    try {
        QSqlQuery firm = Run(m_database.Connection(), "SELECT adi, adres1, adres2, ilce, sehir, telefon, mail FROM firma");
        if (firm.next()) {
            name = firm.value(0).toString();
            for (int i = 1; i < 7; ++i)
                lines += QStringLiteral("<p>%1</p>").arg(firm.value(i).toString().toHtmlEscaped());
        }
    } catch (const DbError &) {
        lines.clear();
    }
    return Html(name, QStringLiteral("<h1>%1</h1>%2<p>Bayilerimiz siparişlerini Zelvan Oto B2B programı ile verebilir.</p>")
                          .arg(name.toHtmlEscaped(), lines));
}

QHttpServerResponse WebSite::RequestForm(const QHttpServerRequest &request)
{
    const QString id = QueryValue(request, "id");
    return Html(QStringLiteral("Kayıt İsteği"),
                QStringLiteral("<h1>Kayıt İsteği</h1><p>Bu bilgisayar henüz kayıtlı değil.</p>"
                               "<p>Bilgisayar numaranız: <b id=\"id\">%1</b></p>"
                               "<p>Kayıt için bu numarayı satış temsilcinize iletiniz.</p>")
                    .arg(id.toHtmlEscaped()));
}

QHttpServerResponse WebSite::UpdateFile(const QString &path) const
{
    if (m_updateFile.isEmpty() || !QFileInfo(path).isFile())
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    QHttpServerResponse response = QHttpServerResponse::fromFile(path);
    response.setHeader("Content-Type", "application/octet-stream");
    return response;
}

QHttpServerResponse WebSite::PaymentPage(const QHttpServerRequest &request)
{
    return Html(QStringLiteral("Sanal POS"),
                QStringLiteral("<h1>Sanal POS Ödeme</h1><table>"
                               "<tr><td>Cari No</td><td id=\"carino\">%1</td></tr>"
                               "<tr><td>Firma</td><td id=\"firmasi\">%2</td></tr>"
                               "<tr><td>Şube</td><td id=\"sube\">%3</td></tr>"
                               "<tr><td>Hesap Durumu</td><td id=\"bakiye\">%4</td></tr></table>")
                    .arg(QueryValue(request, "carino").toHtmlEscaped(), QueryValue(request, "firmasi").toHtmlEscaped(),
                         QueryValue(request, "sube").toHtmlEscaped(), QueryValue(request, "bakiye").toHtmlEscaped()));
}
