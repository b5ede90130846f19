/*
 * Starts the server process from its command-line options. Notify and sign-update are one-shot
 * commands that run before any database or listener is opened. Otherwise the database is migrated
 * and, when asked, filled with demo data. The TLS configuration is then loaded, and the method
 * server and the web site are started. The event loop runs until a termination signal makes the
 * server shut down. Workers are then awaited and the server and the database connection of this
 * thread are torn down in that order.
 */
#include "appserver/db/database.h"
#include "appserver/db/dberror.h"
#include "appserver/db/migrations.h"
#include "appserver/demo/demodata.h"
#include "appserver/net/adminclient.h"
#include "appserver/net/appserver.h"
#include "appserver/net/calllog.h"
#include "appserver/net/signalwatcher.h"
#include "appserver/net/tlsconfiguration.h"
#include "appserver/serveroptions.h"
#include "appserver/web/updatesigner.h"
#include "appserver/web/website.h"
#include "platform/wire/errors.h"
#include "protocol/kimlik.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

void Print(const QString &line)
{
    // Flushing shows each line at once, even when stdout is a pipe and would otherwise be
    // buffered.
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int Notify(const ServerOptions &options)
{
    try {
        // With no text the notification carries true; otherwise it carries the text.
        const QJsonValue message = options.notifyText.isEmpty() ? QJsonValue(true) : QJsonValue(options.notifyText);
        const int reached =
            SendAdminNotify(options.listenAddress, options.listenPort, options.notifyCarino, message, options.tlsCert);
        Print(QStringLiteral("notified %1 channel(s)").arg(reached));
        return 0;
    } catch (const wire::Error &error) {
        LogLine(QStringLiteral("notify failed: ") + error.Text());
        return 1;
    }
}

int SignUpdate(const ServerOptions &options)
{
    QString publicKey;
    QString error;
    // On success SignUpdateFile fills publicKey, and on failure it fills error; only the matching
    // one is printed.
    if (!SignUpdateFile(options.signKey, options.signFile, &publicKey, &error)) {
        LogLine(QStringLiteral("sign-update: ") + error);
        return 1;
    }
    Print(QStringLiteral("signed %1.sig  public key: %2").arg(options.signFile, publicKey));
    return 0;
}

void PrepareDatabase(Database &database, const ServerOptions &options)
{
    const QSqlDatabase db = database.Connection();
    // Migration runs before the demo checks, so IsEmpty and Fill see the current schema.
    Migrate(db);
    if (!options.demo)
        return;
    // Demo data is added only to an empty database; existing data is never overwritten.
    if (demodata::IsEmpty(db))
        demodata::Fill(db, options.demoItems);
    else
        Print(QStringLiteral("demo: the database already holds data; it is kept"));
    const QString user = options.demoUser.isEmpty() ? QString::fromLatin1(demodata::DefaultUser) : options.demoUser;
    const QString computerId = BilgisayarIdAl();
    // With an empty computer id no demo login is bound, but the server still starts.
    if (computerId.isEmpty()) {
        Print(QStringLiteral("demo: this computer has no id (no disk serial, no network adapter); nothing bound"));
        return;
    }
    const demodata::DemoLogin login = demodata::BindComputer(db, user, computerId);
    Print(QStringLiteral("demo user: %1  password: %2  computer id: %3").arg(login.user, login.password, login.computerId));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelvan-appserver"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));

    QString error;
    const std::optional<ServerOptions> parsed = ParseServerOptions(app.arguments(), &error);
    if (!parsed) {
        LogLine(error);
        // Exit code 2 marks bad arguments; 1 marks a runtime failure.
        return 2;
    }
    const ServerOptions &options = *parsed;
    if (options.command == ServerOptions::Command::Notify)
        return Notify(options);
    if (options.command == ServerOptions::Command::SignUpdate)
        return SignUpdate(options);
    SetCallLogEnabled(!options.quiet);

    // Only PrepareDatabase is inside the try, so a DbError thrown by this constructor is not
    // caught here.
    Database database(options.dbPath);
    try {
        PrepareDatabase(database, options);
    } catch (const DbError &failure) {
        LogLine(QStringLiteral("database: ") + QString::fromUtf8(failure.what()));
        return 1;
    }

    std::optional<QSslConfiguration> tls;
    // TLS is on only when a certificate is given. A certificate that cannot be loaded stops
    // startup rather than falling back to plain connections.
    if (!options.tlsCert.isEmpty()) {
        tls = ServerTlsConfiguration(options.tlsCert, options.tlsKey, &error);
        if (!tls) {
            LogLine(error);
            return 1;
        }
    }
    auto server =
        std::make_unique<AppServer>(database, options.workers, options.frameTimeoutMs, options.clientVersion, tls);
    if (!server->Listen(options.listenAddress, options.listenPort, &error)) {
        LogLine(QStringLiteral("cannot listen on %1:%2: %3").arg(options.listenAddress.toString()).arg(options.listenPort).arg(error));
        return 1;
    }
    // A web request must arrive whole as quickly as a frame, and never takes longer than 10 s.
    WebSite site(database, options.updateFile, qMin(options.frameTimeoutMs, 10000));
    // Web port 0 turns the plain web listener off. A failure to listen on a port that was asked
    // for is fatal.
    if (options.webPort != 0 && !site.Listen(options.webAddress, options.webPort, &error)) {
        LogLine(error);
        return 1;
    }
    // The TLS web listener needs both a TLS port and a loaded configuration. If it fails, the
    // error is only logged and the rest keeps running without the payment page.
    if (options.tlsPort != 0 && tls && !site.ListenTls(options.webAddress, options.tlsPort, *tls, &error))
        LogLine(QStringLiteral("payment page off: ") + error);
    // Ports are read back from the site, so only listeners that actually opened are reported.
    if (site.Port() != 0)
        Print(QStringLiteral("web %1:%2").arg(options.webAddress.toString()).arg(site.Port()));
    if (site.TlsPort() != 0)
        Print(QStringLiteral("tls %1:%2").arg(options.webAddress.toString()).arg(site.TlsPort()));
    if (tls)
        Print(QStringLiteral("method port and channel over TLS"));
    Print(QStringLiteral("listening %1:%2").arg(options.listenAddress.toString()).arg(server->Port()));

    SignalWatcher signalWatcher;
    // A termination signal asks the server to shut down, and its Stopped signal ends the event
    // loop. The process therefore exits only after the server reports that it has stopped.
    QObject::connect(&signalWatcher, &SignalWatcher::TerminationRequested, server.get(), &AppServer::Shutdown);
    QObject::connect(server.get(), &AppServer::Stopped, &app, &QCoreApplication::quit);
    const int code = app.exec();
    // Workers are awaited before the server is destroyed. The server is reset before this thread's
    // database connection is closed.
    server->WaitForWorkers();
    server.reset();
    database.CloseThisThread();
    return code;
}
