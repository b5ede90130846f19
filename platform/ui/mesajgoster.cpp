/*
 * Shows the program's modal message boxes through RunOnUiThread, after first letting an installed
 * observer answer in their place. One table maps each button bit to its Turkish caption, modal
 * result and Qt standard button. That table drives button creation, result lookup and the caption
 * and result queries. The observer and the font size are process-wide: the observer is kept under
 * a mutex and the size as an atomic.
 */
#include "platform/ui/mesajgoster.h"

#include "platform/ui/async.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>

#include <atomic>

namespace {

// One row of the button table; the row order is also the order in which buttons are added to a
// box.
struct DugmeTanimi
{
    MesajDugme dugme;
    const char *baslik;
    int sonuc;
    QMessageBox::StandardButton standart;
};

// Order of the platform's dialog: Yes, No, OK, Cancel, Abort, Retry, Ignore, ...
const DugmeTanimi dugmeler[] = {
    {mbYes, "Evet", mrYes, QMessageBox::Yes},
    {mbNo, "Hayır", mrNo, QMessageBox::No},
    {mbOK, "Tamam", mrOk, QMessageBox::Ok},
    {mbCancel, "Vazgeç", mrCancel, QMessageBox::Cancel},
    {mbAbort, "İptal", mrAbort, QMessageBox::Abort},
    {mbRetry, "Tekrar", mrRetry, QMessageBox::Retry},
    {mbIgnore, "Atla", mrIgnore, QMessageBox::Ignore},
    {mbYesToAll, "Tümüne Evet", mrYesToAll, QMessageBox::YesToAll},
    {mbNoToAll, "Tümüne Hayır", mrNoToAll, QMessageBox::NoToAll},
    {mbHelp, "Yardım", mrHelp, QMessageBox::Help},
};

// Linear search for a single button bit; a combined set such as mbYes | mbNo, or an unknown value,
// matches no row and yields nullptr.
const DugmeTanimi *tanim(MesajDugme dugme)
{
    for (const DugmeTanimi &d : dugmeler) {
        if (d.dugme == dugme)
            return &d;
    }
    return nullptr;
}

// Every read and write of the observer slot in gozlemci() takes this lock.
QMutex gozlemciMutex;
MesajGozlemcisi &gozlemci()
{
    static MesajGozlemcisi observer;
    return observer;
}

// Point size for message boxes; 0 or less leaves the box's own font. It is atomic so that any
// thread may set it.
std::atomic<int> mesajFontuBoyutu{0};

// Copies the observer under the lock and calls the copy after unlocking, so an observer that
// installs another observer does not block on the non-recursive mutex. With no observer the result
// is mrNone, which means the box must be shown.
int gozlemciyeBildir(const GosterilenMesaj &mesaj)
{
    MesajGozlemcisi observer;
    {
        const QMutexLocker lock(&gozlemciMutex);
        observer = gozlemci();
    }
    return observer ? observer(mesaj) : int(mrNone);
}

// Puts the focused button first in the tab order and the box in the middle of its screen
// once the box has its final size.
class MesajKutusu : public QMessageBox
{
public:
    // Tab order to apply when the box is shown: the focused button first, then the rest in table
    // order.
    QList<QAbstractButton *> sira;

protected:
    // Runs after the base class has laid the box out, so frameGeometry already holds the final
    // size. Centering any earlier would use a stale size.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        for (int i = 1; i < sira.size(); ++i)
            QWidget::setTabOrder(sira[i - 1], sira[i]);
        if (!sira.isEmpty())
            sira.first()->setFocus(Qt::OtherFocusReason);
        if (const QScreen *ekran = screen()) {
            QRect cerceve = frameGeometry();
            cerceve.moveCenter(ekran->availableGeometry().center());
            move(cerceve.topLeft());
        }
    }
};

QMessageBox::Icon simge(MesajTuru tur)
{
    switch (tur) {
    case MesajTuru::Uyari: return QMessageBox::Warning;
    case MesajTuru::Hata: return QMessageBox::Critical;
    case MesajTuru::Bilgi: return QMessageBox::Information;
    case MesajTuru::Soru: return QMessageBox::Question;
    case MesajTuru::Ozel: break;
    }
    return QMessageBox::NoIcon;
}

