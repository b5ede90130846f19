/*
 * Each function returns a function-local static TabloBicimi. It is built on first use, and after
 * that the same object is shared by reference. Most entries name a column by its field through
 * B::Sayi or B::Metin. SecenekBicimi instead names columns 0 and 1 by position, so the names the
 * server gives those columns play no part in the check.
 */
#include "client/catalogue/tablobicimleri.h"

using B = TabloBicimi;

const TabloBicimi &StokListesiBicimi()
{
    // IND1 first: a result without it is no stock list at all.
    static const TabloBicimi bicim = {
        B::Sayi("IND1"),   B::Sayi("STOK_STOKNO"), B::Metin("BARKOD"), B::Metin("ADI"),  B::Metin("FINISHKOD"),
        B::Metin("MARKA"), B::Metin("MODEL"),      B::Sayi("KDV"),     B::Sayi("FIYAT"), B::Sayi("KDVDAHIL"),
        B::Sayi("K"),      B::Sayi("IND2"),        B::Sayi("IND3"),    B::Sayi("IND4"),  B::Metin("INDIRIMYAZI"),
    };
    return bicim;
}

const TabloBicimi &SepetBicimi()
{
    // A basket result must carry all of these columns, the selection flag SEC and the totals among
    // them, before it replaces the basket that is shown.
    static const TabloBicimi bicim = {
        B::Sayi("SIRANO"),        B::Sayi("STOKNO"),        B::Sayi("SEC"),           B::Sayi("TUTAR"),
        B::Sayi("INDIRIMTUTAR"),  B::Sayi("VERGITUTARI"),   B::Metin("BARKOD"),       B::Metin("STOKADI"),
        B::Metin("MARKA"),        B::Metin("FINISHKOD"),    B::Metin("MODEL"),        B::Sayi("KDV"),
        B::Sayi("INDIRIMORANI1"), B::Sayi("INDIRIMORANI2"), B::Sayi("INDIRIMORANI3"), B::Sayi("INDIRIMORANI4"),
        B::Metin("INDIRIMYAZI"),  B::Sayi("BIRIMFIYAT"),    B::Sayi("NETBIRIMFIYAT"), B::Sayi("MIKTAR"),
    };
    return bicim;
}

const TabloBicimi &SecenekBicimi()
{
    static const TabloBicimi bicim = {B::SiradakiSayi(0), B::SiradakiMetin(1)};
    return bicim;
}

const TabloBicimi &KargoFirmasiBicimi()
{
    static const TabloBicimi bicim = {B::Metin("ADI"), B::Sayi("SIRANO"), B::Metin("UYARI")};
    return bicim;
}
