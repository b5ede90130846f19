/*
 * Issues and checks session tokens kept in table oturumlar, where only the token's SHA-256 hex
 * digest is stored, along with the user, the computer id and the last use in epoch seconds. Issue
 * clears idle rows and inserts the new one in one transaction. Use finds the row by digest,
 * deletes it once idle too long, and otherwise refreshes the last use at most once per
 * TouchSeconds.
 */
#include "appserver/auth/sessiontokens.h"

#include "appserver/db/query.h"
#include "appserver/db/transaction.h"
#include "protocol/sodium.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <sodium.h>

namespace sessiontokens {
namespace {

constexpr int TokenBytes = 32;
constexpr qint64 IdleSeconds = qint64(IdleHours) * 3600;
// The last use is written at most once a minute, so that reconnects do not each write.
constexpr qint64 TouchSeconds = 60;

QString Digest(const QString &token)
{
    // Tokens are Base64url text, which is plain ASCII, so the Latin-1 conversion loses nothing and
    // equal tokens always give equal digests.
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

qint64 Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

QString Issue(const QSqlDatabase &db, int sirano, const QString &computerId)
{
    EnsureSodium();
    QByteArray random(TokenBytes, Qt::Uninitialized);
    randombytes_buf(random.data(), size_t(random.size()));
    const QString token =
        QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    Transaction transaction(db);
    Run(db, "DELETE FROM oturumlar WHERE sonkullanim < ?", {Now() - IdleSeconds});
    Run(db, "INSERT INTO oturumlar (ozet, kullanici, bilgisayarid, sonkullanim) VALUES (?, ?, ?, ?)",
        {Digest(token), sirano, computerId, Now()});
    transaction.Commit();
    return token;
}

std::optional<int> Use(const QSqlDatabase &db, const QString &token, const QString &computerId)
{
    // An empty or oversized value never reaches the hash or the database.
    if (token.isEmpty() || token.size() > 128)
        return std::nullopt;
    const QString digest = Digest(token);
    QSqlQuery found = Run(db, "SELECT kullanici, bilgisayarid, sonkullanim FROM oturumlar WHERE ozet = ?", {digest});
    if (!found.next() || found.value(1).toString() != computerId)
        return std::nullopt;
    const int sirano = found.value(0).toInt();
    const qint64 lastUse = found.value(2).toLongLong();
    // With IdleHours 12 the limit is 43200 seconds, so a last use 43201 seconds ago ends the
    // session and its row is deleted.
    if (Now() - lastUse > IdleSeconds) {
        Run(db, "DELETE FROM oturumlar WHERE ozet = ?", {digest});
        return std::nullopt;
    }
    if (Now() - lastUse >= TouchSeconds)
        Run(db, "UPDATE oturumlar SET sonkullanim = ? WHERE ozet = ?", {Now(), digest});
    return sirano;
}

} // namespace sessiontokens
