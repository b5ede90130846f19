#pragma once

#include <QString>

#include <stdexcept>

// A server answer that lacks what the caller reads, or has it in another type; the text names
// the field, in Turkish, for the user.
class VeriHatasi : public std::runtime_error
{
public:
    explicit VeriHatasi(const QString &metin)
        : std::runtime_error(metin.toStdString())
        , m_metin(metin)
    {}
    QString Metin() const { return m_metin; }

private:
    QString m_metin;
};
