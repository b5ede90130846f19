#pragma once

#include <QObject>
#include <QString>

#include <functional>

class MemTable;
class QWidget;
class Tstokayarinti;
struct TSonucBilgisi;
namespace wire { class Connection; }

// The row an add sends, read from a list before the dialog opens: a list may be reloaded while
// the dialog is up.
struct EklenecekSatir
{
    int stokno = 0;
    QString barkod;
    QString adi;
    double kdv = 0;
    double fiyat = 0;
    double ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    double k = 0;
};

// Opens the stock line dialog for an item of a list or a basket line and sends the result:
// the main window's StokSatiriAc, YeniSatiriAc, KampanyaSatiriAc, SepetSatiriAc, SepeteEkle,
// SepetSatirGuncelle and ResimGetir. Server calls use the main connection on the UI thread.
class StokSatiriAcici : public QObject
{
    Q_OBJECT
public:
    enum class Liste { Stok, Yeni, Kampanya };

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

    void SepeteEkle(const MemTable &kaynak, int miktar);
    void SepetSatirGuncelle(int sirano, int miktar, double fiyat);
    void ResimGetir(int stokno, Tstokayarinti &dialog);

private:
    void ekleyerekAc(Liste liste, const MemTable &kaynak, int stokno);
    bool dialogGoster(Tstokayarinti &dialog);
    void sepeteEkle(const EklenecekSatir &satir, int miktar);
    bool birimFiyatYazilabilir() const;

    QWidget *m_pencere;
    wire::Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    MemTable &m_sepet;
    std::function<void()> m_sepetAl;
};
