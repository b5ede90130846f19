/*
 * A fixed-size tool-window dialog that shows an order summary above a yes/no question. SetOzet
 * keeps the summary exactly as given and shows it with LF line breaks, and Ozet returns the kept
 * text unchanged. "Evet" and "Hayır" end the dialog through accept and reject, so exec() returns
 * Accepted or Rejected.
 */
#include "client/catalogue/tonaysip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TONAYSIP::TONAYSIP(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_label2(new QLabel(this))
{
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setFixedSize(527, 334);

    // A long note wraps, and scrolls when it is longer than the frame.
    auto *cerceve = new QScrollArea(this);
    cerceve->setFrameShape(QFrame::StyledPanel);
    cerceve->setWidgetResizable(true);
    cerceve->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cerceve->setWidget(m_label2);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setWordWrap(true);
    m_label2->setMargin(6);
    // The Monospace style hint lets Qt fall back to another fixed-pitch font when Courier New is
    // missing. The summary's column alignment then survives either way.
    QFont sabit(QStringLiteral("Courier New"));
    sabit.setStyleHint(QFont::Monospace);
    sabit.setFixedPitch(true);
    sabit.setBold(true);
    sabit.setPixelSize(16);
    m_label2->setFont(sabit);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label uses plain text, so characters such as < or & in the summary are shown as written
    // instead of being read as markup.
    m_label2->setTextFormat(Qt::PlainText);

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
    // The stretch factor of 1 gives the scroll area all the spare height, and the question and the
    // buttons keep their natural size.
    duzen->addWidget(cerceve, 1);
    duzen->addWidget(soru);
    duzen->addLayout(dugmeler);
}

void TONAYSIP::SetOzet(const QString &ozet)
{
    // The original text, with its CR LF endings, is kept for Ozet.
    m_ozet = ozet;
    // The summary's lines end in CR LF; a label breaks on LF alone.
    m_label2->setText(QString(ozet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TONAYSIP::Ozet() const
{
    return m_ozet;
}
