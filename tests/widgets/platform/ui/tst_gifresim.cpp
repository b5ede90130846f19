/*
 * Tests TGifResim, a widget that holds either an animated GIF played through a QMovie or a still
 * picture, and MesgulAnimasyonu, which builds a busy animation from a bundled GIF resource. The
 * tests pin down how the stored Animate flag relates to the movie's state: SetAnimate starts or
 * stops a loaded movie only when the flag changes, loading a GIF does not start it even with the
 * flag set, and a still picture drops the movie. initTestCase must run first, since it builds one
 * busy animation so the resource exists before its bytes are read into m_gif, which every test
 * reuses.
 */
#include "platform/ui/busyanimation.h"
#include "platform/ui/gifresim.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QTest>

namespace {

QByteArray busyGif()
{
    QFile file(":/platform/ui/mesgul.gif");
    // An unreadable resource yields empty bytes, which the GIF89a header check in initTestCase
    // then rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray stillPicture(const char *format)
{
    // Every still picture is 40x30, the size stillPictures expects back from pixmap() when loading
    // succeeds.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor("#1E6FB8"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding through a QBuffer gives the raw bytes of the chosen file format, as if the picture
    // had been read from disk.
    image.save(&buffer, format);
    return bytes;
}

QMovie::MovieState state(const TGifResim &picture)
{
    // Reports NotRunning when no movie exists, for example after a still picture has replaced the
    // GIF.
    return picture.movie() ? picture.movie()->state() : QMovie::NotRunning;
}

} // namespace

class TstGifResim : public QObject
{
    Q_OBJECT
    QByteArray m_gif;

private Q_SLOTS:
    void initTestCase()
    {
        QWidget parent;
        // The widget itself is not needed, only the side effect of building it, so it is deleted
        // at once.
        delete MesgulAnimasyonu(&parent, "gifhazirla"); // registers the resource
        m_gif = busyGif();
        QVERIFY(m_gif.startsWith("GIF89a"));
    }

    void animateRules()
    {
        TGifResim picture;
        picture.show();
        QVERIFY(picture.SetGif(m_gif));
        // Loading alone leaves the movie stopped because the Animate flag is still false.
        QCOMPARE(state(picture), QMovie::NotRunning);

        picture.SetAnimate(true);
        QCOMPARE(state(picture), QMovie::Running);

        // The same value again changes nothing, not even a paused movie.
        picture.movie()->setPaused(true);
        picture.SetAnimate(true);
        QCOMPARE(state(picture), QMovie::Paused);

        picture.SetAnimate(false);
        QCOMPARE(state(picture), QMovie::NotRunning);
        QVERIFY(!picture.Animate());
    }

    void laterPictureDoesNotPickTheSettingUp()
    {
        TGifResim picture;
        picture.show();
        picture.SetAnimate(true); // no picture yet: only stored
        QVERIFY(picture.Animate());
        QVERIFY(picture.SetGif(m_gif));
        // The flag set before loading is not applied to the new movie; it has to change after
        // loading to start playback, as the next steps do.
        QCOMPARE(state(picture), QMovie::NotRunning);

        // As the banner does it: off before loading, on after.
        picture.SetAnimate(false);
        QVERIFY(picture.SetGif(m_gif));
        picture.SetAnimate(true);
        QCOMPARE(state(picture), QMovie::Running);
    }

    void showAndHide()
    {
        TGifResim picture;
        QVERIFY(picture.SetGif(m_gif));
        picture.GosterAnim();
        QVERIFY(picture.isVisible());
        QCOMPARE(state(picture), QMovie::Running);
        // QTRY_VERIFY keeps the event loop running until the movie passes frame 0, proving it
        // really plays and does not just report Running.
        QTRY_VERIFY(picture.movie()->currentFrameNumber() > 0);

        // GizleDurdur hides the widget and clears the flag, so the movie stops rather than
        // pausing.
        picture.GizleDurdur();
        QVERIFY(!picture.isVisible());
        QVERIFY(!picture.Animate());
        QCOMPARE(state(picture), QMovie::NotRunning);
    }

    void busyAnimation()
    {
        QWidget window;
        TGifResim *busy = MesgulAnimasyonu(&window, "gifstokara");
        window.show();
        QCOMPARE(busy->parentWidget(), &window);
        QCOMPARE(busy->objectName(), "gifstokara");
        QVERIFY(busy->isHidden());
        // The busy animation comes with the flag already set yet stays stopped while hidden;
        // showing and hiding then run and pause the movie.
        QVERIFY(busy->Animate());
        QVERIFY(busy->HasGif());
        QVERIFY(busy->movie()->frameCount() > 1);
        QCOMPARE(state(*busy), QMovie::NotRunning); // nothing plays while hidden

        busy->show();
        QCOMPARE(state(*busy), QMovie::Running);
        busy->hide();
        QCOMPARE(state(*busy), QMovie::Paused);
        busy->show();
        QCOMPARE(state(*busy), QMovie::Running);
    }

    void stillPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("PNG") << stillPicture("PNG") << true;
        QTest::newRow("JPEG") << stillPicture("JPEG") << true;
        QTest::newRow("BMP") << stillPicture("BMP") << true;
        QTest::newRow("not a picture") << QByteArray("<html>404</html>") << false;
        // A bare GIF header with no image data must fail like any other unreadable input.
        QTest::newRow("broken GIF") << QByteArray("GIF89a\x01\x00") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void stillPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        TGifResim picture;
        // A GIF is loaded first, so each row also checks that SetPicture discards the movie even
        // when loading the new picture fails.
        QVERIFY(picture.SetGif(m_gif));
        QCOMPARE(picture.SetPicture(bytes), loaded);
        QVERIFY(!picture.HasGif());
        QVERIFY(!picture.movie());
        QCOMPARE(picture.pixmap().isNull(), !loaded);
        if (loaded)
            QCOMPARE(picture.pixmap().size(), QSize(40, 30));
        picture.SetAnimate(true); // only stored
        // With no movie the flag is kept without starting anything, whether or not the still
        // picture loaded.
        QVERIFY(picture.Animate());
    }
};

QTEST_MAIN(TstGifResim)
#include "tst_gifresim.moc"
