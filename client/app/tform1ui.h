#pragma once

#include "client/app/anamenuler.h"

class BadgeTabWidget;
class SepetSekmesi;
class StokListesiSekmesi;
class GridView;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QToolButton;
class QWidget;
class TGifResim;
struct TSonucBilgisi;
namespace wire {
class Connection;
}

// The main window's widgets, named (and objectName'd) as the window's components. The parts of
// the program that own a tab or a control reach it through here.
struct TForm1Ui
{
    // Top panel
    QWidget *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QWidget *GridPanel1 = nullptr;
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    TGifResim *GifResim1 = nullptr;
    QToolButton *Button3 = nullptr;

    // Search bar
    QWidget *Panel2 = nullptr;
    QLineEdit *araedit = nullptr;
    QToolButton *SpeedButton2 = nullptr; // "Ara"
    QToolButton *SpeedButton1 = nullptr; // "Temizle"
    QPushButton *musteritus = nullptr;
    TGifResim *gifstokara = nullptr;
    TGifResim *gifyeniler = nullptr;
    TGifResim *gifkampanyali = nullptr;
    TGifResim *gifduyuru = nullptr;
    TGifResim *gifoncekiler = nullptr;
    TGifResim *gifekstre = nullptr;

    TGifResim *RxGIFAnimator2 = nullptr; // top strip banner, no height until it has a picture

    // Tabs, in display order
    BadgeTabWidget *sPageControl1 = nullptr;
    QWidget *sstoklistesi = nullptr;
    QWidget *ssepet = nullptr;
    QWidget *sonceki = nullptr;
    QWidget *sccariekstre = nullptr;
    QWidget *syeniler = nullptr;
    QWidget *skampanyali = nullptr;
    QWidget *sTabSheetduyuru = nullptr;
    QWidget *sTabbakiyeler = nullptr;
    QWidget *ss = nullptr;

    StokListesiSekmesi *stokSekmesi = nullptr; // the page sstoklistesi
    SepetSekmesi *sepetSekmesi = nullptr;      // the page ssepet
    GridView *cxGrid1 = nullptr;      // stock list
    GridView *cxGrid2 = nullptr;      // basket
    GridView *cxGrid6 = nullptr;      // new items
    GridView *cxkampanyali = nullptr; // campaign items

    // Bottom: availability legend and ticker
    QWidget *Panel3 = nullptr;
    QWidget *Panel5 = nullptr;
    QLabel *kayanyazi = nullptr;
    QWidget *RealTimeMarquee1 = nullptr;
    QLabel *Image3 = nullptr;

    AnaMenuler menuler;

    // The tabs that call the server get the window's shared connection and login record.
    void Kur(QMainWindow *pencere, wire::Connection &bagc, TSonucBilgisi &sbilgi);

private:
    QWidget *UstPanelKur();
    QWidget *AramaCubuguKur();
    QWidget *SekmeleriKur(wire::Connection &bagc, TSonucBilgisi &sbilgi);
    QWidget *DurumAciklamasiKur();
    QWidget *KayanYaziPaneliKur();
};
