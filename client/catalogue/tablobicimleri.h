#pragma once

#include "client/util/tablobicimi.h"

// The columns the catalogue reads of the server's table results; a load checks its result
// against them before it replaces what is shown.

// StokAraGetir: the stock list; the row a dialog opens on and an add sends.
const TabloBicimi &StokListesiBicimi();
// SepetVer2: the basket lines, their selection, totals, changes and deletes.
const TabloBicimi &SepetBicimi();
// TeslimVer and KargoVer: an id and a text per row, by position.
const TabloBicimi &SecenekBicimi();
// KargolarVer: the cargo firms of one type.
const TabloBicimi &KargoFirmasiBicimi();
