#include "client/app/uygulama.h"

#include "platform/ui/mesajgoster.h"

#include <exception>

namespace {

void HatayiGoster(const QString &ayrinti)
{
    // An error raised again while the message is up is not stacked on top of it.
    static bool gosteriliyor = false;
    if (gosteriliyor)
        return;
    gosteriliyor = true;
    QString metin = QStringLiteral("Beklenmeyen bir hata oluştu.");
    if (!ayrinti.isEmpty())
        metin += QStringLiteral("\r\n") + ayrinti;
    MesajGoster(metin, MesajTuru::Hata, mbOK, 0, mbOK);
    gosteriliyor = false;
}

} // namespace

Uygulama::Uygulama(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool Uygulama::notify(QObject *alici, QEvent *olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (const std::exception &hata) {
        HatayiGoster(QString::fromUtf8(hata.what()));
    } catch (...) {
        HatayiGoster({});
    }
    return false;
}
