#include "client/app/gorunum.h"

#include "platform/ui/mesajgoster.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

static void KaynaklariYukle()
{
    // The resources live in a static library; they must be registered by hand.
    Q_INIT_RESOURCE(zelvan);
}

bool GorunumUygula(QApplication &app, const QString &kaynak)
{
    KaynaklariYukle();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    app.setFont(font);

    QFile dosya(kaynak);
    QString sayfa;
    if (dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        sayfa = QString::fromUtf8(dosya.readAll());
    if (sayfa.trimmed().isEmpty()) {
        DuzMesaj(QStringLiteral("\"Sapphire Kamri\" görünümü uygulanamadı: %1").arg(kaynak), MesajTuru::Hata);
        return false;
    }
    // Fonts set on a window reach its children as they would without a style sheet.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    if (QStyle *temel = QStyleFactory::create(TemelStilAdi))
        app.setStyle(temel);
    app.setStyleSheet(sayfa);
    return true;
}
