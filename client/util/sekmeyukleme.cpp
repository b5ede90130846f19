/*
 * Starts and ends a tab load's busy state and reports a failed load.
 */
#include "client/util/sekmeyukleme.h"

#include "client/util/mesajlar.h"
#include "platform/grid/gridview.h"
#include "platform/ui/gifresim.h"
#include "platform/ui/mesajgoster.h"

SekmeYukleme::SekmeYukleme(QWidget *sahip, GridView *grid, TGifResim *animasyon)
    : m_sahip(sahip), m_grid(grid), m_animasyon(animasyon)
{
}

void SekmeYukleme::basla()
{
    m_calisiyor = true;
    if (m_animasyon)
        m_animasyon->GosterAnim();
    if (m_grid)
        m_grid->setEnabled(false);
}

void SekmeYukleme::bitir()
{
    if (m_grid)
        m_grid->setEnabled(true);
    if (m_animasyon)
        m_animasyon->GizleDurdur();
    // Cleared last, so Baslat refuses a new load until the grid and animation are restored.
    m_calisiyor = false;
}

void YuklemeHatasiGoster(const CagriHatasi &hata)
{
    // Protokol and Veri errors go through Goster, which respects bildirilir. Every other kind
    // always gets the connection message.
    if (hata.CevapSorunu())
        hata.Goster();
    else
        MesajGoster(BaglantiHatasiMesaji, MesajTuru::Hata, mbOK, 0, mbOK);
}
