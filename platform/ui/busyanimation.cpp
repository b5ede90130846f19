#include "platform/ui/busyanimation.h"

#include "platform/ui/gifresim.h"

#include <QFile>

namespace {

QByteArray mesgulGif()
{
    QFile file(QStringLiteral(":/platform/ui/mesgul.gif"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

TGifResim *MesgulAnimasyonu(QWidget *parent, const QString &objectName)
{
    // The resource lives in a static library, so it is registered by hand.
    Q_INIT_RESOURCE(busyanimation);
    auto *animasyon = new TGifResim(parent);
    animasyon->setObjectName(objectName);
    animasyon->setFixedSize(28, 27);
    animasyon->SetGif(mesgulGif());
    animasyon->hide();
    animasyon->SetAnimate(true);
    return animasyon;
}
