#pragma once

#include <QString>

#include <stdexcept>

// A value sent in a call that the server does not store; its text goes to the user.
struct InvalidValue : std::runtime_error
{
    explicit InvalidValue(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
};
