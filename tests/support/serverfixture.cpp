#include "tests/support/serverfixture.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

ServerFixture::ServerFixture(Options options) : m_options(std::move(options))
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    return StartOn(m_port);
}

bool ServerFixture::StartOn(quint16 port)
{
    // --web-port 0 turns the site off, so a free port is looked up here.
    QStringList arguments = {"--listen", QStringLiteral("127.0.0.1:%1").arg(port), "--db", DatabasePath(),
                             "--tls-port", "0", "--quiet",
                             "--web-port", m_options.web ? QString::number(FreePort()) : QStringLiteral("0")};
    if (m_options.demo)
        arguments << "--demo";
    arguments << m_options.extraArguments;
    m_process.start(QStringLiteral(ZELVAN_APPSERVER_PATH), arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    static const QRegularExpression demoLine(R"(^demo user: (\S+)\s+password: (\S+)\s+computer id: (\S+))");
    static const QRegularExpression portLine(R"(^(listening|web) \S+:(\d+))");
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (const auto demo = demoLine.match(line); demo.hasMatch()) {
                m_demoUser = demo.captured(1);
                m_demoPassword = demo.captured(2);
                m_computerId = demo.captured(3);
            } else if (const auto port = portLine.match(line); port.hasMatch()) {
                if (port.captured(1) == QLatin1String("web")) {
                    m_webPort = quint16(port.captured(2).toUInt());
                } else {
                    m_port = quint16(port.captured(2).toUInt());
                    return true;
                }
            }
        }
        if (!IsRunning()) {
            m_error = QStringLiteral("zelvan-appserver ended with code %1 before listening").arg(m_process.exitCode());
            return false;
        }
        m_process.waitForReadyRead(200);
    }
    m_error = QStringLiteral("zelvan-appserver did not report its port in time");
    return false;
}

bool ServerFixture::Sql(const QString &statement, const QVariantList &values) const
{
    const QString name = QStringLiteral("serverfixture-%1").arg(quintptr(this));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DatabasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant &value : values)
                query.addBindValue(value);
            ok = query.exec();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

int ServerFixture::Stop()
{
    if (!IsRunning())
        return m_process.exitCode();
    m_process.terminate();
    if (m_process.waitForFinished(30000))
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.kill();
    m_process.waitForFinished(5000);
    return -1;
}

wire::Connection ServerFixture::Connection() const
{
    wire::Connection connection;
    connection.SetParam("HostName", "127.0.0.1");
    connection.SetParam("Port", QString::number(m_port));
    return connection;
}

wire::Connection ServerFixture::OpenConnection() const
{
    wire::Connection connection = Connection();
    connection.Open();
    return connection;
}
