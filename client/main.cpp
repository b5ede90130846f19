/*
 * Starts the client: the web engine is prepared before the application object exists, then the
 * main form runs maximised until the event loop exits.
 */
#include "client/app/gorunum.h"
#include "client/app/qtcevirileri.h"
#include "client/app/tform1.h"
#include "client/app/uygulama.h"
#include "client/login/tformistekyeni.h"

int main(int argc, char *argv[])
{
    Tformistekyeni::WebMotorunuHazirla();
    Uygulama app(argc, argv);
    QtCevirileriniYukle(app);
    GorunumUygula(app);
    TForm1 form;
    form.Baslat();
    form.showMaximized();
    return app.exec();
}
