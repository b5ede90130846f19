#pragma once

#include "client/util/cagrisonucu.h"
#include "platform/ui/async.h"

#include <QPointer>
#include <QWidget>

#include <utility>

class GridView;
class TGifResim;

// The tab-load pattern: while a worker loads (a SunucuIsi), the tab's busy animation plays and
// its grid keeps the rows it shows, disabled. The completion, on the user-interface thread once
// the controls are back, gets the load's CagriSonucu and swaps the new table in with one
// assignment: the grid sees one model reset per load. One load per tab at a time. A member of
// the window it serves, so it lives as long as the completions that refer to it; a completion
// arriving after the window is gone is dropped.
class SekmeYukleme
{
public:
    SekmeYukleme(QWidget *sahip, GridView *grid, TGifResim *animasyon = nullptr);

    void SetAnimasyon(TGifResim *animasyon) { m_animasyon = animasyon; }

    // Starts a load; false (and nothing started) while the previous one still runs.
    template<class Is, class Bitince>
    bool Baslat(Is is, Bitince bitince)
    {
        if (m_calisiyor || !m_sahip)
            return false;
        basla();
        AsyncRun(IoPool(), m_sahip.data(), std::move(is), [this, bitince = std::move(bitince)](auto sonuc) mutable {
            bitir();
            bitince(std::move(sonuc));
        });
        return true;
    }

private:
    void basla();
    void bitir();

    QPointer<QWidget> m_sahip;
    QPointer<GridView> m_grid;
    QPointer<TGifResim> m_animasyon;
    bool m_calisiyor = false;
};

// A failed load as the tabs report it: an answer that does not hold what the tab reads with its
// own text, anything else with the connection-failure message.
void YuklemeHatasiGoster(const CagriHatasi &hata);