QString baslik(MesajTuru tur)
{
    switch (tur) {
    case MesajTuru::Uyari: return QStringLiteral("Uyarı");
    case MesajTuru::Hata: return QStringLiteral("Hata");
    case MesajTuru::Bilgi: return QStringLiteral("Bilgi");
    case MesajTuru::Soru: return QStringLiteral("Soru");
    case MesajTuru::Ozel: break;
    }
    return {};
}

void fontuUygula(QWidget &kutu)
{
    if (const int boyut = mesajFontuBoyutu.load(); boyut > 0) {
        QFont font = kutu.font();
        font.setPointSize(boyut);
        kutu.setFont(font);
    }
}

// Buttons whose bit is in the set are added in table order. The one equal to focused becomes the
// default button and leads the tab order; if focused is not in the set, no default is set.
// Example: buttons mbYes | mbNo with a click on Hayır returns mrNo (7).
int mesajKutusuGoster(const QString &text, MesajTuru kind, MesajDugmeleri buttons, MesajDugme focused)
{
    MesajKutusu kutu;
    kutu.setIcon(simge(kind));
    kutu.setText(text);
    if (kind != MesajTuru::Ozel)
        kutu.setWindowTitle(baslik(kind));
    fontuUygula(kutu);

    QAbstractButton *odak = nullptr;
    QList<QAbstractButton *> digerleri;
    for (const DugmeTanimi &d : dugmeler) {
        if (!(buttons & d.dugme))
            continue;
        QPushButton *dugme = kutu.addButton(d.standart);
        dugme->setText(QString::fromUtf8(d.baslik));
        if (d.dugme == focused)
            odak = dugme;
        else
            digerleri.append(dugme);
    }
    if (odak) {
        kutu.setDefaultButton(static_cast<QPushButton *>(odak));
        kutu.sira.append(odak);
    }
    kutu.sira.append(digerleri);

    // Ozel boxes get no title, no icon and no beep.
    if (kind != MesajTuru::Ozel)
        QApplication::beep();
    kutu.exec();

    // With no clicked button, standardButton gives NoButton, which matches no row, so the result
    // falls back to mrCancel.
    const QMessageBox::StandardButton basilan = kutu.standardButton(kutu.clickedButton());
    for (const DugmeTanimi &d : dugmeler) {
        if (d.standart == basilan)
            return d.sonuc;
    }
    return mrCancel;
}

} // namespace

// The observer sees the message with plain false. For example, a test observer that returns mrYes
// suppresses the box, and MesajGoster returns 6.
int MesajGoster(const QString &text, MesajTuru kind, MesajDugmeleri buttons, int helpContext,
                MesajDugme focused)
{
    Q_UNUSED(helpContext);
    int sonuc = mrNone;
    // Widgets live on the user-interface thread only, so workers hand the dialog over.
    RunOnUiThread([&] {
        sonuc = gozlemciyeBildir({text, kind, buttons, focused, false});
        if (sonuc == mrNone)
            sonuc = mesajKutusuGoster(text, kind, buttons, focused);
    });
    return sonuc;
}

// Uses the same observer seam, with plain true and mbOK as both the buttons and the focus. Unlike
// MesajGoster it sets no title, font or beep, and it ignores the pressed button.
void DuzMesaj(const QString &text, MesajTuru kind)
{
    RunOnUiThread([&] {
        if (gozlemciyeBildir({text, kind, mbOK, mbOK, true}) != mrNone)
            return;
        QMessageBox kutu;
        kutu.setIcon(simge(kind));
        kutu.setText(text);
        kutu.addButton(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
        kutu.exec();
    });
}

// An empty function makes gozlemciyeBildir return mrNone again.
void MesajGozlemcisiKur(MesajGozlemcisi observer)
{
    const QMutexLocker lock(&gozlemciMutex);
    gozlemci() = std::move(observer);
}

// The value is stored unchecked; a negative size acts like 0, because fontuUygula applies only
// sizes above 0.
void MesajFontuBoyutuAyarla(int pointSize)
{
    mesajFontuBoyutu.store(pointSize);
}

QString MesajDugmeBasligi(MesajDugme button)
{
    const DugmeTanimi *d = tanim(button);
    return d ? QString::fromUtf8(d->baslik) : QString();
}

// Returns mrNone for a value with no table row, for example a combined set.
int MesajDugmeSonucu(MesajDugme button)
{
    const DugmeTanimi *d = tanim(button);
    return d ? d->sonuc : int(mrNone);
}
