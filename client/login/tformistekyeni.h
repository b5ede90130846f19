#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QWebEngineView;

// The request form for a computer the server does not know: the wholesaler's registration
// page for this computer id, shown inside the window. When the web engine cannot run, the
// window says so and offers the address as a link to the system browser.
class Tformistekyeni : public QDialog
{
    Q_OBJECT

public:
    Tformistekyeni(QWidget *parent, const QString &webSitesi, const QString &bilgisayarId);

    QString Adres() const { return adres; }
    bool BaglantiGosteriliyor() const; // the fallback link instead of the page

    // Call before the application object exists: the web engine's sandbox cannot run as root.
    static void WebMotorunuHazirla();

private:
    void BaglantiyaDon();

    QString adres;
    QStackedWidget *sayfalar = nullptr;
    QWebEngineView *sitem = nullptr;
    QWidget *baglantiSayfasi = nullptr;
    QPushButton *Button1 = nullptr;
};
