/*
 * Runs a small HTTP server on a free loopback port and answers each route from members the test
 * sets. The echo page works through a failure count first, then a queue of answers, then a
 * standing body. The update file and its signature are served as raw bytes. Two redirect paths
 * return 302 Found and point to the real file and signature. Request counters and the last
 * request's headers let a test check what the client asked for.
 */
#include "webstandin.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

WebStandIn::WebStandIn()
{
    // Takes no request argument, so nothing about the request is kept beyond the counter.
    m_server.route("/ip.php", [this] {
        // Counted before the failure check, so requests answered with 500 are counted too.
        ++m_ipRequests;
        // Failures are used up before any queued answer. With SetIpAnswer("a", 2) and one queued
        // "b", the answers are 500, 500, "b", then "a" from then on.
        if (m_ipFailures > 0) {
            --m_ipFailures;
            return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
        }
        return QHttpServerResponse("text/plain", m_ipQueue.isEmpty() ? m_ipBody : m_ipQueue.takeFirst());
    });
    // The longer paths first: a route's path also matches the paths it starts.
    m_server.route("/exe/TorvexSetup.exe.sig", [this] {
        // Only a never-set (null) signature gives 404. A set but empty array is served as an empty
        // body.
        if (m_signature.isNull())
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse("application/octet-stream", m_signature);
    });
    m_server.route("/tasindi/exe/TorvexSetup.exe.sig", [this] {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        // The Location is absolute and built from Base() when the request arrives, so it carries
        // the port that listen chose.
        response.setHeader("Location", (Base() + "/exe/TorvexSetup.exe.sig").toUtf8());
        return response;
    });
    m_server.route("/exe/TorvexSetup.exe", [this](const QHttpServerRequest &request) {
        ++m_setupRequests;
        // Overwritten on each request, so SetupHeader sees only the latest download.
        m_setupHeaders = request.headers();
        // The status comes from the int given to SetSetup and stays 404 until SetSetup is called.
        return QHttpServerResponse("application/octet-stream", m_setupBody,
                                   QHttpServerResponse::StatusCode(m_setupStatus));
    });
    // Moves the update file elsewhere, as a site behind a redirect would.
    m_server.route("/tasindi/exe/TorvexSetup.exe", [this] {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
        response.setHeader("Location", (Base() + "/exe/TorvexSetup.exe").toUtf8());
        return response;
    });
    // Port 0 lets the system pick a free port, and listen returns the port it bound. Base()
    // depends on this value.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

QString WebStandIn::Base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void WebStandIn::SetIpAnswer(const QByteArray &body, int failures)
{
    m_ipBody = body;
    m_ipFailures = failures;
}

void WebStandIn::SetSetup(const QByteArray &body, int status)
{
    m_setupBody = body;
    m_setupStatus = status;
}

QByteArray WebStandIn::SetupHeader(const QByteArray &name) const
{
    for (const auto &header : m_setupHeaders) {
        // The name is matched case-insensitively and the first match wins. An empty array comes
        // back when no request has been made or the header is absent.
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}
