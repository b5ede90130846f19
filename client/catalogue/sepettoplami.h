#pragma once

class MemTable;

// Totals of the selected basket lines, as the basket tab shows them.
struct SepetToplami
{
    double toplam = 0;      // sum of TUTAR
    double indirim = 0;     // sum of INDIRIMTUTAR
    double araToplam = 0;   // toplam - indirim
    double vergi = 0;       // sum of VERGITUTARI
    double genelToplam = 0; // araToplam + vergi
    // Rows of 1.00 or less are hidden, not only zero ones.
    bool indirimGorunur = false;
    bool vergiGorunur = false;
};

// Sums the lines whose SEC is 1, rounding to cents after every addition. A closed table or a
// missing column counts as zero.
SepetToplami SepetToplamHesapla(const MemTable &sepet);
