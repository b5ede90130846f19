/*
 * Starts the real application server as a child process and learns its ports and demo credentials
 * from the lines it prints. It then builds a template connection that tests clone or open. Execute
 * changes the server's SQLite database directly, for setup the protocol does not offer. Start or
 * Restart must succeed before the connections are used.
 */
#include "tests/support/serverfixture.h"

#include "platform/wire/errors.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

quint16 FreePort()
{
    // The probe closes when it goes out of scope, so the port is free again but nothing reserves
    // it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

ServerFixture::ServerFixture(Options options) : m_options(std::move(options))
{
    // With keepLog, stderr is merged into stdout and collected in the log; otherwise stderr goes
    // straight to the test's output and --quiet is passed.
    m_process.setProcessChannelMode(m_options.keepLog ? QProcess::MergedChannels : QProcess::ForwardedErrorChannel);
}

ServerFixture::~ServerFixture()
{
    if (IsRunning())
        Stop();
}

bool ServerFixture::Start()
{
    return StartOn(0);
}

bool ServerFixture::Restart()
{
    Stop();
    // Reusing the previous port keeps the host and port of connections that were made before
    // valid.
    return StartOn(m_port);
}

bool ServerFixture::StartOn(quint16 port)
{
    // --web-port 0 turns the site off, so a free port is looked up here.
    QStringList arguments = {"--listen", QStringLiteral("127.0.0.1:%1").arg(port), "--db", DatabasePath(),
                             "--tls-port", "0",
                             "--web-port", m_options.web ? QString::number(FreePort()) : QStringLiteral("0")};
    if (!m_options.keepLog)
        arguments << "--quiet";
    if (m_options.demo)
        arguments << "--demo";
    arguments << m_options.extraArguments;
    m_process.start(QStringLiteral(ZELVAN_APPSERVER_PATH), arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    // A line such as "demo user: u1 password: p1 computer id: c1" fills the three demo fields.
    static const QRegularExpression demoLine(R"(^demo user: (\S+)\s+password: (\S+)\s+computer id: (\S+))");
    static const QRegularExpression portLine(R"(^(listening|web) \S+:(\d+))");
    // The server gets up to 120 s to report its port.
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            m_log += line + u'\n';
            if (const auto demo = demoLine.match(line); demo.hasMatch()) {
                m_demoUser = demo.captured(1);
                m_demoPassword = demo.captured(2);
                m_computerId = demo.captured(3);
            } else if (const auto port = portLine.match(line); port.hasMatch()) {
                if (port.captured(1) == QLatin1String("web")) {
                    m_webPort = quint16(port.captured(2).toUInt());
                } else {
                    m_port = quint16(port.captured(2).toUInt());
                    return SignInTemplate();
                }
            }
        }
        // Checked after the buffered lines are read, so a port printed just before exiting is
        // still seen.
        if (!IsRunning()) {
            m_error = QStringLiteral("zelvan-appserver ended with code %1 before listening").arg(m_process.exitCode());
            return false;
        }
        // Waits up to 200 ms per round for more output before checking again.
        m_process.waitForReadyRead(200);
    }
    m_error = QStringLiteral("zelvan-appserver did not report its port in time");
    return false;
}

int ServerFixture::Stop()
{
    // If the server is not running, the code from its last exit is returned.
    if (!IsRunning())
        return m_process.exitCode();
    m_process.terminate();
    // A crash or a stop by signal gives -1. After 30 s without exiting, the server is killed and
    // -1 is returned.
    if (m_process.waitForFinished(30000))
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.kill();
    m_process.waitForFinished(5000);
    return -1;
}

bool ServerFixture::SignInTemplate()
{
    // Without demo mode, the template carries no credentials.
    m_template = Anonymous();
    if (!m_options.demo)
        return true;
    QString computerId = m_computerId;
    // If the server printed no computer id, a "FIXTURE-" id is bound to the demo user in the
    // database first.
    if (computerId.isEmpty()) {
        computerId = QStringLiteral("FIXTURE-") + m_demoUser;
        if (!Bind(m_demoUser, computerId))
            return false;
    }
    m_template = SignedIn(m_demoUser, computerId, m_demoPassword);
    try {
        // Opening once checks that the credentials work. The status is read after Close, and
        // anything but "ok" fails Start.
        m_template.Open();
    } catch (const wire::Error &error) {
        m_error = error.Text();
        return false;
    }
    m_template.Close();
    if (m_template.SignInStatus() != QLatin1String("ok")) {
        m_error = QStringLiteral("the demo user could not sign in: ") + m_template.SignInStatus();
        return false;
    }
    return true;
}

wire::Connection ServerFixture::Anonymous() const
{
    wire::Connection connection;
    connection.SetParam("HostName", "127.0.0.1");
    connection.SetParam("Port", QString::number(m_port));
    // TLS is used only when a trusted authority is given.
    if (!m_options.trustedAuthority.isEmpty()) {
        connection.SetParam(wire::EncryptionParam, "tls");
        connection.SetParam(wire::AuthorityParam, m_options.trustedAuthority);
    }
    return connection;
}

wire::Connection ServerFixture::Connection() const
{
    // Each call returns a separate clone, so tests do not share one connection.
    return m_template.Clone();
}

wire::Connection ServerFixture::SignedIn(const QString &user, const QString &computerId, const QString &password) const
{
    wire::Connection connection = Anonymous();
    connection.SetParam(wire::Credentials::UserParam, user);
    connection.SetParam(wire::Credentials::PasswordParam, password);
    connection.SetParam(wire::Credentials::ComputerParam, computerId);
    return connection;
}

bool ServerFixture::Bind(const QString &user, const QString &computerId)
{
    // The user's sirano is taken from kullanicilar. An unknown user inserts no row, so Bind fails.
    // The current time is stored in ISO format.
    return Execute(QStringLiteral("INSERT OR REPLACE INTO bilgisayarlar (bilgisayarid, kullanici, kayittarihi) "
                                  "SELECT ?, sirano, ? FROM kullanicilar WHERE adi = ?"),
                   {computerId, QDateTime::currentDateTime().toString(Qt::ISODate), user})
           == 1;
}

int ServerFixture::Execute(const QString &statement, const QVariantList &values) const
{
    // The name comes from this object's address, so fixtures alive at the same time do not share a
    // connection.
    const QString name = QStringLiteral("fixture-%1").arg(quintptr(this));
    int changed = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DatabasePath());
        // The server may hold the file, so a locked database is retried for up to 10 s.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (query.exec())
                changed = query.numRowsAffected();
            else
                m_error = QStringLiteral("%1: %2").arg(statement, query.lastError().text());
        } else {
            m_error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Returns the affected row count, or -1 with m_error set when opening or executing fails.
    return changed;
}

wire::Connection ServerFixture::OpenConnection() const
{
    wire::Connection connection = Connection();
    connection.Open();
    return connection;
}

QString ServerFixture::Log()
{
    // Waits up to 100 ms for fresh output, then adds everything unread to the collected log.
    m_process.waitForReadyRead(100);
    m_log += QString::fromUtf8(m_process.readAll());
    return m_log;
}
