/*
 * Builds the request-form dialog. A stacked widget holds two pages: a web view that loads the form
 * address, and a fallback page that shows the same address as a clickable link. The constructor
 * builds the address from the site, a fixed query and the computer id, then loads it. It switches
 * to the fallback whenever the page's render process ends abnormally. WebMotorunuHazirla changes
 * the environment, so it must run before the application object is created.
 */
#include "client/login/tformistekyeni.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// The page of the fallback: one line on why, then the address as a link.
QWidget *BaglantiSayfasi(const QString &adres, QWidget *ust)
{
    auto *sayfa = new QWidget(ust);
    auto *neden = new QLabel(QStringLiteral("Sayfa bu pencerede gösterilemedi; formu tarayıcınızda açmak için "
                                            "aşağıdaki adrese tıklayınız."),
                             sayfa);
    neden->setObjectName(QStringLiteral("neden"));
    neden->setWordWrap(true);
    neden->setAlignment(Qt::AlignCenter);
    auto *baglanti = new QLabel(sayfa);
    baglanti->setObjectName(QStringLiteral("baglanti"));
    baglanti->setWordWrap(true);
    baglanti->setAlignment(Qt::AlignCenter);
    baglanti->setTextFormat(Qt::RichText);
    baglanti->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The label shows the HTML-escaped address so an '&' in the query appears as text, while the
    // click handler opens the unescaped string.
    baglanti->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(adres.toHtmlEscaped()));
    // The address goes out as it is; QUrl's tolerant parsing only escapes the blank.
    QObject::connect(baglanti, &QLabel::linkActivated, sayfa, [adres] { QDesktopServices::openUrl(QUrl(adres)); });
    auto *duzen = new QVBoxLayout(sayfa);
    duzen->setContentsMargins(24, 24, 24, 24);
    duzen->addStretch();
    duzen->addWidget(neden);
    duzen->addWidget(baglanti);
    duzen->addStretch();
    return sayfa;
}

} // namespace

Tformistekyeni::Tformistekyeni(QWidget *parent, const QString &webSitesi, const QString &bilgisayarId)
    : QDialog(parent)
    , adres(webSitesi + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=") + bilgisayarId)
{
    setObjectName(QStringLiteral("formistekyeni"));
    setWindowTitle(QStringLiteral("Zelvan Oto B2B Programı İstek Formu"));
    resize(900, 620);

    sayfalar = new QStackedWidget(this);
    sitem = new QWebEngineView(sayfalar);
    sitem->setObjectName(QStringLiteral("sitem"));
    baglantiSayfasi = BaglantiSayfasi(adres, sayfalar);
    sayfalar->addWidget(sitem);
    sayfalar->addWidget(baglantiSayfasi);
    // A render process that cannot start (or dies) leaves a blank view: the link takes over.
    connect(sitem->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus durum) {
                // A normal exit keeps the view. A crash, a kill or an abnormal exit shows the link
                // page.
                if (durum != QWebEnginePage::NormalTerminationStatus)
                    BaglantiyaDon();
            });
    // The load starts only after the termination handler is connected, so a render process that
    // fails during this first load still triggers the fallback.
    sitem->load(QUrl(adres));

    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    auto *altPanel = new QHBoxLayout;
    altPanel->addStretch();
    altPanel->addWidget(Button1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(sayfalar, 1);
    duzen->addLayout(altPanel);
}

bool Tformistekyeni::BaglantiGosteriliyor() const
{
    return sayfalar->currentWidget() == baglantiSayfasi;
}

void Tformistekyeni::BaglantiyaDon()
{
    sayfalar->setCurrentWidget(baglantiSayfasi);
}

void Tformistekyeni::WebMotorunuHazirla()
{
    // This acts only for an effective uid of 0. A value the user has already set, whatever it is,
    // is left alone.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
