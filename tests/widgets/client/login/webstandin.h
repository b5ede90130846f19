#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QPair>
#include <QString>

// A small web site on a free loopback port for the login tests: the address-echo page and the
// update file with its signature, with answers the test chooses.
class WebStandIn
{
public:
    WebStandIn();

    QString Base() const; // "http://127.0.0.1:<port>", no trailing "/"

    // The echo page fails with status 500 for the first `failures` requests, then answers body.
    void SetIpAnswer(const QByteArray &body, int failures = 0);
    // Answers used one per request before the standing answer.
    void QueueIpAnswers(const QList<QByteArray> &bodies) { m_ipQueue += bodies; }
    int IpRequests() const { return m_ipRequests; }

    void SetSetup(const QByteArray &body, int status = 200);
    // The detached signature served beside the update file (404 until set).
    void SetSetupSignature(const QByteArray &signature) { m_signature = signature; }
    int SetupRequests() const { return m_setupRequests; }
    QByteArray SetupHeader(const QByteArray &name) const;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    QByteArray m_ipBody = "203.0.113.7";
    int m_ipFailures = 0;
    QList<QByteArray> m_ipQueue;
    int m_ipRequests = 0;
    QByteArray m_setupBody;
    int m_setupStatus = 404;
    int m_setupRequests = 0;
    QByteArray m_signature;
    QList<QPair<QByteArray, QByteArray>> m_setupHeaders;
};
