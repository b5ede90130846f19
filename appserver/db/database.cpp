#include "appserver/db/database.h"

#include "appserver/db/dberror.h"
#include "appserver/db/query.h"

#include <QSqlError>
#include <QThread>

#include <atomic>

// Owns the named connection of one thread; deleted by QThreadStorage when the thread ends.
class ThreadConnection
{
public:
    explicit ThreadConnection(QString name) : m_name(std::move(name)) {}
    ~ThreadConnection()
    {
        {
            // The handle is scoped so that no QSqlDatabase copy is alive when removeDatabase runs.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    const QString &Name() const { return m_name; }

private:
    QString m_name;
};

Database::Database(QString path) : m_path(std::move(path)) {}

Database::~Database()
{
    CloseThisThread();
}

QSqlDatabase Database::Connection()
{
    if (m_connections.hasLocalData())
        return QSqlDatabase::database(m_connections.localData()->Name(), false);

    // The counter keeps names distinct even when a thread id is reused by a later thread.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("zelvan-%1-%2")
                             .arg(quintptr(QThread::currentThreadId()), 0, 16)
                             .arg(serial.fetch_add(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_path);
    if (!db.open()) {
        const QString error = db.lastError().text();
        // The local handle is released first so that the failed connection can be removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError("cannot open " + m_path.toStdString() + ": " + error.toStdString());
    }
    m_connections.setLocalData(new ThreadConnection(name));
    Run(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    Run(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    Run(db, QStringLiteral("PRAGMA busy_timeout=10000"));
    Run(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    return db;
}

void Database::CloseThisThread()
{
    if (m_connections.hasLocalData())
        m_connections.setLocalData(nullptr);
}
