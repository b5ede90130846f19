#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QThreadStorage>

class ThreadConnection;

// One SQLite file, one connection per thread (named by the thread), opened on first use
// in WAL mode with foreign keys on. A thread's connection closes when the thread ends.
class Database
{
public:
    explicit Database(QString path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QSqlDatabase Connection(); // throws DbError when the file cannot be opened
    void CloseThisThread();

private:
    QString m_path;
    QThreadStorage<ThreadConnection *> m_connections;
};
