#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>
#include <QLocale>
#include <QString>

// The stock list grid's columns, in display order.
QList<GridColumn> StokListesiKolonlari();

// The unbound column that shows the prices of a row in one cell.
inline const QString FiyatBilgisiAlani = QStringLiteral("FIYATBILGISI");

// The price cell's text: "Liste Fiyatı: ", the campaign price only when above 0 (and only for
// a customer who sees campaign prices), "NetFiyat: ", "KDV li Fiyat: ", each line ending in
// CR LF. An empty price shows no number.
QString FiyatBilgisiMetni(const MemTable &stok, int satir, const QLocale &yerel = QLocale(),
                          bool kampanyaFiyati = true);

// Paints the price cell: the state's background, the text right-aligned within 10 pixels.
void FiyatBilgisiCiz(QPainter *painter, const QStyleOptionViewItem &secenek, const MemTable &stok, int satir,
                     bool kampanyaFiyati = true);
