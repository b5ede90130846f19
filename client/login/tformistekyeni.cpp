#include "client/login/tformistekyeni.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Tformistekyeni::Tformistekyeni(QWidget *parent, const QString &webSitesi, const QString &bilgisayarId)
    : QDialog(parent)
    , adres(webSitesi + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=") + bilgisayarId)
{
    setObjectName(QStringLiteral("formistekyeni"));
    setWindowTitle(QStringLiteral("Zelvan Oto B2B Programı İstek Formu"));
    resize(720, 420);

    sitem = new QLabel(this);
    sitem->setObjectName(QStringLiteral("sitem"));
    sitem->setWordWrap(true);
    sitem->setAlignment(Qt::AlignCenter);
    sitem->setTextFormat(Qt::RichText);
    sitem->setTextInteractionFlags(Qt::TextBrowserInteraction);
    sitem->setMargin(24);
    sitem->setText(QStringLiteral("<p style='font-size:15px'>Bu bilgisayar henüz kayıtlı değil.</p>"
                                  "<p>Kayıt isteği için aşağıdaki formu tarayıcıda açın:</p>"
                                  "<p><a href=\"%1\">%2</a></p>")
                       .arg(adres.toHtmlEscaped(), adres.toHtmlEscaped()));
    // The address goes out as it is; QUrl's tolerant parsing only escapes the blank.
    connect(sitem, &QLabel::linkActivated, this, [this] { QDesktopServices::openUrl(QUrl(adres)); });

    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    auto *altPanel = new QHBoxLayout;
    altPanel->addStretch();
    altPanel->addWidget(Button1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(sitem, 1);
    duzen->addLayout(altPanel);
}
