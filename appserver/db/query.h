#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Prepares, binds positionally and runs one statement; throws DbError on failure.
// Every value reaches SQL as a bound parameter, never as text in the statement.
QSqlQuery Run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {});

// The first column of the first row, or an invalid QVariant when there is no row.
QVariant Scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {});
