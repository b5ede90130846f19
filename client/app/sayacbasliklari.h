#pragma once

#include <QLocale>
#include <QString>

class MemTable;

// Tab captions written from one row of the server's counter table.
struct SayacBasliklari
{
    QString sepet;
    QString yeniler;
    QString kampanyali;
    QString duyurular;
    QString bakiyeler;
};

// Columns are read by position: four integers and the balance as a double.
SayacBasliklari BalonBasliklari(const MemTable &sayaclar, int satir,
                                const QLocale &yerel = QLocale::system());

// The general number-to-text form: up to 15 significant digits, no grouping, no decimals
// for an integral value.
QString GenelSayiMetni(double deger, const QLocale &yerel = QLocale::system());
