/*
 * Bridges a server notification channel to the queue callback. Each incoming message, and each
 * reconnect after the first connect, queues one text. Kaydet starts the channel once both handlers
 * are in place.
 */
#include "client/app/tgeribildirim.h"

#include "platform/wire/connection.h"
#include "platform/wire/notificationchannel.h"

TGeriBildirim::TGeriBildirim(const wire::Connection &baglanti, qint32 carino, Kuyruk geriBildirimAlQue)
    : m_kuyruk(std::move(geriBildirimAlQue))
    , m_kanal(std::make_unique<wire::NotificationChannel>(baglanti, QString::number(carino)))
{
    // The channel acknowledges each message itself; Execute's answer is that acknowledgement.
    m_kanal->SetHandler([this](const QJsonValue &arg) { Execute(arg); });
    QObject::connect(
        m_kanal.get(), &wire::NotificationChannel::Connected, m_kanal.get(),
        [this] {
            // exchange returns the previous flag. The first Connected therefore only sets it, and
            // each later one queues a reconnect text.
            if (m_baglandi.exchange(true))
                m_kuyruk(QStringLiteral("yeniden bağlandı"));
        },
        Qt::DirectConnection);
}

TGeriBildirim::~TGeriBildirim() = default;

void TGeriBildirim::Kaydet() { m_kanal->Start(); }

QJsonValue TGeriBildirim::Execute(const QJsonValue &)
{
    m_kuyruk(QStringLiteral("geldi"));
    return QJsonValue(true);
}
