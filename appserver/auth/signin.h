#pragma once

#include "appserver/auth/caller.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Checks the credentials of a hello against the stored users, computers and session tokens.
namespace signin {

struct Result
{
    std::optional<Caller> user; // set when the credentials were accepted
    QString token;              // a new session token after a password sign-in of an active user
};

// Accepted when the password is the named user's and the computer id is bound to that user.
// An unknown user costs the same time as a known one.
Result WithPassword(const QSqlDatabase &db, const QString &user, const QString &password, const QString &computerId);

// The user of a live session token presented from the computer it was issued to.
std::optional<Caller> WithToken(const QSqlDatabase &db, const QString &token, const QString &computerId);

std::optional<Caller> FindUser(const QSqlDatabase &db, int sirano);

} // namespace signin
