#pragma once

// How the stock line dialog was left: an item to add or a basket line changed, with the
// quantity and unit price the user confirmed, or nothing to do.
struct StokAyarintiSonucu
{
    enum class Tur { Vazgecildi, Eklendi, Degisti };

    Tur tur = Tur::Vazgecildi;
    int miktar = 0;
    double birimFiyat = 0;
};
