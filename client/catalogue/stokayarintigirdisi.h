#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class MemTable;

// What the stock line dialog opens on: one row of a list or a basket line, which of them it
// is, and the user's customer type. Read from the table before the dialog opens, so a list
// reloaded meanwhile changes nothing, and it is what an add or a change then sends.
struct StokAyarintiGirdisi
{
    enum class Kaynak { Stok, Yeni, Kampanya, Sepet };

    Kaynak kaynak = Kaynak::Stok;
    int musteriTipi = 0;

    int stokno = 0;
    int sirano = 0; // the basket line's number; lists have none
    QString barkod;
    QString adi; // ADI of a list row, STOKADI of a basket line
    QString finishkod;
    QString marka;
    QString model;
    QString indirimYazi;
    double kdv = 0;
    double fiyat = 0;    // FIYAT of a list row, BIRIMFIYAT of a basket line
    double kdvDahil = 0; // KDVDAHIL of a list row
    double ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    std::optional<double> k;  // the campaign flag of a list row; none when the cell is empty
    double miktar = 0;        // MIKTAR of a basket line
    double netBirimFiyat = 0; // NETBIRIMFIYAT of a basket line
    QByteArray sunucuResmi;   // the server's picture of the item; empty when there is none
};

// The current row of a list (stok, YENILER, kampstok).
StokAyarintiGirdisi ListeSatiriOku(const MemTable &liste, StokAyarintiGirdisi::Kaynak kaynak, int musteriTipi);
// The current row of the basket.
StokAyarintiGirdisi SepetSatiriOku(const MemTable &sepet, int musteriTipi);
