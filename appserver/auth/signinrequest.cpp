#include "appserver/auth/signinrequest.h"

#include "appserver/auth/signin.h"
#include "appserver/methods/authorisation.h"

#include <stdexcept>

namespace {

// Credentials longer than any real one are not looked at.
constexpr qsizetype MaxCredentialLength = 256;

QString Member(const QJsonObject &hello, const char *name)
{
    const QString value = hello.value(QLatin1String(name)).toString();
    return value.size() > MaxCredentialLength ? QString() : value;
}

} // namespace

SignInRequest::SignInRequest(const QJsonObject &hello)
    : m_user(Member(hello, "user"))
    , m_password(Member(hello, "password"))
    , m_token(Member(hello, "token"))
    , m_computerId(Member(hello, "computer"))
    , m_channel(hello.contains(QLatin1String("channel")))
{
    const QJsonValue carino = hello.value(QLatin1String("carino"));
    if (carino.isDouble())
        m_namedCustomer = carino.toInt();
    else if (carino.isString())
        m_namedCustomer = carino.toString().toInt();
}

void SignInRequest::Run(const QSqlDatabase &db)
{
    try {
        if (ByPassword()) {
            const signin::Result result = signin::WithPassword(db, m_user, m_password, m_computerId);
            m_caller = result.user;
            m_newToken = result.token;
        } else {
            m_caller = signin::WithToken(db, m_token, m_computerId);
        }
        if (m_channel && m_caller)
            DecideChannel(db);
    } catch (const std::exception &) {
        m_failed = true;
        m_caller.reset();
    }
}

// A channel that names a customer hears it only when the user may act for it; one that names
// none hears its dealer's own customer, everything (type 2) or what is meant for everybody.
void SignInRequest::DecideChannel(const QSqlDatabase &db)
{
    if (!m_caller->aktif)
        return;
    if (m_namedCustomer && *m_namedCustomer != 0) {
        m_channelAllowed = authorisation::MayActFor(db, *m_caller, *m_namedCustomer);
        m_channelCustomer = *m_namedCustomer;
        return;
    }
    m_channelAllowed = true;
    if (!m_caller->IsSalesperson())
        m_channelCustomer = m_caller->carino;
    else if (m_caller->SeesEveryCustomer())
        m_channelCustomer = EveryCustomer;
}
