#include "client/app/durumyenileme.h"
#include "client/app/tgeribildirim.h"
#include "client/app/tform1.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/wire/notificationchannel.h"
#include "platform/wire/values.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/protocoltestserver.h"
#include "tests/support/serverfixture.h"

#include <QJsonArray>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

QString TabText(TForm1 &form, const char *page)
{
    auto *tabs = form.findChild<BadgeTabWidget *>("sPageControl1");
    return tabs->tabText(tabs->indexOf(form.findChild<QWidget *>(page)));
}

QString LabelText(TForm1 &form, const char *name)
{
    return form.findChild<QLabel *>(name)->text();
}

// Sends one admin notification; the number of channels it reached.
int Notify(const ServerFixture &server, int carino = 0)
{
    QProcess notify;
    QStringList args = {"notify", "--listen", QStringLiteral("127.0.0.1:%1").arg(server.Port())};
    if (carino > 0)
        args << "--carino" << QString::number(carino);
    notify.start(ZELVAN_APPSERVER_PATH, args);
    if (!notify.waitForFinished(10000) || notify.exitCode() != 0)
        return -1;
    const QString out = QString::fromUtf8(notify.readAllStandardOutput());
    return out.section(' ', 1, 1).toInt();
}

// Notifies until the notification reaches a channel (the channel opens in the background); the
// number of channels the first one that did reached.
int NotifyOnceTheChannelIsOpen(const ServerFixture &server)
{
    int reached = 0;
    for (int attempt = 0; attempt < 100 && reached == 0; ++attempt) {
        reached = Notify(server);
        if (reached == 0)
            QTest::qWait(50);
    }
    return reached;
}

// The refresh's answers as a server gives them, each of which a test may spoil.
class DurumCevaplari
{
public:
    explicit DurumCevaplari(const MemTable &sayaclar)
        : m_sunucu([this](const QJsonObject &cagri) {
            const QMutexLocker kilit(&m_kilit);
            return m_cevaplar.value(cagri.value("method").toString());
        })
    {
        const auto cevap = [](const QJsonValue &sonuc, const QJsonArray &out = {}) {
            return QJsonObject{{"result", sonuc}, {"out", out}};
        };
        m_cevaplar.insert("TServerMethods1.KayanYaziGetir", cevap("Kampanya haftası"));
        for (const char *banner : {"BannerResimVer", "BannerResimVer2", "BannerResimVer3"})
            m_cevaplar.insert(QStringLiteral("TServerMethods1.") + banner, cevap(QJsonValue::Null, {0}));
        // The count the announcements caption gets from both items, so either leaves it the same.
        m_cevaplar.insert("TServerMethods1.AcilisReklamAdet", cevap(sayaclar.Value(0, 3).toInt()));
        m_cevaplar.insert("TServerMethods1.BalonGetir", cevap(wire::TableToJson(sayaclar)));
    }

    quint16 Port() const { return m_sunucu.Port(); }
    QJsonObject Cevap(const QString &yontem)
    {
        const QMutexLocker kilit(&m_kilit);
        return m_cevaplar.value(yontem);
    }
    void Cevapla(const QString &yontem, const QJsonObject &cevap)
    {
        const QMutexLocker kilit(&m_kilit);
        m_cevaplar.insert(yontem, cevap);
    }

private:
    QMutex m_kilit;
    QHash<QString, QJsonObject> m_cevaplar;
    ProtocolTestServer m_sunucu;
};

// The counter row with column `kolon` left out, or declared as text with text in it.
QJsonObject BozukSayaclar(QJsonObject cevap, int kolon, bool eksik)
{
    QJsonObject tablo = cevap.value("result").toObject();
    QJsonArray kolonlar = tablo.value("columns").toArray();
    QJsonArray satirlar = tablo.value("rows").toArray();
    if (eksik)
        kolonlar.removeAt(kolon);
    else
        kolonlar.replace(kolon, QJsonObject{{"name", kolonlar.at(kolon).toObject().value("name")},
                                            {"type", "text"}, {"size", 10}});
    for (qsizetype s = 0; s < satirlar.size(); ++s) {
        QJsonArray satir = satirlar.at(s).toArray();
        if (eksik)
            satir.removeAt(kolon);
        else
            satir.replace(kolon, "yedi");
        satirlar.replace(s, satir);
    }
    tablo.insert("columns", kolonlar);
    tablo.insert("rows", satirlar);
    cevap.insert("result", tablo);
    return cevap;
}

} // namespace

