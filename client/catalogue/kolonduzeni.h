#pragma once

#include "platform/grid/gridcolumn.h"

#include <QHash>
#include <QList>
#include <QString>

// What a layout pass does to a grid: visibility it sets, widths by field, the data row height
// (0: unchanged).
struct KolonDuzeni
{
    QHash<QString, bool> gorunurluk;
    QHash<QString, int> genislikler;
    int satirYuksekligi = 0;
};

// Widths by weight: each visible column with a weight gets weight x U pixels, U being
// (width - margin) / (sum of the weights) truncated. Nothing when no visible column has a weight.
// With minimums by field (the captions' widths), no column gets less than its minimum and the
// others share the rest.
QHash<QString, int> AgirlikGenislikleri(const QList<GridColumn> &kolonlar, int genislik, int pay,
                                        const QHash<QString, int> &enAzlar = {});

// The widest main window that still gets the narrow stock layout.
inline constexpr int DarPencereSiniri = 1152;

// The stock grid: narrow windows show the one price cell instead of the four price columns and
// taller rows; a price column that is not offered (withdrawn for the customer type) stays
// hidden. The minimums (captions' widths) hold in the wide layout only. `kolonlar` carries the grid's current visibility; `kaydirmaCubugu` is the height of a
// horizontal scroll bar.
KolonDuzeni StokKolonDuzeni(const QList<GridColumn> &kolonlar, int pencereGenisligi, int gridGenisligi,
                            int kaydirmaCubugu, const QHash<QString, int> &enAzlar = {});

// The basket grid on a wide screen; on a narrower one the columns are fitted to their content.
KolonDuzeni SepetKolonDuzeni(const QList<GridColumn> &kolonlar, int gridGenisligi,
                             const QHash<QString, int> &enAzlar = {});
bool SepetGenisEkranMi(int ekranGenisligi);
