#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QVBoxLayout;

// A captioned group of radio buttons, each item carrying an id beside its text.
class SecenekGrubu : public QGroupBox
{
    Q_OBJECT
public:
    explicit SecenekGrubu(const QString &baslik, QWidget *parent = nullptr);

    void Temizle(); // no items, none selected
    void Ekle(const QString &metin, int id);
    int Adet() const { return int(m_kimlikler.size()); }
    int SeciliIndeks() const; // -1 when none
    void SetSeciliIndeks(int indeks); // out of range selects nothing
    int SeciliId() const;
    QString SeciliMetin() const;
    QString Metin(int indeks) const;

signals:
    void Tiklandi(); // the user clicked an item

private:
    QButtonGroup *m_grup;
    QVBoxLayout *m_duzen;
    QList<int> m_kimlikler;
};
