#pragma once

#include "platform/wire/connection.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// Runs the real zelvan-appserver on a free loopback port with a fresh database file (demo
// data by default) and stops it with SIGTERM.
class ServerFixture
{
public:
    struct Options
    {
        bool demo = true;
        QStringList extraArguments; // e.g. {"--frame-timeout-ms", "500"}
        bool web = false;           // the plain web site on a free port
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
    bool Sql(const QString &statement, const QVariantList &values = {}) const;

    wire::Connection Connection() const; // parameters only, closed
    wire::Connection OpenConnection() const;

private:
    bool StartOn(quint16 port);

    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_webPort = 0;
    QString m_demoUser;
    QString m_demoPassword;
    QString m_computerId;
    QString m_error;
};
