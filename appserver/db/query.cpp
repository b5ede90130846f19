/*
 * Wraps QSqlQuery so that each statement is prepared, bound positionally and executed, with any
 * failure thrown as a DbError carrying the driver's text and the SQL.
 */
#include "appserver/db/query.h"

#include "appserver/db/dberror.h"

#include <QSqlError>

QSqlQuery Run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(db);
    // Callers walk results once with next(), so rows need not be cached for going back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError("prepare failed: " + query.lastError().text().toStdString() + " in " + sql.toStdString());
    for (const QVariant &value : binds) {
        // A null QString would reach SQL as NULL; text here is always meant as text.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            query.addBindValue(QStringLiteral(""));
        else
            query.addBindValue(value);
    }
    if (!query.exec())
        throw DbError("statement failed: " + query.lastError().text().toStdString() + " in " + sql.toStdString());
    return query;
}

QVariant Scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery query = Run(db, sql, binds);
    // No row gives an invalid QVariant; a row holding NULL, such as MAX over an empty table, gives
    // a null one.
    return query.next() ? query.value(0) : QVariant();
}
