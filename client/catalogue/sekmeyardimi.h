#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// A tab page's place in the tab widget that holds it; null when the page is not in one.
QTabWidget *SekmeKabi(QWidget *sayfa);
void SekmeBasligiYaz(QWidget *sayfa, const QString &baslik);
void SekmeyiAktifYap(QWidget *sayfa);
