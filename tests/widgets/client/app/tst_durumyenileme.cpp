#include "client/app/durumyenileme.h"
#include "client/app/tgeribildirim.h"
#include "client/app/tform1.h"
#include "client/server/tservermethods1client.h"
#include "client/util/baglantiac.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/wire/notificationchannel.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/serverfixture.h"

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

QString TabText(TForm1 &form, QWidget *page)
{
    BadgeTabWidget *tabs = form.Arayuz().sPageControl1;
    return tabs->tabText(tabs->indexOf(page));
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
        form->Baglanti().SetParam("HostName", "127.0.0.1");
        form->Baglanti().SetParam("Port", QString::number(server.Port()));
        form->Bilgi().Kopyala(demoUser);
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

        TForm1Ui &ui = form->Arayuz();
        QCOMPARE(ui.kullanicilbl->text(), demoUser.FADI);
        QCOMPARE(ui.cariadilbl->text(), demoUser.FCariAdi);
        QCOMPARE(ui.saticilbl->text(), demoUser.FSaticiAdi + " Telefonu: " + demoUser.FSaticiTelefon
                                           + " email: " + demoUser.FSaticiMail);

        wire::Connection c = server.OpenConnection();
        TServerMethods1Client proxy(c);
        const MemTable counters = proxy.BalonGetir(demoUser);
        QCOMPARE(TabText(*form, ui.ssepet), QString::number(counters.Value(0, 0).toInt()) + "=Sepet");
        QCOMPARE(TabText(*form, ui.syeniler), QString::number(counters.Value(0, 1).toInt()) + "=Yeni Stoklar");
        QCOMPARE(TabText(*form, ui.skampanyali), QString::number(counters.Value(0, 2).toInt()) + "=Kampanyalı");
        QCOMPARE(TabText(*form, ui.sTabSheetduyuru), QString::number(counters.Value(0, 3).toInt()) + "=Duyurular");
        QVERIFY(TabText(*form, ui.sTabbakiyeler).endsWith("=Bakiyeler"));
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
        TGeriBildirim callback(QStringLiteral("127.0.0.1"), server.Port(), demoUser.FCARINO,
                               [&](const QString &) { ++queued; });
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

    void unreachableServerLeavesWindowResponsive()
    {
        MessageRecorder messages;
        auto form = LoggedInWindow();
        form->Baglanti().SetParam("Port", "1"); // nothing listens there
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
        QCOMPARE(TabText(*form, form->Arayuz().ssepet), QString("Sepet"));
        BaglantiBeklemesiKur([](int) {});
    }
};

QTEST_MAIN(TstDurumYenileme)
#include "tst_durumyenileme.moc"
