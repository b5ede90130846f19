#pragma once

#include <QString>

#include <stdexcept>

namespace wire {

// Base of every failure the wire layer reports.
struct Error : std::runtime_error
{
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString Text() const { return QString::fromUtf8(what()); }
};

// Transport failure: connect refused or timed out, a dropped connection, a read or write time-out.
struct ConnectionError : Error
{
    using Error::Error;
};

// The connection was not made because it would not be safe: the server's certificate could
// not be verified, or plain TCP was asked for a host other than this computer. Retrying does
// not help; the text is for the user.
struct SecurityError : ConnectionError
{
    using ConnectionError::ConnectionError;
};

// Malformed frame or value: bad length, bad JSON, a value of the wrong kind, a reply that does not fit.
// Field() names the table column or record field at fault when one is known.
struct ProtocolError : Error
{
    explicit ProtocolError(const QString &message, const QString &field = {}) : Error(message), m_field(field) {}
    QString Field() const { return m_field; }

private:
    QString m_field;
};

// The server answered the call with an error; Message() is its text for the user.
struct ServerError : Error
{
    ServerError(const QString &errorClass, const QString &message)
        : Error(message), m_class(errorClass), m_message(message)
    {
    }
    QString ErrorClass() const { return m_class; }
    QString Message() const { return m_message; }

private:
    QString m_class;
    QString m_message;
};

} // namespace wire
