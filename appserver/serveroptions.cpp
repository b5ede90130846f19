#include "appserver/serveroptions.h"

#include <QCommandLineParser>

namespace {

bool ParsePort(const QString &text, quint16 *port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

QHostAddress ParseAddress(QString host)
{
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    return host == QLatin1String("localhost") ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host);
}

bool ParseListen(const QString &text, ServerOptions &options)
{
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    const QHostAddress address = ParseAddress(text.left(colon));
    if (address.isNull())
        return false;
    options.listenAddress = address;
    return ParsePort(text.mid(colon + 1), &options.listenPort);
}

bool ParsePositive(const QString &text, int *value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (!ok || parsed <= 0)
        return false;
    *value = parsed;
    return true;
}

bool ParseClientVersion(const QString &text, int *version)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (!ok || parsed < 1 || parsed > 999)
        return false;
    *version = parsed;
    return true;
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Zelvan Oto Parts B2B application server and web-site stand-in.\n"
        "  zelvan-appserver [options]                        serve\n"
        "  zelvan-appserver notify [options]                 push a notification to the running server\n"
        "  zelvan-appserver sign-update --key KEY.pem FILE   write FILE.sig, the update site's signature"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("nothing to serve, \"notify\", or \"sign-update\" and the file"));
    const QCommandLineOption listen("listen", "Address and port of the method endpoint (default 127.0.0.1:9091; port 0 picks a free port and prints it). For notify: the running server's endpoint, loopback only.", "ADDR:PORT");
    const QCommandLineOption db("db", "SQLite database file (default zelvan.sqlite).", "PATH");
    const QCommandLineOption demo("demo", "Fill an empty database with the demo data set.");
    const QCommandLineOption demoItems("demo-items", "Number of stock items of the demo data (default 5000).", "N");
    const QCommandLineOption demoUser("demo-user", "Demo user bound to this computer: BAYI3 (type 3 dealer, the default), BAYI4 (type 4 dealer), SATICI1 or SATICI2 (salespersons of types 1 and 2).", "NAME");
    const QCommandLineOption webListen(
        "web-listen",
        "Address of the web-site stand-in and the payment page (default 127.0.0.1; 0.0.0.0 for every interface).",
        "ADDR");
    const QCommandLineOption webPort("web-port", "Port of the web-site stand-in (default 8080, 0 off).", "N");
    const QCommandLineOption tlsPort("tls-port", "Port of the payment page over TLS (default 8443, 0 off).", "N");
    const QCommandLineOption tlsCert("tls-cert",
                                     "PEM certificate (with its chain) of this server. With it and --tls-key the "
                                     "method port and the notification channel speak TLS only, and the payment page is "
                                     "served. For notify: the running server's certificate, to reach it over TLS.",
                                     "PATH");
    const QCommandLineOption tlsKey("tls-key", "PEM private key of the certificate.", "PATH");
    const QCommandLineOption updateFile("update-file",
                                        "File served as /exe/TorvexSetup.exe, with its detached signature FILE.sig as "
                                        "/exe/TorvexSetup.exe.sig (404 without them).",
                                        "PATH");
    const QCommandLineOption frameTimeout("frame-timeout-ms", "Time a client has to complete a frame (default 60000).", "MS");
    const QCommandLineOption workers("workers", "Worker threads for method calls (default 8).", "N");
    const QCommandLineOption clientVersion("client-version", "Client version this server expects and sends to every computer at login, 1..999 (default 3); any other makes the client update itself.", "N");
    const QCommandLineOption quiet("quiet", "No log line per call.");
    const QCommandLineOption carino("carino", "notify: only the channels of this customer (default: all).", "N");
    const QCommandLineOption text("text", "notify: the message text.", "T");
    const QCommandLineOption key(
        "key", "sign-update: the Ed25519 private key (PEM, openssl genpkey -algorithm ed25519).", "PATH");
    parser.addOptions({listen, db, demo, demoItems, demoUser, webListen, webPort, tlsPort, tlsCert, tlsKey, updateFile,
                       frameTimeout, workers, clientVersion, quiet, carino, text, key});
    parser.process(arguments);

    ServerOptions options;
    auto fail = [&](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    const QStringList positional = parser.positionalArguments();
    if (positional.size() == 1 && positional.first() == QLatin1String("notify")) {
        options.command = ServerOptions::Command::Notify;
    } else if (positional.size() == 2 && positional.first() == QLatin1String("sign-update")) {
        options.command = ServerOptions::Command::SignUpdate;
        options.signFile = positional.at(1);
        options.signKey = parser.value(key);
        if (options.signKey.isEmpty())
            return fail(QStringLiteral("sign-update wants --key"));
    } else if (!positional.isEmpty()) {
        return fail(QStringLiteral("unknown command: %1").arg(positional.join(u' ')));
    }
    if (parser.isSet(listen) && !ParseListen(parser.value(listen), options))
        return fail(QStringLiteral("--listen wants ADDRESS:PORT, got %1").arg(parser.value(listen)));
    if (parser.isSet(db))
        options.dbPath = parser.value(db);
    options.demo = parser.isSet(demo);
    if (parser.isSet(demoItems) && !ParsePositive(parser.value(demoItems), &options.demoItems))
        return fail(QStringLiteral("--demo-items wants a positive number"));
    options.demoUser = parser.value(demoUser);
    if (parser.isSet(webListen)) {
        options.webAddress = ParseAddress(parser.value(webListen));
        if (options.webAddress.isNull())
            return fail(QStringLiteral("--web-listen wants an address, got %1").arg(parser.value(webListen)));
    }
    if (parser.isSet(webPort) && !ParsePort(parser.value(webPort), &options.webPort))
        return fail(QStringLiteral("--web-port wants a port number"));
    if (parser.isSet(tlsPort) && !ParsePort(parser.value(tlsPort), &options.tlsPort))
        return fail(QStringLiteral("--tls-port wants a port number"));
    options.tlsCert = parser.value(tlsCert);
    options.tlsKey = parser.value(tlsKey);
    if (options.command == ServerOptions::Command::Serve && options.tlsCert.isEmpty() != options.tlsKey.isEmpty())
        return fail(QStringLiteral("--tls-cert and --tls-key go together"));
    options.updateFile = parser.value(updateFile);
    if (parser.isSet(frameTimeout) && !ParsePositive(parser.value(frameTimeout), &options.frameTimeoutMs))
        return fail(QStringLiteral("--frame-timeout-ms wants a positive number"));
    if (parser.isSet(workers) && !ParsePositive(parser.value(workers), &options.workers))
        return fail(QStringLiteral("--workers wants a positive number"));
    if (parser.isSet(clientVersion) && !ParseClientVersion(parser.value(clientVersion), &options.clientVersion))
        return fail(QStringLiteral("--client-version wants a number from 1 to 999, got %1").arg(parser.value(clientVersion)));
    options.quiet = parser.isSet(quiet);
    if (parser.isSet(carino) && !ParsePositive(parser.value(carino), &options.notifyCarino))
        return fail(QStringLiteral("--carino wants a customer number"));
    options.notifyText = parser.value(text);
    return options;
}
