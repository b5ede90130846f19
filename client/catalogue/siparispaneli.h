#pragma once

#include "platform/data/memtable.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SecenekGrubu;
class SepetToplamPaneli;
struct TSonucBilgisi;
namespace wire { class Connection; }

// The basket tab's bottom panel: delivery, cargo type and firm, the note, the totals, "Gönder"
// and "Excel Kaydet". Sends the selected basket lines as an order.
class SiparisPaneli : public QWidget
{
    Q_OBJECT
public:
    // sepetAl reloads the basket from the server; false when it could not.
    SiparisPaneli(wire::Connection &bagc, TSonucBilgisi &sbilgi, MemTable &sepet, std::function<bool()> sepetAl,
                  QWidget *parent = nullptr);

    void TeslimKargoAl();
    void KargolarAl(int kargoTuru);
    // True when the server saved the order; false also when no connection could be opened.
    bool SiparisGonder(int kargoSirano, int kargoTuru, int teslim);
    void Button1Click();

    SecenekGrubu *teslimbox;
    SecenekGrubu *boxkargo;
    QComboBox *kargocombo;
    QLabel *uyarikargo;
    QPlainTextEdit *aciklamagir;
    SepetToplamPaneli *Toplamlar;
    QPushButton *Button1;
    QPushButton *Button2;

    const MemTable &Kargo() const { return m_kargo; }

private:
    void boxkargoClick();
    void kargocomboChange();
    int seciliKargoSatiri() const; // row of the chosen firm in kargo, -1 when none
    bool denetimdenGecer();        // the checks of "Gönder"; a failed one is shown

    wire::Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    MemTable &m_sepet;
    std::function<bool()> m_sepetAl;
    MemTable m_kargo;
};