class TstDurumYenileme : public QObject
{
    Q_OBJECT

    ServerFixture server;
    TSonucBilgisi demoUser;

    // A main window logged in as the demo dealer without the login dialog.
    std::unique_ptr<TForm1> LoggedInWindow()
    {
        auto form = std::make_unique<TForm1>();
        form->SunucuBaglantisiniKur(server.Connection()); // signed in as the demo dealer
        form->OturumuAc(demoUser);
        return form;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        wire::Connection c = server.OpenConnection();
        demoUser = TServerMethods1Client(c).BuyukGetir(server.ComputerId());
        QVERIFY(demoUser.FVarmi);
        BaglantiBeklemesiKur([](int) {});
    }

    void cleanupTestCase() { BaglantiBeklemesiKur({}); }

    void refreshWritesHeaderAndCounters()
    {
        MessageRecorder messages;
        auto form = LoggedInWindow();
        QSignalSpy done(&form->Durum(), &DurumYenileme::YenilemeBitti);
        form->Durum().Yenile();
        QVERIFY(done.wait(20000));

        QCOMPARE(LabelText(*form, "kullanicilbl"), demoUser.FADI);
        QCOMPARE(LabelText(*form, "cariadilbl"), demoUser.FCariAdi);
        QCOMPARE(LabelText(*form, "saticilbl"), demoUser.FSaticiAdi + " Telefonu: " + demoUser.FSaticiTelefon
                                                    + " email: " + demoUser.FSaticiMail);

        wire::Connection c = server.OpenConnection();
        TServerMethods1Client proxy(c);
        const MemTable counters = proxy.BalonGetir(demoUser);
        QCOMPARE(TabText(*form, "ssepet"), QString::number(counters.Value(0, 0).toInt()) + "=Sepet");
        QCOMPARE(TabText(*form, "syeniler"), QString::number(counters.Value(0, 1).toInt()) + "=Yeni Stoklar");
        QCOMPARE(TabText(*form, "skampanyali"), QString::number(counters.Value(0, 2).toInt()) + "=Kampanyalı");
        QCOMPARE(TabText(*form, "sTabSheetduyuru"), QString::number(counters.Value(0, 3).toInt()) + "=Duyurular");
        QVERIFY(TabText(*form, "sTabbakiyeler").endsWith("=Bakiyeler"));
        QCOMPARE(form->AcilisAdet(), proxy.AcilisReklamAdet());
        QCOMPARE(messages.Count(), 0);
    }

