#pragma once

#include <QWidget>

class QLabel;
struct SepetToplami;

// Five caption / value rows under the basket: Toplam, İndirim Toplam, Ara Toplam, Vergi,
// Genel Toplam (bold).
class SepetToplamPaneli : public QWidget
{
    Q_OBJECT
public:
    explicit SepetToplamPaneli(QWidget *parent = nullptr);

    void Yaz(const SepetToplami &toplam);
    QString GenelToplamMetni() const; // as displayed, with the user's separators

private:
    QLabel *m_aratoplaml;
    QLabel *m_label4;
    QLabel *m_indiriml;
    QLabel *m_nettutarl;
    QLabel *m_label6;
    QLabel *m_vergil;
    QLabel *m_geneltoplaml;
};
