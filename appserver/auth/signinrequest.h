#pragma once

#include "appserver/auth/caller.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The credentials of one hello and, after Run on a worker, what the server made of them.
class SignInRequest
{
public:
    // Which customer's notifications a channel hears.
    static constexpr int EveryCustomer = 0;
    static constexpr int ForEverybodyOnly = -1; // only the messages meant for every client

    explicit SignInRequest(const QJsonObject &hello);

    bool HasCredentials() const { return ByPassword() || !m_token.isEmpty(); }
    bool ByPassword() const { return !m_user.isEmpty() || !m_password.isEmpty(); }
    bool IsChannel() const { return m_channel; }
    const QString &User() const { return m_user; }
    const QString &ComputerId() const { return m_computerId; }

    // On a worker: checks the password or the token, and for a channel the customer it names.
    void Run(const QSqlDatabase &db);

    bool Failed() const { return m_failed; } // the database could not be read
    const std::optional<Caller> &Accepted() const { return m_caller; }
    // The password the connection signed in with, kept for BuyukGetir; empty after a token.
    QString SignedInPassword() const { return m_caller && ByPassword() ? m_password : QString(); }
    const QString &NewToken() const { return m_newToken; }
    bool ChannelAllowed() const { return m_channelAllowed; }
    int ChannelCustomer() const { return m_channelCustomer; }

private:
    void DecideChannel(const QSqlDatabase &db);

    QString m_user;
    QString m_password;
    QString m_token;
    QString m_computerId;
    bool m_channel = false;
    std::optional<int> m_namedCustomer;

    bool m_failed = false;
    std::optional<Caller> m_caller;
    QString m_newToken;
    bool m_channelAllowed = false;
    int m_channelCustomer = ForEverybodyOnly;
};
