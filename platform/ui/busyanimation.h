#pragma once

#include <QString>

class QWidget;
class TGifResim;

// A hidden, animating 28 x 27 busy spinner; showing it is all it takes to see it play.
TGifResim *MesgulAnimasyonu(QWidget *parent, const QString &objectName);
