#include "client/app/gorunum.h"
#include "client/app/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GorunumUygula(app);
    TForm1 form;
    form.Baslat();
    form.showMaximized();
    return app.exec();
}
