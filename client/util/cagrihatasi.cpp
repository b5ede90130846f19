/*
 * Shows a call error in a dialog unless the caller reports it itself.
 */
#include "client/util/cagrihatasi.h"

#include "platform/ui/mesajgoster.h"

void CagriHatasi::Goster() const
{
    if (bildirilir)
        MesajGoster(metin, MesajTuru::Hata, mbOK, 0, mbOK);
}
