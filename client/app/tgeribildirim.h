#pragma once

#include <QJsonValue>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace wire {
class Connection;
class NotificationChannel;
}

// The notification callback: every message the server sends on the channel queues one status
// refresh of the main window and is answered with true. Messages sent while the channel was
// down are lost, so every reconnect queues one refresh too.
class TGeriBildirim
{
public:
    static constexpr const char *KanalAdi = "TamsurOto";

    using Kuyruk = std::function<void(const QString &)>;

    // The channel reaches the shared connection's endpoint and signs in with its session; the
    // customer number lets the server aim its messages.
    TGeriBildirim(const wire::Connection &baglanti, qint32 carino, Kuyruk geriBildirimAlQue);
    ~TGeriBildirim();

    void Kaydet(); // opens the channel; it reconnects by itself when it drops
    wire::NotificationChannel &Kanal() { return *m_kanal; } // its timing, before Kaydet

    // Runs on the channel's thread; the argument is not looked at.
    QJsonValue Execute(const QJsonValue &arg);

private:
    Kuyruk m_kuyruk;
    std::atomic_bool m_baglandi = false;
    std::unique_ptr<wire::NotificationChannel> m_kanal;
};
