#pragma once

#include "client/catalogue/stokayarintigirdisi.h"

#include <QObject>
#include <QString>

#include <functional>

class MemTable;
class QWidget;
struct TSonucBilgisi;
namespace wire { class Connection; }

// Opens the stock line dialog for an item of a list or a basket line and sends what the user
// confirmed: the main window's StokSatiriAc, YeniSatiriAc, KampanyaSatiriAc, SepetSatiriAc,
// SepeteEkle, SepetSatirGuncelle and ResimGetir. Server calls use the main connection on the
// user-interface thread.
class StokSatiriAcici : public QObject
{
    Q_OBJECT
public:
    using Liste = StokAyarintiGirdisi::Kaynak;

    StokSatiriAcici(QWidget *pencere, wire::Connection &bagc, TSonucBilgisi &sbilgi, MemTable &sepet,
                    std::function<void()> sepetAl, QObject *parent = nullptr);

    // The lists' rule: an item already in the basket (as last loaded; loaded first when it
    // never was) opens its basket line, any other is added from the list's row for stokno.
    void ListedenAc(Liste liste, MemTable &kaynak, int stokno);

    // The openers read the current row of their table.
    void StokSatiriAc(const MemTable &stok, int stokno);
    void YeniSatiriAc(const MemTable &yeniler, int stokno);
    void KampanyaSatiriAc(const MemTable &kampstok, int stokno);
    void SepetSatiriAc(int sirano);

private:
    void ekleyerekAc(Liste liste, const MemTable &kaynak, int stokno);
    void SepeteEkle(const StokAyarintiGirdisi &satir, int miktar);
    void SepetSatirGuncelle(const StokAyarintiGirdisi &satir, int miktar, double fiyat);
    // The item's picture from the server; empty when there is none or it could not be read.
    QByteArray ResimGetir(int stokno);

    QWidget *m_pencere;
    wire::Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    MemTable &m_sepet;
    std::function<void()> m_sepetAl;
};
