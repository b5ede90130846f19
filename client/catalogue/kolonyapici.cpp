/*
 * Builds GridColumn values member by member; every other member keeps GridColumn's default.
 */
#include "client/catalogue/kolonyapici.h"

GridColumn Kolon(const QString &alan, const QString &baslik, bool gorunur, int agirlik, CellKind tur)
{
    GridColumn k;
    k.field = alan;
    k.caption = baslik;
    k.shown = gorunur;
    k.weight = agirlik;
    k.kind = tur;
    return k;
}

GridColumn Sunulmayan(const QString &alan, const QString &baslik, int agirlik, CellKind tur)
{
    GridColumn k = Kolon(alan, baslik, false, agirlik, tur);
    // Only the offered flag differs from a hidden Kolon.
    k.offered = false;
    return k;
}
