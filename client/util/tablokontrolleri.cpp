/*
 * Small MemTable helpers for windows: a test for an open table with rows, a scan for a selected
 * row, and giving float columns a two-decimal display format.
 */
#include "client/util/tablokontrolleri.h"

#include "platform/data/displayformat.h"
#include "platform/data/memtable.h"

bool TabloDoluMu(const MemTable &table)
{
    return table.IsOpen() && table.RecordCount() != 0;
}

bool SeciliVarMi(MemTable &table)
{
    if (!TabloDoluMu(table))
        return false;
    for (table.First(); !table.Eof(); table.Next()) {
        const QVariant sec = table.FieldByName(QStringLiteral("SEC"));
        // A missing "SEC" field gives an invalid value and never matches, while the text "1" and a
        // true Boolean both convert to 1.0.
        if (sec.isValid() && sec.toDouble() == 1.0)
            return true;
    }
    return false;
}

void OndalikFormatUygula(MemTable &table)
{
    for (int column = 0; column < table.FieldCount(); ++column) {
        // Each SetDisplayFormat call sends the table's observers a reset pair.
        if (table.FieldAt(column).type == MemTable::FieldType::Float)
            table.SetDisplayFormat(column, QString::fromLatin1(DecimalDisplayFormat));
    }
}
