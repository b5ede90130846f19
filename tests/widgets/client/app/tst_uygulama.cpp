/*
 * Checks that `Uygulama`, built in `main` before the tests run, catches an exception that escapes
 * an event handler or a queued slot. It must show the exception as one error message and keep the
 * event loop running.
 */
#include "client/app/uygulama.h"
#include "tests/support/messagerecorder.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// A handler with a fault: it throws from an event of its own.
class BozukNesne : public QObject
{
public:
    // This event type is in the user range, and only this handler reacts to it.
    static constexpr QEvent::Type Olay = QEvent::Type(QEvent::User + 7);

protected:
    bool event(QEvent *olay) override
    {
        if (olay->type() == Olay)
            throw std::runtime_error("MemTable: no field SEC");
        return QObject::event(olay);
    }
};

} // namespace

class TstUygulama : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorLetThroughByAHandlerIsShownAndTheProgramGoesOn()
    {
        MessageRecorder mesajlar;
        BozukNesne nesne;
        // The event is posted first and then a zero-time timer is queued. The timer can only fire
        // if the loop went on after the throw.
        QCoreApplication::postEvent(&nesne, new QEvent(BozukNesne::Olay));
        bool sonrakiGeldi = false;
        QTimer::singleShot(0, &nesne, [&] { sonrakiGeldi = true; });
        QTRY_VERIFY(sonrakiGeldi);
        QCOMPARE(mesajlar.Count(), 1);
        QCOMPARE(mesajlar.Last().kind, MesajTuru::Hata);
        QVERIFY(mesajlar.Last().text.startsWith(QStringLiteral("Beklenmeyen bir hata oluştu.")));
        QVERIFY(mesajlar.Last().text.contains(QStringLiteral("no field SEC")));
    }

    void errorOfASlotIsCaughtToo()
    {
        MessageRecorder mesajlar;
        QObject baglam;
        QTimer::singleShot(0, &baglam, [] { throw std::logic_error("bozuk"); });
        QTRY_COMPARE(mesajlar.Count(), 1);
        QVERIFY(mesajlar.Last().text.contains(QStringLiteral("bozuk")));
    }
};

int main(int argc, char *argv[])
{
    // The custom `main` builds `Uygulama` in place of the application object that `QTEST_MAIN`
    // would make. That way the exception handling under test is the one in use.
    Uygulama uygulama(argc, argv);
    TstUygulama test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uygulama.moc"
