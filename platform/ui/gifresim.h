#pragma once

#include <QLabel>

class QBuffer;
class QMovie;

// A picture control that plays GIF animations when Animate is set, and shows still pictures.
class TGifResim : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool Animate READ Animate WRITE SetAnimate)

public:
    explicit TGifResim(QWidget *parent = nullptr);
    ~TGifResim() override;

    bool Animate() const { return m_animate; }
    // A GIF loaded after this call keeps still until Animate changes again.
    void SetAnimate(bool value);

    void GosterAnim();  // start playing, then show
    void GizleDurdur(); // hide, then stop playing

    // Loads a GIF picture, shown at its first frame. Returns false for bytes that are no GIF.
    bool SetGif(const QByteArray &bytes);
    // Loads a GIF, PNG, JPEG or BMP picture. Returns false for bytes of no known picture kind;
    // the control is then empty.
    bool SetPicture(const QByteArray &bytes);
    void ClearPicture();

    bool HasGif() const;

protected:
    // A hidden control does not spend time on frames nobody sees.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyPlaying();

    bool m_animate = false;
    bool m_playing = false; // the loaded GIF's own animation switch
    QBuffer *m_gifData = nullptr;
    QMovie *m_movie = nullptr;
};
