/*
 * Wraps one SQL transaction in an object: the constructor begins it, Commit() ends it, and
 * destruction without a successful Commit() rolls it back.
 */
#include "appserver/db/transaction.h"

#include "appserver/db/dberror.h"
#include "appserver/db/query.h"

Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    const bool sqlite = m_db.driverName() == QLatin1String("QSQLITE");
    Run(m_db, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        Run(m_db, QStringLiteral("ROLLBACK"));
    } catch (const DbError &) {
        // the connection already lost the transaction; nothing more to undo
    }
}

void Transaction::Commit()
{
    Run(m_db, QStringLiteral("COMMIT"));
    // Cleared only after COMMIT returns, so a commit that throws still rolls back in the
    // destructor.
    m_open = false;
}
