#include "client/app/gorunum.h"
#include "client/app/tform1.h"
#include "client/app/uygulama.h"

int main(int argc, char *argv[])
{
    Uygulama app(argc, argv);
    GorunumUygula(app);
    TForm1 form;
    form.Baslat();
    form.showMaximized();
    return app.exec();
}
