#pragma once

class MemTable;

// Open and holding at least one row.
bool TabloDoluMu(const MemTable &table);

// Whether some row has "SEC" = 1. Leaves the cursor on that row, or past the last row when
// there is none; a closed or empty table is not moved.
bool SeciliVarMi(MemTable &table);

// Gives every floating-point column the display format "#,###,##0.00".
void OndalikFormatUygula(MemTable &table);
