/*
 * Checks sign-in credentials against stored users. WithPassword finds the user by name, verifies
 * the hash and requires the computer id to be registered to that user before issuing a token for
 * an active user. WithToken turns a live token into the stored user and refuses inactive ones.
 */
#include "appserver/auth/signin.h"

#include "appserver/auth/passwordhash.h"
#include "appserver/auth/sessiontokens.h"
#include "appserver/db/query.h"
#include "protocol/sodium.h"

#include <sodium.h>

namespace signin {
namespace {

// Columns 0 to 5 fill Caller in its field order and column 6 is the stored hash; a NULL carino or
// saticino reads as 0.
const char *const UserColumns =
    "SELECT sirano, musteritipi, COALESCE(carino, 0), COALESCE(saticino, 0), aktif, adi, sifreozeti "
    "FROM kullanicilar ";

Caller FromRow(const QSqlQuery &row)
{
    return Caller{row.value(0).toInt(), row.value(1).toInt(),      row.value(2).toInt(),
                  row.value(3).toInt(), row.value(4).toInt() == 1, row.value(5).toString()};
}

// A hash no password matches, verified in place of a missing user's.
const QString &StandInHash()
{
    // Computed once, on first call, from a random password, so no typed password can match it.
    static const QString hash = [] {
        EnsureSodium();
        QByteArray random(32, Qt::Uninitialized);
        randombytes_buf(random.data(), size_t(random.size()));
        return passwordhash::Hash(QString::fromLatin1(random.toBase64()));
    }();
    return hash;
}

} // namespace

Result WithPassword(const QSqlDatabase &db, const QString &user, const QString &password, const QString &computerId)
{
    QSqlQuery row = Run(db, QString::fromLatin1(UserColumns) + "WHERE adi = ?", {user});
    if (!row.next()) {
        // Verifying against that hash costs the same Argon2id work as for an existing user; the
        // result is ignored and the sign-in fails.
        passwordhash::Verify(StandInHash(), password);
        return {};
    }
    const Caller caller = FromRow(row);
    const QString stored = row.value(6).toString();
    if (!passwordhash::Verify(stored, password))
        return {};
    // The password alone is not enough: this computer id must be registered to this very user.
    if (!Scalar(db, "SELECT 1 FROM bilgisayarlar WHERE bilgisayarid = ? AND kullanici = ?", {computerId, caller.sirano})
             .isValid())
        return {};
    Result result{caller, {}};
    // An inactive user is still returned as accepted but gets no token.
    if (caller.aktif)
        result.token = sessiontokens::Issue(db, caller.sirano, computerId);
    return result;
}

std::optional<Caller> WithToken(const QSqlDatabase &db, const QString &token, const QString &computerId)
{
    const std::optional<int> sirano = sessiontokens::Use(db, token, computerId);
    if (!sirano)
        return std::nullopt;
    const std::optional<Caller> caller = FindUser(db, *sirano);
    if (!caller || !caller->aktif)
        return std::nullopt;
    return caller;
}

std::optional<Caller> FindUser(const QSqlDatabase &db, int sirano)
{
    QSqlQuery row = Run(db, QString::fromLatin1(UserColumns) + "WHERE sirano = ?", {sirano});
    if (!row.next())
        return std::nullopt;
    return FromRow(row);
}

} // namespace signin
