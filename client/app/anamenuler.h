#pragma once

class QAction;
class QMenu;
class QWidget;

// The main window's own menus and their items, named as the window's components; the stock
// and basket grids carry theirs in their tabs. Each item is connected by the part of the
// program that owns its action.
struct AnaMenuler
{
    QMenu *poponceki = nullptr; // previous orders grid
    QAction *S1 = nullptr;
    QAction *SipariBakiyeleriniz1 = nullptr;
    QAction *T1 = nullptr;

    QMenu *popekstre = nullptr; // account statement grid
    QAction *H1 = nullptr;

    QMenu *Genelmenu = nullptr; // drop-down of the general menu button
    QAction *M1 = nullptr;
    QAction *N4 = nullptr;
    QAction *W1 = nullptr; // the web site; its caption is the host name
    QAction *G1 = nullptr; // "Çıkış"
    QAction *R1 = nullptr; // "Raporlar", for salespersons only

    void Kur(QWidget *sahip);
};
