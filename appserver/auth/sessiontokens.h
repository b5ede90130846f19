#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Session tokens: 256 random bits, handed out once after a password sign-in and stored only as
// a hash, bound to the user and the computer id; a token unused for IdleHours ends.
namespace sessiontokens {

inline constexpr int IdleHours = 12;

// A new token for the user on that computer; also clears the ended tokens of every user.
QString Issue(const QSqlDatabase &db, int sirano, const QString &computerId);

// The user of a live token presented from its own computer; its idle time starts again.
std::optional<int> Use(const QSqlDatabase &db, const QString &token, const QString &computerId);

} // namespace sessiontokens
