/*
 * Finds the tab widget holding a page by walking up the page's parents, then names or selects the
 * page's tab there.
 */
#include "client/catalogue/sekmeyardimi.h"

#include <QTabWidget>

QTabWidget *SekmeKabi(QWidget *sayfa)
{
    for (QWidget *ust = sayfa ? sayfa->parentWidget() : nullptr; ust; ust = ust->parentWidget())
        if (auto *sekmeler = qobject_cast<QTabWidget *>(ust); sekmeler && sekmeler->indexOf(sayfa) >= 0)
            return sekmeler;
    return nullptr;
}

void SekmeBasligiYaz(QWidget *sayfa, const QString &baslik)
{
    if (QTabWidget *sekmeler = SekmeKabi(sayfa))
        sekmeler->setTabText(sekmeler->indexOf(sayfa), baslik);
}

void SekmeyiAktifYap(QWidget *sayfa)
{
    if (QTabWidget *sekmeler = SekmeKabi(sayfa); sekmeler && sekmeler->currentWidget() != sayfa)
        sekmeler->setCurrentWidget(sayfa);
}
