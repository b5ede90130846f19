#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

// The command line of zelvan-appserver.
struct ServerOptions
{
    enum class Command { Serve, Notify, SignUpdate };

    Command command = Command::Serve;
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 listenPort = 9091;
    QString dbPath = QStringLiteral("zelvan.sqlite");
    bool demo = false;
    int demoItems = 5000;
    QString demoUser;
    QHostAddress webAddress = QHostAddress::LocalHost; // of the web and payment ports
    quint16 webPort = 8080;
    quint16 tlsPort = 8443;
    QString tlsCert;
    QString tlsKey;
    QString updateFile;
    int frameTimeoutMs = 60000;
    int workers = 8;
    int clientVersion = 3; // expected by BuyukGetir and announced to every computer
    bool quiet = false;
    int notifyCarino = 0;
    QString notifyText;
    QString signKey;  // sign-update: the PEM private key
    QString signFile; // sign-update: the setup program
};

// Parses arguments (argv[0] first). --help and --version print and exit; a bad value
// gives an error text in *error and no options.
std::optional<ServerOptions> ParseServerOptions(const QStringList &arguments, QString *error);
