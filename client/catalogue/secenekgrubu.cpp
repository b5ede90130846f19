/*
 * Keeps radio buttons in a QButtonGroup whose button ids are positions. m_kimlikler maps each
 * position to the caller's id.
 */
#include "client/catalogue/secenekgrubu.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

SecenekGrubu::SecenekGrubu(const QString &baslik, QWidget *parent)
    : QGroupBox(baslik, parent)
    , m_grup(new QButtonGroup(this))
    , m_duzen(new QVBoxLayout(this))
{
    m_duzen->setContentsMargins(6, 2, 6, 2);
    m_duzen->setSpacing(0);
    // The stretch stays last; Ekle inserts before it, so the buttons keep to the top.
    m_duzen->addStretch();
    connect(m_grup, &QButtonGroup::idClicked, this, &SecenekGrubu::Tiklandi);
}

void SecenekGrubu::Temizle()
{
    for (QAbstractButton *dugme : m_grup->buttons()) {
        m_grup->removeButton(dugme);
        delete dugme;
    }
    m_kimlikler.clear();
}

void SecenekGrubu::Ekle(const QString &metin, int id)
{
    auto *dugme = new QRadioButton(metin, this);
    // The button id is its index, which is why SeciliIndeks, Metin and SetSeciliIndeks all work by
    // position.
    m_grup->addButton(dugme, int(m_kimlikler.size()));
    m_duzen->insertWidget(m_duzen->count() - 1, dugme);
    m_kimlikler.append(id);
}

int SecenekGrubu::SeciliIndeks() const
{
    return m_grup->checkedId();
}

void SecenekGrubu::SetSeciliIndeks(int indeks)
{
    if (QAbstractButton *dugme = m_grup->button(indeks)) {
        dugme->setChecked(true);
        return;
    }
    if (QAbstractButton *secili = m_grup->checkedButton()) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted just
        // for the uncheck.
        m_grup->setExclusive(false);
        secili->setChecked(false);
        m_grup->setExclusive(true);
    }
}

int SecenekGrubu::SeciliId() const
{
    const int indeks = SeciliIndeks();
    // checkedId is -1 when nothing is checked, and that maps to -1 rather than an index into the
    // ids.
    return indeks < 0 ? -1 : m_kimlikler[indeks];
}

QString SecenekGrubu::SeciliMetin() const
{
    return Metin(SeciliIndeks());
}

QString SecenekGrubu::Metin(int indeks) const
{
    const QAbstractButton *dugme = m_grup->button(indeks);
    return dugme ? dugme->text() : QString();
}
