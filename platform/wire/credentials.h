#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <memory>

namespace wire {

// Who a connection signs in as: the user name and password typed at the login, or the session
// token the server handed out for them, with the computer id both are bound to. One set is
// shared by a connection, its clones and the notification channel made from it, so the token
// that one of them receives serves all of them (and the password is then forgotten).
// Thread-safe: clones live on other threads.
class Credentials
{
public:
    static constexpr const char *UserParam = "DSAuthenticationUser";
    static constexpr const char *PasswordParam = "DSAuthenticationPassword";
    static constexpr const char *ComputerParam = "DSAuthenticationComputer";
    static constexpr const char *TokenParam = "DSSessionToken";

    static bool IsCredentialParam(const QString &name);

    // Setting the user or the password drops the token: the next hello signs in anew.
    void Set(const QString &name, const QString &value);
    QString Get(const QString &name) const;

    // The members of a hello that carry these credentials (none when there are none).
    void AddTo(QJsonObject &hello) const;
    // Keeps a token from the server's answer to a hello.
    void Accept(const QJsonObject &helloReply);

private:
    mutable QMutex m_mutex;
    QString m_user;
    QString m_password;
    QString m_computer;
    QString m_token;
};

using SharedCredentials = std::shared_ptr<Credentials>;

} // namespace wire
