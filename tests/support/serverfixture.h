#pragma once

#include "platform/wire/connection.h"
#include "platform/wire/transportsecurity.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// Runs the real zelvan-appserver on a free loopback port with a fresh database file (demo
// data by default) and stops it with SIGTERM. With the demo data its connections sign in as the
// demo dealer; they share one session, taken when the server starts.
class ServerFixture
{
public:
    struct Options
    {
        bool demo = true;
        QStringList extraArguments; // e.g. {"--frame-timeout-ms", "500"}
        bool web = false;           // the plain web site on a free port
        // With --tls-cert and --tls-key among the arguments: the PEM file of the authority
        // that issued the certificate; connections then speak TLS and trust it.
        QString trustedAuthority = {};
        bool keepLog = false; // the server logs every call and the test may read it (Log())
    };

    ServerFixture() : ServerFixture(Options{}) {}
    explicit ServerFixture(Options options);
    ~ServerFixture();
    ServerFixture(const ServerFixture &) = delete;
    ServerFixture &operator=(const ServerFixture &) = delete;

    // Starts the server and waits until it listens; false with a reason in Error().
    bool Start();
    int Stop(); // SIGTERM, wait; the exit code (-1 when it had to be killed)
    // Stops the server and starts it again on the same port and database.
    bool Restart();
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }

    quint16 Port() const { return m_port; }
    quint16 WebPort() const { return m_webPort; }
    QString DatabasePath() const { return m_dir.filePath("server.sqlite"); }
    QString DemoUser() const { return m_demoUser; }
    QString DemoPassword() const { return m_demoPassword; }
    QString ComputerId() const { return m_computerId; } // bound to the demo user
    QString Error() const { return m_error; }

    // Runs one statement on the server's database file, beside the running server.
    bool Sql(const QString &statement, const QVariantList &values = {}) const { return Execute(statement, values) >= 0; }

    wire::Connection Connection() const; // signed in as the demo dealer; parameters only, closed
    wire::Connection OpenConnection() const;
    wire::Connection Anonymous() const; // no credentials: a connection that has not signed in
    // Binds the computer id to the named user in the database (demo users share the password
    // "1234"); false with a reason in Error().
    bool Bind(const QString &user, const QString &computerId);
    // Runs one statement on the server's database file, as data written by other means would
    // be: the rows it changed, or -1 with a reason in Error().
    int Execute(const QString &statement, const QVariantList &values = {}) const;
    // A connection that signs in as the user from the computer, with its own session.
    wire::Connection SignedIn(const QString &user, const QString &computerId,
                              const QString &password = QStringLiteral("1234")) const;
    qint64 ProcessId() const { return m_process.processId(); }
    QString Log(); // everything the server wrote so far, with keepLog

private:
    bool StartOn(quint16 port);
    bool SignInTemplate();

    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_webPort = 0;
    QString m_demoUser;
    QString m_demoPassword;
    QString m_computerId;
    mutable QString m_error;
    QString m_log;
    wire::Connection m_template;
};
