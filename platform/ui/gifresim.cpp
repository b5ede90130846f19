/*
 * Shows either a still picture or a GIF played by a QMovie that reads from a QBuffer owned by the
 * label. SetAnimate records the setting and, once a GIF is loaded, turns playing on or off. The
 * show and hide events then start or pause the movie, so it advances only while the label is
 * visible.
 */
#include "platform/ui/gifresim.h"

#include <QBuffer>
#include <QMovie>
#include <QPixmap>

TGifResim::TGifResim(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

TGifResim::~TGifResim() = default;

void TGifResim::SetAnimate(bool value)
{
    if (value == m_animate)
        return;
    m_animate = value;
    if (!HasGif())
        return;
    setAutoFillBackground(false);
    m_playing = value;
    applyPlaying();
}

void TGifResim::applyPlaying()
{
    // When playing is on but the label is hidden, a running movie is paused rather than stopped.
    if (!m_playing)
        m_movie->stop();
    else if (isVisible())
        m_movie->start();
    else if (m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}

void TGifResim::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (HasGif())
        applyPlaying();
}

void TGifResim::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (HasGif() && m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}

void TGifResim::GosterAnim()
{
    SetAnimate(true);
    show();
}

void TGifResim::GizleDurdur()
{
    hide();
    SetAnimate(false);
}

bool TGifResim::SetGif(const QByteArray &bytes)
{
    ClearPicture();
    m_gifData = new QBuffer(this);
    m_gifData->setData(bytes);
    m_movie = new QMovie(m_gifData, "gif", this);
    if (!m_movie->isValid() || m_movie->frameCount() == 0) {
        ClearPicture();
        return false;
    }
    setMovie(m_movie);
    m_movie->jumpToFrame(0);
    return true;
}

bool TGifResim::SetPicture(const QByteArray &bytes)
{
    // Bytes that start with the GIF signature go to SetGif; all other bytes are decoded as a still
    // pixmap.
    if (bytes.startsWith("GIF8"))
        return SetGif(bytes);
    ClearPicture();
    QPixmap picture;
    if (!picture.loadFromData(bytes))
        return false;
    setPixmap(picture);
    return true;
}

void TGifResim::ClearPicture()
{
    clear();
    // The movie is deleted before the buffer it reads from.
    delete m_movie;
    m_movie = nullptr;
    delete m_gifData;
    m_gifData = nullptr;
    m_playing = false;
}

bool TGifResim::HasGif() const
{
    return m_movie != nullptr;
}
