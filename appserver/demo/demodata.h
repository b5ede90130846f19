#pragma once

#include <QSqlDatabase>
#include <QString>

// The deterministic demo data set: invented firms, brands and people, a fixed seed.
namespace demodata {

inline constexpr auto DefaultUser = "BAYI3";
inline constexpr auto DemoPassword = "1234";

struct DemoLogin
{
    QString user;
    QString password;
    QString computerId;
};

bool IsEmpty(const QSqlDatabase &db);

// Fills an empty database in one transaction; itemCount stock items (item 1 is always
// "list price 100.00, VAT 20" and customer 1, the type 3 dealer's, has the chain 10+5).
void Fill(const QSqlDatabase &db, int itemCount);

// Binds computerId to the named demo user (replacing an earlier binding of that id).
// Throws DbError when there is no such user.
DemoLogin BindComputer(const QSqlDatabase &db, const QString &user, const QString &computerId);

} // namespace demodata
