#pragma once

#include <QString>

#include <functional>

// The program's message dialog and the plain message box, with one observer seam for tests.

enum class MesajTuru { Uyari, Hata, Bilgi, Soru, Ozel };

// Buttons as a bit set; values of the platform's button set.
enum MesajDugme : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbYesToAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbHelp = 1u << 9,
};
using MesajDugmeleri = unsigned;

// Modal results (the platform's values).
enum MesajSonucu : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrYesToAll = 10, mrNoToAll = 9, mrHelp = 12,
};

// Shows the Turkish message dialog and returns the pressed button's modal result.
int MesajGoster(const QString &text, MesajTuru kind, MesajDugmeleri buttons, int helpContext,
                MesajDugme focused);

// The platform's plain message box with one OK button; its icon is the kind's (information,
// warning or error).
void DuzMesaj(const QString &text, MesajTuru kind = MesajTuru::Bilgi);

// Point size of the message font; start-up sets it, 0 keeps the application font.
void MesajFontuBoyutuAyarla(int pointSize);

// Caption and modal result of one button of the dialog.
QString MesajDugmeBasligi(MesajDugme button);
int MesajDugmeSonucu(MesajDugme button);

// What a dialog showed; tests install an observer to record or answer messages.
struct GosterilenMesaj
{
    QString text;
    MesajTuru kind = MesajTuru::Bilgi;
    MesajDugmeleri buttons = mbOK;
    MesajDugme focused = mbOK;
    bool plain = false; // DuzMesaj
};

// The observer sees every message before it is shown. When it returns a modal result other
// than mrNone, the dialog is not shown and that result is returned.
using MesajGozlemcisi = std::function<int(const GosterilenMesaj &)>;
void MesajGozlemcisiKur(MesajGozlemcisi observer); // empty function removes it
