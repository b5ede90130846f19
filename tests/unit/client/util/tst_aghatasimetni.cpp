/*
 * Checks that AgHatasiMetni turns a QNetworkReply::NetworkError into a Turkish sentence. A
 * data-driven case pins the exact wording for a few errors, and a second case walks every key of
 * the enum through QMetaEnum. NoError maps to an empty string, so the walk skips it.
 * HttpDurumMetni is checked for a 302, which gets a general sentence that carries the code.
 */
#include "client/util/aghatasimetni.h"

#include <QMetaEnum>
#include <QTest>

class TstAgHatasiMetni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneTurkishSentencePerFailure_data()
    {
        QTest::addColumn<QNetworkReply::NetworkError>("hata");
        QTest::addColumn<QString>("metin");
        using E = QNetworkReply::NetworkError;
        // A stalled transfer ends as "canceled" when its time-out fires.
        QTest::newRow("stalled") << E::OperationCanceledError << "Sunucu belirlenen süre içinde yanıt vermedi.";
        QTest::newRow("not found") << E::ContentNotFoundError << "İstenen dosya sunucuda bulunamadı.";
        QTest::newRow("refused") << E::ConnectionRefusedError << "Sunucu bağlantıyı kabul etmedi.";
        QTest::newRow("no such host") << E::HostNotFoundError << "Sunucunun adresi bulunamadı.";
        // NoError has no sentence, so the expected text is the empty string.
        QTest::newRow("no error") << E::NoError << "";
    }
    void oneTurkishSentencePerFailure()
    {
        QFETCH(QNetworkReply::NetworkError, hata);
        QFETCH(QString, metin);
        QCOMPARE(AgHatasiMetni(hata), metin);
    }

    void everyFailureHasItsSentence()
    {
        const QMetaEnum hatalar = QMetaEnum::fromType<QNetworkReply::NetworkError>();
        // Walking the enum by index also covers any value added to it later. Each sentence must
        // end with a period and be longer than 20 characters, and a failure names the enum key.
        for (int i = 0; i < hatalar.keyCount(); ++i) {
            const auto hata = QNetworkReply::NetworkError(hatalar.value(i));
            if (hata == QNetworkReply::NoError)
                continue;
            const QString metin = AgHatasiMetni(hata);
            QVERIFY2(metin.endsWith(u'.') && metin.size() > 20, hatalar.key(i));
        }
        QCOMPARE(HttpDurumMetni(302), QStringLiteral("Sunucu beklenmeyen bir yanıt verdi (HTTP 302)."));
    }
};

QTEST_GUILESS_MAIN(TstAgHatasiMetni)
#include "tst_aghatasimetni.moc"
