#pragma once

#include "appserver/auth/caller.h"

#include <QString>

#include <optional>

// What a connection proved in its hello; every call is judged by this, never by its parameters.
struct ConnectionIdentity
{
    std::optional<Caller> user; // none: not signed in
    QString computerId;
    // Kept only on a connection that signed in with a password: BuyukGetir answers it there.
    QString password;
};
