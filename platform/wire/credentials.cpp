/*
 * Holds one sign-in behind a mutex and turns it into hello members. After a successful hello,
 * Accept swaps the password for the server's token, so later hellos from every sharer send the
 * token instead.
 */
#include "platform/wire/credentials.h"

#include <QMutexLocker>

namespace wire {

bool Credentials::IsCredentialParam(const QString &name)
{
    return name == QLatin1StringView(UserParam) || name == QLatin1StringView(PasswordParam) ||
           name == QLatin1StringView(ComputerParam) || name == QLatin1StringView(TokenParam);
}

void Credentials::Set(const QString &name, const QString &value)
{
    const QMutexLocker lock(&m_mutex);
    // The computer id can change without dropping a held token.
    if (name == QLatin1StringView(UserParam)) {
        m_user = value;
        m_token.clear();
    } else if (name == QLatin1StringView(PasswordParam)) {
        m_password = value;
        m_token.clear();
    } else if (name == QLatin1StringView(ComputerParam)) {
        m_computer = value;
    } else if (name == QLatin1StringView(TokenParam)) {
        m_token = value;
    }
}

// An unknown name reads as an empty string.
QString Credentials::Get(const QString &name) const
{
    const QMutexLocker lock(&m_mutex);
    if (name == QLatin1StringView(UserParam))
        return m_user;
    if (name == QLatin1StringView(PasswordParam))
        return m_password;
    if (name == QLatin1StringView(ComputerParam))
        return m_computer;
    if (name == QLatin1StringView(TokenParam))
        return m_token;
    return {};
}

// A token takes priority over user and password. The user and password are sent together even when
// one is empty, and the computer id is added only when one of the two sets is sent.
void Credentials::AddTo(QJsonObject &hello) const
{
    const QMutexLocker lock(&m_mutex);
    if (!m_token.isEmpty()) {
        hello.insert(QStringLiteral("token"), m_token);
    } else if (!m_user.isEmpty() || !m_password.isEmpty()) {
        hello.insert(QStringLiteral("user"), m_user);
        hello.insert(QStringLiteral("password"), m_password);
    } else {
        return;
    }
    hello.insert(QStringLiteral("computer"), m_computer);
}

// The reply is read without the lock, which is taken only to store the token. An answer other than
// auth "ok", or one with no token, leaves everything unchanged.
void Credentials::Accept(const QJsonObject &helloReply)
{
    const QString token = helloReply.value(QLatin1StringView("token")).toString();
    if (helloReply.value(QLatin1StringView("auth")).toString() != QLatin1StringView("ok") || token.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    m_token = token;
    m_password.clear();
}

} // namespace wire
