#pragma once

#include "client/server/tservermethods1client.h"
#include "client/util/cagrisonucu.h"
#include "platform/wire/connection.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The one way the client calls the server. A call takes
// - the connection: the window's shared one, or a fresh clone of it (CagriBaglantisi);
// - how to open it: the opener BaglantiAc, reporting or silent, or one plain Open (CagriAcilisi);
// - a function over the proxy that makes the call(s) and returns what the caller needs,
//   checking a table result against its TabloBicimi;
// and gives back a CagriSonucu: the value, or a CagriHatasi for every way it can fail (no
// connection, a dropped one, the server's error, an answer that cannot be read or lacks a
// field). It closes what it opened and never throws.
//
// SunucuCagir runs where it is called. On the user-interface thread the window stays blocked
// as before while the call runs on a side thread, and after 200 ms it shows the wait cursor.
// SunucuIsi makes the same call a step for a worker (AsyncRun on IoPool()): it takes the clone
// on the user-interface thread, where the shared connection lives.
//
// The function over the proxy runs off the user-interface thread: it reads only values it was
// given and touches no widget and shows no message. Nothing shows a message by itself either;
// the caller shows the result's Hata() where it handles the outcome.

enum class CagriBaglantisi { Ortak, Klon };

// Bildiren: the opener's failure is reported (Hata().Goster() shows the connection-failure
// message). Sessiz: the caller reports it in its own words. Duz: one Open, no retries; its
// failure is reported with the error's text.
enum class CagriAcilisi { Bildiren, Sessiz, Duz };

// The work behind SunucuCagir: opens, runs cagri, closes; nullopt when it all went through.
std::optional<CagriHatasi> SunucuCagrisiYap(wire::Connection &bagc, CagriBaglantisi baglanti, CagriAcilisi acilis,
                                            const std::function<void(TServerMethods1Client &)> &cagri);

template<class Cagri>
auto SunucuCagir(wire::Connection &bagc, CagriBaglantisi baglanti, CagriAcilisi acilis, Cagri &&cagri)
{
    using R = std::invoke_result_t<Cagri &, TServerMethods1Client &>;
    if constexpr (std::is_void_v<R>) {
        const auto hata = SunucuCagrisiYap(bagc, baglanti, acilis, [&](TServerMethods1Client &proxy) { cagri(proxy); });
        return hata ? CagriSonucu<void>(*hata) : CagriSonucu<void>::Tamam();
    } else {
        std::optional<R> deger;
        const auto hata = SunucuCagrisiYap(bagc, baglanti, acilis,
                                           [&](TServerMethods1Client &proxy) { deger.emplace(cagri(proxy)); });
        return hata ? CagriSonucu<R>(*hata) : CagriSonucu<R>(std::move(*deger));
    }
}

template<class Cagri>
auto SunucuIsi(const wire::Connection &bagc, CagriAcilisi acilis, Cagri cagri)
{
    auto klon = std::make_shared<wire::Connection>(bagc.Clone());
    return [klon, acilis, cagri = std::move(cagri)]() mutable {
        return SunucuCagir(*klon, CagriBaglantisi::Ortak, acilis, cagri);
    };
}
