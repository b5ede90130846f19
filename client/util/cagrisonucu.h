#pragma once

#include "client/util/cagrihatasi.h"

#include <optional>
#include <utility>

// The value a server call returned, or why there is none. A default-made result is a failure
// (a step that could not run).
template<class T>
class CagriSonucu
{
public:
    CagriSonucu() = default;
    CagriSonucu(T deger)
        : m_deger(std::move(deger))
    {}
    CagriSonucu(CagriHatasi hata)
        : m_hata(std::move(hata))
    {}

    explicit operator bool() const { return m_deger.has_value(); }
    T &operator*() { return *m_deger; }
    const T &operator*() const { return *m_deger; }
    T *operator->() { return &*m_deger; }
    const T *operator->() const { return &*m_deger; }
    const CagriHatasi &Hata() const { return m_hata; }

private:
    std::optional<T> m_deger;
    CagriHatasi m_hata;
};

template<>
class CagriSonucu<void>
{
public:
    CagriSonucu() = default;
    CagriSonucu(CagriHatasi hata)
        : m_hata(std::move(hata))
    {}
    static CagriSonucu Tamam()
    {
        CagriSonucu sonuc;
        sonuc.m_tamam = true;
        return sonuc;
    }

    explicit operator bool() const { return m_tamam; }
    const CagriHatasi &Hata() const { return m_hata; }

private:
    bool m_tamam = false;
    CagriHatasi m_hata;
};
