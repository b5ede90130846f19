/*
 * Builds the main window's three menus and their items. Each menu is parented to the given owner,
 * and each menu and action gets an object name equal to its member's name, so they can be found by
 * name. Every pointer stays null until Kur has run.
 */
#include "client/app/anamenuler.h"

#include <QMenu>

namespace {

// The owner becomes the menu's parent, so Qt deletes the menu together with the owner.
QMenu *Menu(QWidget *sahip, const char *ad)
{
    auto *menu = new QMenu(sahip);
    menu->setObjectName(QString::fromLatin1(ad));
    return menu;
}

QAction *Oge(QMenu *menu, const char *ad, const QString &baslik)
{
    QAction *action = menu->addAction(baslik);
    action->setObjectName(QString::fromLatin1(ad));
    return action;
}

} // namespace

void AnaMenuler::Kur(QWidget *sahip)
{
    poponceki = Menu(sahip, "poponceki");
    S1 = Oge(poponceki, "S1", "Siparişi İncele");
    poponceki->addSeparator();
    SipariBakiyeleriniz1 = Oge(poponceki, "SipariBakiyeleriniz1", "Sipariş Bakiyeleriniz");
    poponceki->addSeparator();
    T1 = Oge(poponceki, "T1", "Tüm Siparişler");

    popekstre = Menu(sahip, "popekstre");
    H1 = Oge(popekstre, "H1", "Hareket İncele");

    Genelmenu = Menu(sahip, "Genelmenu");
    M1 = Oge(Genelmenu, "M1", "Mail Gönder");
    Genelmenu->addSeparator();
    N4 = Oge(Genelmenu, "N4", "Şifre Değiştirme İsteği");
    Genelmenu->addSeparator();
    W1 = Oge(Genelmenu, "W1", QString());
    Genelmenu->addSeparator();
    G1 = Oge(Genelmenu, "G1", "Çıkış");
    Genelmenu->addSeparator();
    R1 = Oge(Genelmenu, "R1", "Raporlar");
    R1->setVisible(false);
}
