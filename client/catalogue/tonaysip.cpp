#include "client/catalogue/tonaysip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TONAYSIP::TONAYSIP(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_label2(new QLabel(this))
{
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setFixedSize(527, 334);

    auto *cerceve = new QFrame(this);
    cerceve->setFrameShape(QFrame::StyledPanel);
    auto *cerceveDuzeni = new QVBoxLayout(cerceve);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont sabit(QStringLiteral("Courier New"));
    sabit.setStyleHint(QFont::Monospace);
    sabit.setFixedPitch(true);
    sabit.setBold(true);
    sabit.setPixelSize(16);
    m_label2->setFont(sabit);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setTextFormat(Qt::PlainText);
    cerceveDuzeni->addWidget(m_label2);

    auto *soru = new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
    soru->setObjectName(QStringLiteral("Label1"));
    QFont soruYazisi = soru->font();
    soruYazisi.setBold(true);
    soruYazisi.setPixelSize(20);
    soru->setFont(soruYazisi);
    soru->setAlignment(Qt::AlignCenter);
    soru->setWordWrap(true);

    auto *evet = new QPushButton(QStringLiteral("Evet"), this);
    evet->setObjectName(QStringLiteral("Button1"));
    auto *hayir = new QPushButton(QStringLiteral("Hayır"), this);
    hayir->setObjectName(QStringLiteral("Button2"));
    connect(evet, &QPushButton::clicked, this, &QDialog::accept);
    connect(hayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(evet);
    dugmeler->addStretch();
    dugmeler->addWidget(hayir);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve, 1);
    duzen->addWidget(soru);
    duzen->addLayout(dugmeler);
}

void TONAYSIP::SetOzet(const QString &ozet)
{
    m_ozet = ozet;
    // The summary's lines end in CR LF; a label breaks on LF alone.
    m_label2->setText(QString(ozet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TONAYSIP::Ozet() const
{
    return m_ozet;
}
