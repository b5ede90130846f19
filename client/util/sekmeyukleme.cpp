#include "client/util/sekmeyukleme.h"

#include "client/util/mesajlar.h"
#include "platform/grid/gridview.h"
#include "platform/ui/async.h"
#include "platform/ui/gifresim.h"
#include "platform/ui/mesajgoster.h"

#include <memory>

SekmeYukleme::SekmeYukleme(QWidget *sahip, GridView *grid, TGifResim *animasyon)
    : m_sahip(sahip), m_grid(grid), m_animasyon(animasyon)
{
}

bool SekmeYukleme::Baslat(Is is, Uygula uygula, Bitince bitince)
{
    if (m_calisiyor || !m_sahip)
        return false;
    m_calisiyor = true;
    if (m_animasyon)
        m_animasyon->GosterAnim();
    if (m_grid) {
        if (!m_gridAcikKalsin)
            m_grid->setEnabled(false);
        m_grid->Detach();
        m_grid->BeginUpdate();
    }
    auto basarili = std::make_shared<bool>(false);
    Async([is = std::move(is), basarili] { *basarili = is(); })
        .Await(m_sahip, [this, basarili, uygula = std::move(uygula), bitince = std::move(bitince)] {
            Bitir(*basarili, uygula, bitince);
        });
    return true;
}

void SekmeYukleme::Bitir(bool basarili, const Uygula &uygula, const Bitince &bitince)
{
    if (uygula)
        uygula(basarili);
    if (m_grid) {
        m_grid->Attach();
        m_grid->EndUpdate();
        m_grid->setEnabled(true);
    }
    if (m_animasyon)
        m_animasyon->GizleDurdur();
    m_calisiyor = false;
    if (!basarili)
        MesajGoster(BaglantiHatasiMesaji, MesajTuru::Hata, mbOK, 0, mbOK);
    if (bitince)
        bitince();
}