    void eachNotificationGivesOneRefreshInOrder()
    {
        MessageRecorder messages;
        auto form = LoggedInWindow();
        QSignalSpy done(&form->Durum(), &DurumYenileme::YenilemeBitti);
        form->GeriBildirimKaydet();

        // The first notification that reaches the channel starts the count.
        QCOMPARE(NotifyOnceTheChannelIsOpen(server), 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);

        // Two quick ones, the second aimed at this customer; another customer's reaches nobody.
        QCOMPARE(Notify(server), 1);
        QCOMPARE(Notify(server, demoUser.FCARINO), 1);
        QCOMPARE(Notify(server, demoUser.FCARINO + 1), 0);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 20000);
        QTest::qWait(300);
        QCOMPARE(done.count(), 3);
        QCOMPARE(messages.Count(), 0);
    }

    // What the server sends while the channel is down never arrives: the reconnect queues one
    // refresh that catches up with it, and the first connect none.
    void reconnectCatchesUpWithOneRefresh()
    {
        std::atomic<int> queued = 0;
        TGeriBildirim callback(server.Connection(), demoUser.FCARINO, [&](const QString &) { ++queued; });
        // Long enough that the server is back before the channel tries again.
        callback.Kanal().SetReconnectDelays(4000, 4000);
        callback.Kaydet();
        QCOMPARE(NotifyOnceTheChannelIsOpen(server), 1);
        QTRY_COMPARE_WITH_TIMEOUT(queued.load(), 1, 10000);

        QVERIFY2(server.Restart(), qPrintable(server.Error()));
        QCOMPARE(Notify(server), 0); // sent while the channel is reconnecting: lost
        QTRY_COMPARE_WITH_TIMEOUT(queued.load(), 2, 20000);
        QTest::qWait(500);
        QCOMPARE(queued.load(), 2);
        QCOMPARE(Notify(server), 1); // and the channel serves again
        QTRY_COMPARE_WITH_TIMEOUT(queued.load(), 3, 10000);
    }

    // An answer the refresh cannot read names what is wrong; what the window shows stays.
    void spoiltAnswerKeepsWhatIsShown_data()
    {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<int>("kolon"); // of the counter row; -1: the answer itself is of another type
        QTest::addColumn<bool>("eksik");
        QTest::addColumn<QString>("metin");
        for (int kolon = 0; kolon < 5; ++kolon) {
            QTest::addRow("counter column %d missing", kolon)
                << "TServerMethods1.BalonGetir" << kolon << true
                << (kolon == 4 ? QStringLiteral("Sunucunun cevabında 5. sütun yok.") : QString());
            QTest::addRow("counter column %d as text", kolon)
                << "TServerMethods1.BalonGetir" << kolon << false
                << QStringLiteral("Sunucunun cevabında %1. sütun sayı değil.").arg(kolon + 1);
        }
        QTest::newRow("ticker as a number") << "TServerMethods1.KayanYaziGetir" << -1 << false
                                            << QStringLiteral("Sunucunun cevabı okunamadı.");
        QTest::newRow("advertisement count as text") << "TServerMethods1.AcilisReklamAdet" << -1 << false
                                                     << QStringLiteral("Sunucunun cevabı okunamadı.");
    }
    void spoiltAnswerKeepsWhatIsShown()
    {
        QFETCH(QString, yontem);
        QFETCH(int, kolon);
        QFETCH(bool, eksik);
        QFETCH(QString, metin);

        wire::Connection c = server.OpenConnection();
        DurumCevaplari cevaplar(TServerMethods1Client(c).BalonGetir(demoUser));
        auto form = LoggedInWindow();
        form->SunucuAdresiniKur("127.0.0.1", QString::number(cevaplar.Port()));
        QSignalSpy done(&form->Durum(), &DurumYenileme::YenilemeBitti);
        MessageRecorder messages;
        form->Durum().Yenile();
        QVERIFY(done.wait(20000));
        QCOMPARE(messages.Count(), 0);
        const QStringList pages = {"ssepet", "syeniler", "skampanyali", "sTabSheetduyuru", "sTabbakiyeler"};
        QStringList captions;
        for (const QString &page : pages)
            captions << TabText(*form, qPrintable(page));
        QVERIFY(captions[0].endsWith(QStringLiteral("=Sepet")));
        QCOMPARE(LabelText(*form, "kayanyazi"), QStringLiteral("Kampanya haftası"));

        const QJsonObject iyi = cevaplar.Cevap(yontem);
        cevaplar.Cevapla(yontem, kolon >= 0 ? BozukSayaclar(iyi, kolon, eksik)
                                            : QJsonObject{{"result", yontem.endsWith("Adet") ? QJsonValue("iki")
                                                                                             : QJsonValue(7)},
                                                          {"out", QJsonArray()}});
        form->Durum().Yenile();
        QVERIFY(done.wait(20000));
        QCOMPARE(messages.Count(), 1);
        QCOMPARE(messages.Last().kind, MesajTuru::Hata);
        if (!metin.isEmpty())
            QCOMPARE(messages.Last().text, metin);
        else // a column left out moves the next one into its place, which is then of another kind or gone
            QVERIFY(messages.Last().text.startsWith(QStringLiteral("Sunucunun cevabında")));
        QStringList after;
        for (const QString &page : pages)
            after << TabText(*form, qPrintable(page));
        QCOMPARE(after, captions);
        QCOMPARE(LabelText(*form, "kayanyazi"), QStringLiteral("Kampanya haftası"));
    }

    void unreachableServerLeavesWindowResponsive()
    {
        MessageRecorder messages;
        auto form = LoggedInWindow();
        form->SunucuAdresiniKur("127.0.0.1", "1"); // nothing listens there
        // The opener's pauses make the refresh last; the window must keep serving events.
        BaglantiBeklemesiKur([](int) { QThread::msleep(10); });
        QSignalSpy done(&form->Durum(), &DurumYenileme::YenilemeBitti);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(5);
        form->Durum().Yenile();
        QVERIFY(form->Durum().Calisiyor());
        QVERIFY(done.wait(30000));
        QVERIFY(ticks > 0);
        // One connection-failure message for each of the six server items.
        QCOMPARE(messages.Count(), 6);
        QCOMPARE(TabText(*form, "ssepet"), QString("Sepet"));
        BaglantiBeklemesiKur([](int) {});
    }
};

QTEST_MAIN(TstDurumYenileme)
#include "tst_durumyenileme.moc"
