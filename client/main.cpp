#include "client/app/gorunum.h"
#include "client/app/qtcevirileri.h"
#include "client/app/tform1.h"
#include "client/login/tformistekyeni.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Tformistekyeni::WebMotorunuHazirla();
    QApplication app(argc, argv);
    QtCevirileriniYukle(app);
    GorunumUygula(app);
    TForm1 form;
    form.Baslat();
    form.showMaximized();
    return app.exec();
}
