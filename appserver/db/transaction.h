#pragma once

#include <QSqlDatabase>

// One write transaction; rolled back unless Commit() ran. On SQLite it takes the write
// lock at BEGIN (IMMEDIATE), so two writers wait for each other instead of failing late.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void Commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
